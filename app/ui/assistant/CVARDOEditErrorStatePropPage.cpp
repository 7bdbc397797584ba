#include "app/ui/assistant/CVARDOEditErrorStatePropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditErrorStatePropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditErrorStatePropPage::CVARDOEditErrorStatePropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_ERROR_STATE_PAGE) {}

CVARDOEditErrorStatePropPage::~CVARDOEditErrorStatePropPage() = default;
