// The left pane's tab window of the three trees: its later pages are only hidden, never
// enabled, when they are made.
#pragma once

#include "app/ui/controls/CVARDOTabWnd.h"

class CVARDOTabTree : public CVARDOTabWnd {
    DECLARE_DYNCREATE(CVARDOTabTree)
public:
    CVARDOTabTree() = default;

    CVARDOTabItem* CreatePane(LPCSTR lpszCaption, CRuntimeClass* pClass, CCreateContext* pContext,
                              HICON hIcon) override;
    using CVARDOTabWnd::CreatePane;
};
