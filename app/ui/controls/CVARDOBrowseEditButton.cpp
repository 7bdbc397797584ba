/*
 * Lets the base class handle each mouse message first, then strips the default-button style, so a
 * style set during that handling does not stay.
 */
#include "app/ui/controls/CVARDOBrowseEditButton.h"

#include "app/core/Guard.h"

BEGIN_MESSAGE_MAP(CVARDOBrowseEditButton, CButton)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CVARDOBrowseEditButton::DropDefaultLook() {
    ModifyStyle(BS_DEFPUSHBUTTON, 0);
}

void CVARDOBrowseEditButton::OnLButtonDown(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOBrowseEditButton::OnLButtonDown", [&] {
        CButton::OnLButtonDown(nFlags, point);
        DropDefaultLook();
    });
}

void CVARDOBrowseEditButton::OnLButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOBrowseEditButton::OnLButtonUp", [&] {
        CButton::OnLButtonUp(nFlags, point);
        DropDefaultLook();
        // The base handler has already reported the click by now, so the focus moves after the
        // parent was told.
        if (CWnd* parent = GetParent())
            parent->SetFocus();
    });
}
