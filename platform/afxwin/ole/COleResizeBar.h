// The bar of an in-place frame by which the user resizes an item active in place. Nothing is
// active in place on this platform: the bar is a child window of its frame and nothing more.
#pragma once

#include "afxwin/window/CWnd.h"

#define AFX_IDW_RESIZE_BAR 0xE803

class COleResizeBar : public CWnd {
    DECLARE_DYNAMIC(COleResizeBar)
public:
    COleResizeBar();
    ~COleResizeBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_RESIZE_BAR);
};
