#include "app/ui/frame/CVARDOConfigFormView.h"

IMPLEMENT_DYNCREATE(CVARDOConfigFormView, CView)

CVARDOConfigFormView::CVARDOConfigFormView() = default;

CVARDOConfigFormView::~CVARDOConfigFormView() = default;

void CVARDOConfigFormView::ResetAllPages() {}

void CVARDOConfigFormView::UpdateActivePage(BOOL) {}

void CVARDOConfigFormView::OnDraw(CDC*) {}
