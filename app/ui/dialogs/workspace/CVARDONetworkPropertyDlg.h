// How a network or sub-network is connected and the number of a device in it. The number is
// shown disabled and OK is hidden, so "Beenden" is the dialog's one action; OK, sent as a
// command, takes a free number from 1 to 255 into the connected device's network attribute.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOWorkSpace;

class CVARDONetworkPropertyDlg : public CVARDOBaseDlg {
public:
    explicit CVARDONetworkPropertyDlg(CWnd* pParent = nullptr);

    CString m_strType; // the connection
    int m_nId = 0;     // the device number

protected:
    BOOL OnInitDialog() override;
    BOOL Initialize();
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeDeviceNumber();
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // Stores a number that no other device below the same parent has (true), or shows the
    // message and keeps the dialog open (false).
    bool TakeDeviceNumber();

    CString m_strId;
    CString m_strInitialId;
    CVARDOWorkSpace* m_pWorkSpace = nullptr;
};
