#include "app/ui/dialogs/workspace/CWTXConfigDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"

#include "afxwin/controls/CButton.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

BEGIN_MESSAGE_MAP(CWTXConfigDlg, CDialog)
ON_BN_CLICKED(IDOK, OnBnClickedOk)
ON_CBN_EDITCHANGE(IDC_VARDO_WTX_CYCLE, OnCycleChanged)
ON_CBN_SELCHANGE(IDC_VARDO_WTX_CYCLE, OnCycleChanged)
ON_CBN_SELENDOK(IDC_VARDO_WTX_CYCLE, OnCycleChanged)
ON_CBN_EDITUPDATE(IDC_VARDO_WTX_CYCLE, OnCycleChanged)
ON_CBN_CLOSEUP(IDC_VARDO_WTX_CYCLE, OnCycleChanged)
END_MESSAGE_MAP()

CWTXConfigDlg::CWTXConfigDlg(CWnd* pParent) : CDialog(IDD_VARDO_WTX_CONFIG_DLG, pParent) {}

BOOL CWTXConfigDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    vardo::Guarded("CWTXConfigDlg::OnInitDialog", [&] {
        m_cmbCycle.SubclassDlgItem(IDC_VARDO_WTX_CYCLE, this);
        for (int cycle : kCycles) {
            CString text;
            text.Format("%d", cycle);
            m_cmbCycle.AddString(text);
        }
        if (m_nCycle < kCycles[0] || m_nCycle > kCycles[std::size(kCycles) - 1])
            m_nCycle = kDefaultCycle;
        const auto listed = std::find(std::begin(kCycles), std::end(kCycles), m_nCycle);
        if (listed != std::end(kCycles)) {
            m_cmbCycle.SetCurSel(static_cast<int>(listed - std::begin(kCycles)));
        } else {
            CString cycle;
            cycle.Format("%d", m_nCycle);
            m_cmbCycle.SetWindowText(cycle);
        }
        CheckRadioButton(IDC_VARDO_WTX_AUTOSCAN, IDC_VARDO_WTX_SCAN_OFF,
                         m_nAutoScan != 0 ? IDC_VARDO_WTX_AUTOSCAN : IDC_VARDO_WTX_SCAN_OFF);
        OnCycleChanged();
    });
    return TRUE;
}

void CWTXConfigDlg::OnCycleChanged() {
    const int selected = m_cmbCycle.GetCurSel();
    if (selected >= 0 && selected < static_cast<int>(std::size(kCycles))) {
        m_nCycle = kCycles[selected];
    } else {
        CString typed;
        m_cmbCycle.GetWindowText(typed);
        m_nCycle = std::atoi(typed);
    }
    CString shown;
    shown.Format("%dh %dM", m_nCycle / 60, m_nCycle % 60);
    SetDlgItemText(IDC_VARDO_WTX_HOURS, shown);
}

void CWTXConfigDlg::OnBnClickedOk() {
    m_nAutoScan = IsDlgButtonChecked(IDC_VARDO_WTX_AUTOSCAN) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}
