// The current-value dialog (template 354): whether the program view shows the values of the
// working table ("Programmwert"), reads them once from the device ("Einmal"), or reads them
// again every few seconds ("Alle", with the interval chosen beside it).
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOCurrentValueMonitoringDlg : public CVARDOBaseDlg {
public:
    CVARDOCurrentValueMonitoringDlg();

    // The choice, one flag set, and the interval in seconds as text: always one of the list's
    // texts, also with another choice than "Alle" (the caller uses it only with "Alle").
    int m_nProgramValue = 0;
    int m_nOnce = 0;
    int m_nAll = 0;
    CString m_strInterval;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnProgramValue() { Choose(1, 0, 0); }
    void OnOnce() { Choose(0, 1, 0); }
    void OnAll() { Choose(0, 0, 1); }
    void OnIntervalSelected();
    void OnIntervalEdited();
    void OnDestroy();

private:
    void Choose(int programValue, int once, int all);

    CStringArray m_intervalTexts;
    CComboBox m_intervals;

    DECLARE_MESSAGE_MAP()
};
