// Page 7 of the configuration sheet, the device's global timers and special days. Until the page
// itself comes it shows its caption only; the protocol's operations are virtual so that tests
// see what the configuration form view passes.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDOGlobalTimerPropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(CVARDOGlobalTimerPropPage)
public:
    CVARDOGlobalTimerPropPage();
    ~CVARDOGlobalTimerPropPage() override;

    // keep TRUE: timers the page already shows stay.
    virtual BOOL ResetActive(BOOL bKeep);
    virtual BOOL EmptyPage();
    virtual BOOL UpdateEditField();
};
