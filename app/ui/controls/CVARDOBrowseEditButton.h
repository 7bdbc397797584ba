// The "..." button of the browse edit: it never keeps the default-button look and hands the
// focus back to the browse edit after a click.
#pragma once

#include "afxwin/controls/CButton.h"

class CVARDOBrowseEditButton : public CButton {
protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void DropDefaultLook();
};
