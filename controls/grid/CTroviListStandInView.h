// The view the grid hosts until the list view comes: it paints the window's face, and as it is
// no list view every member of the grid gives its no-view answer.
#pragma once

#include "afxwin/docview/CView.h"

class CTroviListStandInView : public CView {
    DECLARE_DYNCREATE(CTroviListStandInView)
protected:
    void OnDraw(CDC* pDC) override;
};
