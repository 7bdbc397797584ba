// "Hilfe zum Telefon Ziele": sending SMS, the SMS centres the devices dial and how their numbers
// are written. Static text only; "Beenden" closes it.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOTelephonTargetsHelpDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOTelephonTargetsHelpDlg(CWnd* pParent = nullptr);
};
