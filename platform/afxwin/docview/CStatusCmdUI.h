// The update request of one status-bar pane: a disabled pane shows no text, SetText sets it.
#pragma once

#include "afxwin/window/CCmdUI.h"

class CStatusBar;

class CStatusCmdUI : public CCmdUI {
public:
    explicit CStatusCmdUI(CStatusBar& bar) : m_bar(bar) {}
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(const char* lpszText) override;

private:
    CStatusBar& m_bar;
};
