// The update request of one tool-bar button: enabled and checked go to the button.
#pragma once

#include "afxwin/window/CCmdUI.h"

class CToolBar;

class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(CToolBar& bar) : m_bar(bar) {}
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(const char* lpszText) override;

private:
    CToolBar& m_bar;
};
