// "Hilfe zum Programm Eigenschaften" (template 425): a fixed text on program priorities.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOProgramHelpDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOProgramHelpDlg(CWnd* pParent = nullptr);
};
