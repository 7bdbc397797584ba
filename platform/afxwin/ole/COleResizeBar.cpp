/*
 * Creates the bar as a child window of zero size, with WS_CHILD added to whatever style is passed,
 * and refuses a parent that has no window yet.
 */
#include "afxwin/ole/COleResizeBar.h"

#include "afxwin/window/RegisterWndClass.h"

IMPLEMENT_DYNAMIC(COleResizeBar, CWnd)

COleResizeBar::COleResizeBar() = default;

COleResizeBar::~COleResizeBar() = default;

BOOL COleResizeBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    return CreateEx(0, AfxRegisterWndClass(0), "", dwStyle | WS_CHILD, 0, 0, 0, 0, pParentWnd->m_hWnd,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)));
}
