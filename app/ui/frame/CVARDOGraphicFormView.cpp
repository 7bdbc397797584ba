/*
 * Supplies do-nothing defaults for the chart view's virtual operations; the object check answers
 * 0, so no object is accepted here.
 */
#include "app/ui/frame/CVARDOGraphicFormView.h"

IMPLEMENT_DYNCREATE(CVARDOGraphicFormView, CView)

CVARDOGraphicFormView::CVARDOGraphicFormView() = default;

CVARDOGraphicFormView::~CVARDOGraphicFormView() = default;

void CVARDOGraphicFormView::InvalidateChannel(const CString&) {}

void CVARDOGraphicFormView::AddChannel(const CString&) {}

void CVARDOGraphicFormView::Remove() {}

void CVARDOGraphicFormView::CheckObjectId(const CString&, int* pAccepted) {
    // A null pAccepted is allowed and gets no answer.
    if (pAccepted != nullptr)
        *pAccepted = 0;
}

void CVARDOGraphicFormView::OnDraw(CDC*) {}
