// The gallery's main window: its menu and accelerators from the resources, commands with
// handlers and update handlers, the dialog inside it.
#pragma once

#include "GalleryDialog.h"

class CCmdUI;

class GalleryWindow : public CWnd {
public:
    BOOL Create();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    GalleryDialog dialog;
    std::vector<std::string> commands;
    bool bold = true;
    bool canOpen = false;

protected:
    void OnNew();
    void OnOpen();
    void OnBold();
    void OnDisabled();
    void OnUpdateOpen(CCmdUI* pCmdUI);
    void OnUpdateBold(CCmdUI* pCmdUI);
    void OnUpdateDisabled(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    HACCEL m_accelerators = nullptr;
};
