// The assistant's temperature sensor page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the analogue input page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditTempSensorPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditTempSensorPropPage)
public:
    CVARDOEditTempSensorPropPage();
    ~CVARDOEditTempSensorPropPage() override;
};
