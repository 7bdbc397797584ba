#include "app/ui/dialogs/bustests/CVARDOCurrentValueMonitoringDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"

namespace {

constexpr const char* kMonitoringIntervals[] = {"5", "10", "15", "30", "60"};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCurrentValueMonitoringDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_CURRENT_VALUE_PROGRAM, OnProgramValue)
ON_BN_CLICKED(IDC_VARDO_CURRENT_VALUE_ONCE, OnOnce)
ON_BN_CLICKED(IDC_VARDO_CURRENT_VALUE_ALL, OnAll)
ON_CBN_SELCHANGE(IDC_VARDO_CURRENT_VALUE_INTERVAL, OnIntervalSelected)
ON_CBN_EDITCHANGE(IDC_VARDO_CURRENT_VALUE_INTERVAL, OnIntervalEdited)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOCurrentValueMonitoringDlg::CVARDOCurrentValueMonitoringDlg()
    : CVARDOBaseDlg(IDD_VARDO_CURRENT_VALUE_MONITORING_DLG, nullptr) {}

BOOL CVARDOCurrentValueMonitoringDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCurrentValueMonitoringDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        m_intervals.SubclassDlgItem(IDC_VARDO_CURRENT_VALUE_INTERVAL, this);
        for (const char* interval : kMonitoringIntervals) {
            m_intervalTexts.Add(interval);
            m_intervals.AddString(interval);
        }
        m_intervals.SetCurSel(0);
        Choose(1, 0, 0);
        return TRUE;
    });
}

void CVARDOCurrentValueMonitoringDlg::Choose(int programValue, int once, int all) {
    m_nProgramValue = programValue;
    m_nOnce = once;
    m_nAll = all;
    CheckRadioButton(IDC_VARDO_CURRENT_VALUE_PROGRAM, IDC_VARDO_CURRENT_VALUE_ALL,
                     all ? IDC_VARDO_CURRENT_VALUE_ALL
                         : once ? IDC_VARDO_CURRENT_VALUE_ONCE : IDC_VARDO_CURRENT_VALUE_PROGRAM);
    m_intervals.EnableWindow(all);
}

void CVARDOCurrentValueMonitoringDlg::OnIntervalSelected() {
    const int selected = m_intervals.GetCurSel();
    if (selected >= 0 && selected < m_intervalTexts.GetSize())
        m_strInterval = m_intervalTexts[selected];
}

void CVARDOCurrentValueMonitoringDlg::OnIntervalEdited() {
    m_intervals.GetWindowText(m_strInterval);
}

void CVARDOCurrentValueMonitoringDlg::OnOK() {
    m_intervals.GetWindowText(m_strInterval);
    CVARDOBaseDlg::OnOK();
}

void CVARDOCurrentValueMonitoringDlg::OnDestroy() {
    m_intervalTexts.RemoveAll();
    CVARDOBaseDlg::OnDestroy();
}
