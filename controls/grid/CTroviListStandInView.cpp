#include "controls/grid/CTroviListStandInView.h"

#include "afxwin/gdi/CDC.h"

IMPLEMENT_DYNCREATE(CTroviListStandInView, CView)

void CTroviListStandInView::OnDraw(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
}
