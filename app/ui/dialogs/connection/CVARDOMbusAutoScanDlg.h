// "M-Bus Auto Scan einstellen": whether the connected device scans its M-Bus once a day. The
// caller reads the device's flag, sets it here and writes it back after IDOK.
#pragma once

#include "afxwin/controls/CButton.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOMbusAutoScanDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOMbusAutoScanDlg(CWnd* pParent = nullptr);

    // 1: scan once a day, 0: off.
    int m_nDailyScan = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL Initialize();
    void OnRadioAutoScanOn();
    void OnRadioAutoScanOff();

    DECLARE_MESSAGE_MAP()

private:
    CButton m_scanOn;
    CButton m_scanOff;
};
