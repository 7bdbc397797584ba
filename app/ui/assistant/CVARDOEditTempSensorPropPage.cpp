#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditTempSensorPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditTempSensorPropPage::CVARDOEditTempSensorPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_TEMP_SENSOR_PAGE) {}

CVARDOEditTempSensorPropPage::~CVARDOEditTempSensorPropPage() = default;
