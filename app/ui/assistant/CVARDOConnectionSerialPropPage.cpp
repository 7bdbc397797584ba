#include "app/ui/assistant/CVARDOConnectionSerialPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOConnectionSerialPropPage, CVARDOAssistantPlaceholderPage)

CVARDOConnectionSerialPropPage::CVARDOConnectionSerialPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_ASSISTANT_SERIAL_PAGE) {}

CVARDOConnectionSerialPropPage::~CVARDOConnectionSerialPropPage() = default;
