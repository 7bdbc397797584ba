// The program-list dialog (template 436): whether the programs of a file replace the shown ones
// ("Neue Programmliste", IDOK) or are added to them ("Hinzufügen", kAdd); IDCANCEL changes
// nothing.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOProgramListDlg : public CVARDOBaseDlg {
public:
    static constexpr INT_PTR kAdd = 3;

    CVARDOProgramListDlg();

protected:
    void OnAdd();

    DECLARE_MESSAGE_MAP()
};
