#include "app/ui/dialogs/device/NYXConstantsFormView.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(NYXConstantsFormView, CVARDOResizablePage)

NYXConstantsFormView::NYXConstantsFormView() : CVARDOConfigBasePropPage(IDD_NYX_CONSTANTS_PAGE) {}

NYXConstantsFormView::~NYXConstantsFormView() = default;

BOOL NYXConstantsFormView::ReadVariable(BOOL) {
    return TRUE;
}

BOOL NYXConstantsFormView::ResetPage() {
    return TRUE;
}

BOOL NYXConstantsFormView::IsPageModified() {
    return TRUE;
}
