// The options sheet's page of the automatic disconnection after a time without user activity. It stands in for the page of the settings pages' issue:
// the sheet and the main frame's options command use its class and its store operation, which
// writes the page's values into the profile once the page has its fields.
#pragma once

#include "afxwin/dialogs/CPropertyPage.h"

class CVARDOOptionDisconnectionPropPage : public CPropertyPage {
    DECLARE_DYNCREATE(CVARDOOptionDisconnectionPropPage)
public:
    explicit CVARDOOptionDisconnectionPropPage(bool helpInstalled = false);
    ~CVARDOOptionDisconnectionPropPage() override;

    // Stores the page's values in the profile section "Settings"; the options sheet calls it on OK.
    virtual void OnUpdateEditField();

protected:
    bool m_bHelpInstalled = false;
};
