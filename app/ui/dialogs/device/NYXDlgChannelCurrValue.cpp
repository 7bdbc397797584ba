#include "app/ui/dialogs/device/NYXDlgChannelCurrValue.h"

#include "app/core/CVARDOComValues.h"
#include "afx/CTime.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"

BEGIN_MESSAGE_MAP(NYXDlgChannelCurrValue, CDialog)
ON_BN_CLICKED(IDC_NYX_CHANNEL_REFRESH, OnButtonRefresh)
ON_BN_CLICKED(IDC_NYX_CHANNEL_TRANSFER, OnButtonTransfer)
END_MESSAGE_MAP()

NYXDlgChannelCurrValue::NYXDlgChannelCurrValue(CComPtr<IVardoConnection> connection, CWnd* pParent)
    : CDialog(IDD_NYX_CHANNEL_CURRENT_VALUE_DLG, pParent), m_pConnection(connection) {}

void NYXDlgChannelCurrValue::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_CHANNEL_ID, m_strId);
    DDX_Text(pDX, IDC_NYX_CHANNEL_NAME, m_strName);
    DDX_Text(pDX, IDC_NYX_CHANNEL_UNIT, m_strUnit);
    DDX_Text(pDX, IDC_NYX_CHANNEL_READ_TIME, m_strReadTime);
    DDX_Text(pDX, IDC_NYX_CHANNEL_STATUS, m_strStatus);
    DDX_Text(pDX, IDC_NYX_CHANNEL_VALUE, m_strValue);
}

BOOL NYXDlgChannelCurrValue::OnInitDialog() {
    CDialog::OnInitDialog();
    const IVARDOApplication* app = IVARDOApplication::Running();
    IVARDODocument* document = app != nullptr ? app->Document() : nullptr;
    if (document != nullptr && document->IsGuestAccess())
        GetDlgItem(IDC_NYX_CHANNEL_TRANSFER)->EnableWindow(FALSE);
    OnButtonRefresh();
    return TRUE;
}

// The read time is the PC's time of the request, not a stamp of the device.
void NYXDlgChannelCurrValue::OnButtonRefresh() {
    m_strStatus = vardo::LoadText(IDS_VARDO_ERROR);
    m_strReadTime = CTime::GetCurrentTime().Format("%d.%m.%Y %H:%M:%S");
    m_strValue.Empty();
    CComVariant value;
    if (m_pConnection && SUCCEEDED(m_pConnection->WorkingTableValue(CComVariant(m_strId.GetString()), &value)) &&
        (value.vt == VT_R8 || value.vt == VT_R4)) {
        CComVariant number;
        number.ChangeType(VT_R8, &value);
        m_strValue.Format("%f", number.dblVal);
        m_strStatus = vardo::LoadText(IDS_VARDO_NO_ERRORS);
    }
    UpdateData(FALSE);
}

// The fields are not read again: "Aktualisieren" shows what the device holds afterwards. The
// status tells whether the device took the value, which nothing showed before.
void NYXDlgChannelCurrValue::OnButtonTransfer() {
    UpdateData(TRUE);
    m_strStatus =
        vardo::LoadText(WriteValue(CVARDONumberReader::ToDouble(m_strValue)) ? IDS_VARDO_NO_ERRORS : IDS_VARDO_ERROR);
    SetDlgItemText(IDC_NYX_CHANNEL_STATUS, m_strStatus);
}

bool NYXDlgChannelCurrValue::WriteValue(double value) {
    if (!m_pConnection)
        return false;
    CComVariant result;
    return SUCCEEDED(m_pConnection->SetValue(CComVariant(m_strId.GetString()), CComVariant(value), &result)) &&
           CVARDOComValues::Flag(result);
}
