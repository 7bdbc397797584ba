/*
 * Offers a fixed list of update intervals and keeps the chosen one as text in m_strInterval, which
 * the opener sets before and reads after.
 */
#include "app/ui/dialogs/opc/CVARDOUpdateNetworkVariablesDlg.h"

#include "afxwin/controls/CComboBox.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOUpdateNetworkVariablesDlg, CDialog)
ON_CBN_SELCHANGE(IDC_VARDO_NETWORK_UPDATE_INTERVAL, OnSelchangeInterval)
END_MESSAGE_MAP()

namespace {
constexpr const char* kIntervalChoices[] = {"5", "10", "15", "20", "30", "60", "120", "300"};
} // namespace

CVARDOUpdateNetworkVariablesDlg::CVARDOUpdateNetworkVariablesDlg(CWnd* pParent)
    : CDialog(IDD_VARDO_UPDATE_NETWORK_VARIABLES_DLG, pParent) {}

BOOL CVARDOUpdateNetworkVariablesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return vardo::Guarded("CVARDOUpdateNetworkVariablesDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_NETWORK_UPDATE_INTERVAL));
        if (list == nullptr)
            return FALSE;
        // -1 means no match, and SetCurSel(-1) shows no selection. With "60" the sixth entry,
        // index 5, is selected; with "45" nothing is, and m_strInterval keeps "45" until the user
        // picks an entry.
        int selected = -1;
        for (const char* choice : kIntervalChoices) {
            const int index = list->AddString(choice);
            if (m_strInterval.CompareNoCase(choice) == 0)
                selected = index;
        }
        list->SetCurSel(selected);
        return TRUE;
    });
}

void CVARDOUpdateNetworkVariablesDlg::OnSelchangeInterval() {
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_NETWORK_UPDATE_INTERVAL));
    const int index = list != nullptr ? list->GetCurSel() : -1;
    // The list index is used directly as array index, so the combo box must keep the order in
    // which the choices were added. No selection (-1) leaves the text unchanged.
    if (index >= 0 && index < static_cast<int>(std::size(kIntervalChoices)))
        m_strInterval = kIntervalChoices[index];
}
