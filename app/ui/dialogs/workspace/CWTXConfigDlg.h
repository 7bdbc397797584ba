// "R ERU Geräte Einstellungen": the ZAV gateway's daily automatic scan and its update cycle in
// minutes, shown beside as hours and minutes. The opener sets the two values before DoModal and
// reads them after IDOK.
#pragma once

#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDialog.h"

class CWTXConfigDlg : public CDialog {
public:
    explicit CWTXConfigDlg(CWnd* pParent = nullptr);

    // The cycles the list offers, in minutes; a stored cycle outside them opens as the default.
    static constexpr int kCycles[] = {15, 30, 60, 120, 180, 360, 720, 1440, 2880};
    static constexpr int kDefaultCycle = 720;

    int m_nAutoScan = 0; // 1: the gateway scans once a day
    int m_nCycle = kDefaultCycle;

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedOk();
    void OnCycleChanged();

    DECLARE_MESSAGE_MAP()

    CComboBox m_cmbCycle;
};
