#include "app/ui/assistant/CVARDOEditPhoneTargetsPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditPhoneTargetsPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditPhoneTargetsPropPage::CVARDOEditPhoneTargetsPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_PHONE_TARGETS_PAGE) {}

CVARDOEditPhoneTargetsPropPage::~CVARDOEditPhoneTargetsPropPage() = default;
