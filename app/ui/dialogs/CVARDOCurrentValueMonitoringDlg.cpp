#include "app/ui/dialogs/CVARDOCurrentValueMonitoringDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"

namespace {

constexpr const char* kIntervals[] = {"5", "10", "15", "30", "60"};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCurrentValueMonitoringDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_CURRENT_VALUE_PROGRAM, OnProgramValue)
ON_BN_CLICKED(IDC_VARDO_CURRENT_VALUE_ONCE, OnOnce)
ON_BN_CLICKED(IDC_VARDO_CURRENT_VALUE_ALL, OnAll)
END_MESSAGE_MAP()

CVARDOCurrentValueMonitoringDlg::CVARDOCurrentValueMonitoringDlg()
    : CVARDOBaseDlg(IDD_VARDO_CURRENT_VALUE_MONITORING_DLG, nullptr) {}

BOOL CVARDOCurrentValueMonitoringDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCurrentValueMonitoringDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        m_intervals.SubclassDlgItem(IDC_VARDO_CURRENT_VALUE_INTERVAL, this);
        for (const char* interval : kIntervals)
            m_intervals.AddString(interval);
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

void CVARDOCurrentValueMonitoringDlg::OnOK() {
    m_intervals.GetWindowText(m_strInterval);
    CVARDOBaseDlg::OnOK();
}
