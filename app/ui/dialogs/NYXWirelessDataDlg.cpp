#include "app/ui/dialogs/NYXWirelessDataDlg.h"

#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"

#include "afx/COleDateTime.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "zukcommon/Log.h"

namespace {

constexpr const char* kDataPickerFormat = "dd'.'MM'.'yyyy' 'HH':'mm':'ss";
constexpr long kDataGermanGrid = 7;

} // namespace

NYXWirelessDataDlg::NYXWirelessDataDlg(IVardoConnection* connection, CWnd* pParent)
    : CDialog(IDD_NYX_WIRELESS_DATA_DLG, pParent), m_pConnection(connection) {}

NYXWirelessDataDlg::~NYXWirelessDataDlg() = default;

void NYXWirelessDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_WIRELESS_DATA_GRID, m_troviList);
    DDX_Control(pDX, IDC_NYX_WIRELESS_DATA_FROM, m_from);
    DDX_Control(pDX, IDC_NYX_WIRELESS_DATA_TO, m_to);
}

BOOL NYXWirelessDataDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    try {
        if (m_pConnection != nullptr)
            m_pConnection->QueryInterface(uuidof<INYXWirelessReceiver>(), reinterpret_cast<void**>(&m_pReceiver));
        m_troviList.SetLocaleID(kDataGermanGrid);
        m_from.SetFormat(kDataPickerFormat);
        const COleDateTime now = COleDateTime::GetCurrentTime();
        m_from.SetTime(COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0));
        InitTimeRange();
        m_troviList.SetEditRow(FALSE);
        m_troviList.SetButtonBar(FALSE);
        m_troviList.Refresh();
        if (m_pConnection == nullptr) {
            GetDlgItem(IDC_NYX_WIRELESS_READ_TABLE)->EnableWindow(FALSE);
            SetDlgItemText(IDC_NYX_WIRELESS_STATUS, vardo::LoadText(IDS_NYX_WIRELESS_NO_CONNECTION));
        }
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessDataDlg::OnInitDialog - unknown exception caught");
    }
    return FALSE;
}

void NYXWirelessDataDlg::InitTimeRange() {
    m_from.SetFormat(kDataPickerFormat);
    m_to.SetFormat(kDataPickerFormat);
    m_to.SetTime(COleDateTime::GetCurrentTime());
}
