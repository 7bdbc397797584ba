// The GSM reception strength of the connected device's modem in percent (template 467), asked
// again 2 seconds after each answer while the dialog is open.
#pragma once

#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CVARDOGSMStrenghtDlg : public CDialog {
public:
    CVARDOGSMStrenghtDlg(CComPtr<IVardoConnection> connection, CWnd* pParent);

    // The last strength shown, 0 to 100.
    int m_nStrength = 0;

    // The strength a device answer stands for: anything outside 0 to 100 counts as 0.
    static int ShownStrength(int answer);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnClose();

private:
    void RequestStrength();

    CComPtr<IVardoConnection> m_pConnection;

    DECLARE_MESSAGE_MAP()
};
