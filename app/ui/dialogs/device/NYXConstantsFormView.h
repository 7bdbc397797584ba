// Page 8 of the configuration sheet, the device's table of constants. Until the page itself comes
// it shows its caption only; the protocol's operations are virtual so that tests see what the
// configuration form view passes.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"

class NYXConstantsFormView : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(NYXConstantsFormView)
public:
    NYXConstantsFormView();
    ~NYXConstantsFormView() override;

    // With FALSE nothing is read.
    virtual BOOL ReadVariable(BOOL bRead);
    virtual BOOL ResetPage();
    virtual BOOL IsPageModified();
};
