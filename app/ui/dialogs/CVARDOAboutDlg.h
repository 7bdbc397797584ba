// The About dialog (template 100, "Info "): the product name with the program's version. The
// edition's icon, its legal line and the system information are not on it yet.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOAboutDlg : public CVARDOBaseDlg {
public:
    CVARDOAboutDlg();
    ~CVARDOAboutDlg() override;

protected:
    BOOL OnInitDialog() override;
};
