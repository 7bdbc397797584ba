#include "app/ui/frame/CVARDOFormView.h"

IMPLEMENT_DYNAMIC(CVARDOFormView, CVARDOScrollFormView)

CVARDOFormView::CVARDOFormView(UINT nIDTemplate) : CVARDOScrollFormView(nIDTemplate) {}
