// Whether programs read from a file make a new program list (IDOK) or are added to the shown
// ones (kAdd); IDCANCEL keeps everything.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOProgramListDlg : public CVARDOBaseDlg {
public:
    static constexpr int kAdd = 3;

    explicit CVARDOProgramListDlg(CWnd* pParent = nullptr);

protected:
    void OnAdd();
    DECLARE_MESSAGE_MAP()
};
