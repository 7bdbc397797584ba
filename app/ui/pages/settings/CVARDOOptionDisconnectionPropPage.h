// The options sheet's page "Verbindungstrennung": the automatic disconnection from the device
// after some minutes without user activity, kept in the profile section "Settings". The page
// reads the keys when it opens and writes them only when the sheet's OK calls
// OnUpdateEditField.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDOOptionDisconnectionPropPage : public CVARDOBasePropPage {
    DECLARE_DYNCREATE(CVARDOOptionDisconnectionPropPage)
public:
    explicit CVARDOOptionDisconnectionPropPage(bool helpInstalled = false);

    // The page's values into the profile section "Settings"; the options sheet calls it on OK.
    virtual void OnUpdateEditField();

    int m_nTime = 0;
    int m_nAutoDisconnection = 0;
    int m_nHelp = 0;
    CButton m_autoDisconnection;
    CComboBox m_time;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Initialize();
    BOOL UpdateViewDialog();
    void OnCheckAutoDisconnection();
    void OnSelChangeTimer();
    DECLARE_MESSAGE_MAP()

private:
    // The time the list shows, or the stored one while the list shows none.
    int ChosenTime() const;
};
