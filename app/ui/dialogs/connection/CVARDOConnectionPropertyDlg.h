// The connection dialog (template 285): which device is connected and how. With the countdown on
// it is the prompt that ends an idle connection: it counts 60 seconds down on its bar and, at 0,
// disconnects the device itself and closes; "Abbrechen" stops the count and closes, keeping the
// connection; "Beenden" ends it with IDOK, and the caller disconnects.
#pragma once

#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/controls/CButton.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOConnectionPropertyDlg : public CVARDOBaseDlg {
public:
    CVARDOConnectionPropertyDlg();

    // Set by the caller before DoModal. An empty caption keeps the template's.
    CString m_strCaption;
    CString m_strName;
    CString m_strMacAddress;
    CString m_strIpAddress;
    CString m_strType;
    CString m_strConnectedSince;
    BOOL m_bCountdown = FALSE;

    int GetRemainingSeconds() const { return m_nRemainingSeconds; }
    BOOL StartRemainingTime();
    BOOL StopRemainingTime();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnButtonStopRemainingTime();
    void OnDestroy();

private:
    UINT_PTR m_nTimer = 0;
    int m_nRemainingSeconds = 60;
    CProgressCtrl m_progress;
    CButton m_stop;

    DECLARE_MESSAGE_MAP()
};
