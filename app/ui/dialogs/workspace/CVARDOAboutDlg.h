// The About dialog (template 100, "Info "): the edition's icon, its product name with the
// version of its program file, its legal line, and the system information behind a button.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOAboutDlg : public CVARDOBaseDlg {
public:
    CVARDOAboutDlg();

protected:
    BOOL OnInitDialog() override;
    void OnButtonSystemInfo();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon = nullptr;
};
