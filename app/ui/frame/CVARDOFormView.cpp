/*
 * Finds a control's bottom edge in the view's client coordinates by converting its screen
 * rectangle.
 */
#include "app/ui/frame/CVARDOFormView.h"

IMPLEMENT_DYNAMIC(CVARDOFormView, CVARDOScrollFormView)

CVARDOFormView::CVARDOFormView(UINT nIDTemplate) : CVARDOScrollFormView(nIDTemplate) {}

int CVARDOFormView::RowBottom(CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect.bottom;
}
