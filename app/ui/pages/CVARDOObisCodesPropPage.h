// The OBIS code page of the configuration sheet outside the first edition. Until the page itself
// comes it shows its caption only; the configuration form view's protocol never reaches it.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDOObisCodesPropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(CVARDOObisCodesPropPage)
public:
    CVARDOObisCodesPropPage();
    ~CVARDOObisCodesPropPage() override;
};
