#include "app/ui/assistant/CVARDOEditADConverterPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditADConverterPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditADConverterPropPage::CVARDOEditADConverterPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_AD_CONVERTER_PAGE) {}

CVARDOEditADConverterPropPage::~CVARDOEditADConverterPropPage() = default;
