#include "app/ui/assistant/CVARDOEditPasswordPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditPasswordPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditPasswordPropPage::CVARDOEditPasswordPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_PASSWORD_PAGE) {}

CVARDOEditPasswordPropPage::~CVARDOEditPasswordPropPage() = default;
