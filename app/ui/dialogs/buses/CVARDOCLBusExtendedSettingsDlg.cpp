#include "app/ui/dialogs/buses/CVARDOCLBusExtendedSettingsDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOBusEditorRules.h"

CVARDOCLBusExtendedSettingsDlg::CVARDOCLBusExtendedSettingsDlg(BYTE flags, CWnd* pParent)
    : CDialog(IDD_VARDO_CLBUS_EXTENDED_DLG, pParent), m_nFlags(flags),
      m_nMode(CVARDOBusEditorRules::CLBusModeFromFlags(flags)) {}

void CVARDOCLBusExtendedSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_VARDO_CLBUS_STANDARD, m_nMode);
}

void CVARDOCLBusExtendedSettingsDlg::OnOK() {
    CDialog::OnOK();
    m_nFlags = CVARDOBusEditorRules::CLBusFlagsFromMode(m_nMode);
}
