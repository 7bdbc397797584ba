#include "app/ui/dialogs/NYXDlgChannelCurrValue.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"

NYXDlgChannelCurrValue::NYXDlgChannelCurrValue(CComPtr<IVardoConnection> connection, CWnd* pParent)
    : CDialog(IDD_NYX_CHANNEL_CURRENT_VALUE_DLG, pParent), m_pConnection(connection) {}

void NYXDlgChannelCurrValue::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_CHANNEL_ID, m_strId);
    DDX_Text(pDX, IDC_NYX_CHANNEL_NAME, m_strName);
    DDX_Text(pDX, IDC_NYX_CHANNEL_UNIT, m_strUnit);
    DDX_Text(pDX, IDC_NYX_CHANNEL_STATUS, m_strStatus);
    DDX_Text(pDX, IDC_NYX_CHANNEL_VALUE, m_strValue);
}

BOOL NYXDlgChannelCurrValue::OnInitDialog() {
    CDialog::OnInitDialog();
    OnButtonRefresh();
    return TRUE;
}

void NYXDlgChannelCurrValue::OnButtonRefresh() {
    m_strStatus = "Fehler";
    m_strValue.Empty();
    CComVariant value;
    if (m_pConnection && SUCCEEDED(m_pConnection->WorkingTableValue(CComVariant(m_strId.GetString()), &value)) &&
        (value.vt == VT_R8 || value.vt == VT_R4)) {
        CComVariant number;
        number.ChangeType(VT_R8, &value);
        m_strValue.Format("%f", number.dblVal);
        m_strStatus = "Keine Fehler";
    }
    UpdateData(FALSE);
}
