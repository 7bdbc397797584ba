// The modal sheet "Optionen" of the main frame's options command: the backup page and the
// disconnection page. OK lets both pages store their values, the backup page first.
#pragma once

#include "afxwin/dialogs/CPropertySheet.h"

class CVARDOSettingsPropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CVARDOSettingsPropSheet)
public:
    explicit CVARDOSettingsPropSheet(CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Set by OK, cleared by Cancel.
    BOOL m_bAccepted = FALSE;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The pages' values into the profile; false, logged, when a page is not of its class.
    bool StorePages();
};
