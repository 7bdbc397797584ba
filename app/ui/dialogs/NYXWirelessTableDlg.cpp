#include "app/ui/dialogs/NYXWirelessTableDlg.h"

#include "app/core/CVARDOManagerApp.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"

#include "afxwin/controls/CEdit.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/Log.h"

#include <array>

namespace {

// The device row: columns 0 to 6 are shown, the others carry the rest of the entry.
struct DeviceColumn {
    UINT header; // 0: none
    long width;
    long dataType;
    long columnType;
};
constexpr long kSortedReadonly = ColumnType_Sort | ColumnType_Readonly;
constexpr std::array<DeviceColumn, 20> kDeviceColumns{{
    {IDS_NYX_WIRELESS_ID, 50, DataType_I4, kSortedReadonly},
    {IDS_NYX_WIRELESS_NAME, 80, DataType_BStr, kSortedReadonly},
    {IDS_NYX_WIRELESS_ADDRESS, 120, DataType_BStr, kSortedReadonly},
    {IDS_NYX_WIRELESS_PROTOCOL, 80, DataType_BStr, kSortedReadonly},
    {IDS_NYX_WIRELESS_DEVICE_TYPE, 60, DataType_I2, kSortedReadonly},
    {IDS_NYX_WIRELESS_STATE, 70, DataType_BStr, kSortedReadonly},
    {IDS_NYX_WIRELESS_KEY, 90, DataType_BStr, kSortedReadonly},
    {0, 0, DataType_BStr, kSortedReadonly},
    {0, 0, DataType_Time, kSortedReadonly},
    {0, 0, DataType_I4, kSortedReadonly},
    {0, 0, DataType_Bool, kSortedReadonly},
    {0, 0, DataType_BStr, ColumnType_Sort},
    {0, 0, DataType_I2, ColumnType_Sort},
    {0, 0, DataType_I4, kSortedReadonly},
    {0, 0, DataType_I4, ColumnType_Sort},
    {0, 0, DataType_I2, ColumnType_Sort},
    {0, 0, DataType_I4, ColumnType_Sort},
    {0, 0, DataType_I4, ColumnType_Sort},
    {0, 0, DataType_I4, ColumnType_Sort},
    {0, 0, DataType_I2, kSortedReadonly},
}};

constexpr long kTableGermanGrid = 7;
constexpr long kTableEnglishGrid = 9;
constexpr int kTableGermanProfile = 1;
constexpr UINT kTableNameLength = 17;

} // namespace

NYXWirelessTableDlg::NYXWirelessTableDlg(IVardoConnection* connection, CWnd* pParent)
    : CDialog(IDD_NYX_WIRELESS_TABLE_DLG, pParent), m_pConnection(connection) {
    if (m_pConnection != nullptr)
        m_pConnection->QueryInterface(uuidof<INYXWirelessReceiver>(), reinterpret_cast<void**>(&m_pReceiver));
}

NYXWirelessTableDlg::~NYXWirelessTableDlg() = default;

void NYXWirelessTableDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_WIRELESS_DEVICE_GRID, m_troviList);
}

BOOL NYXWirelessTableDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogFields();
    return TRUE;
}

BOOL NYXWirelessTableDlg::InitDialogFields() {
    try {
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        m_troviList.SetLocaleID(app != nullptr && app->GetLanguageFromProfile() == kTableGermanProfile ? kTableGermanGrid
                                                                                                 : kTableEnglishGrid);
        for (long position = 0; position < static_cast<long>(kDeviceColumns.size()); ++position) {
            const DeviceColumn& column = kDeviceColumns[static_cast<std::size_t>(position)];
            const CString header = column.header != 0 ? vardo::LoadText(column.header) : CString();
            if (IDispatch* added =
                    m_troviList.InsertColumn(header, position, column.width, column.dataType, column.columnType))
                added->Release();
        }
        m_troviList.SetEditRow(FALSE);
        m_troviList.SetButtonBar(FALSE);
        m_troviList.Refresh();
        for (UINT id : {IDC_NYX_WIRELESS_SHOW_KNOWN, IDC_NYX_WIRELESS_SHOW_HEARD, IDC_NYX_WIRELESS_SHOW_WMBUS,
                        IDC_NYX_WIRELESS_SHOW_ENOCEAN, IDC_NYX_WIRELESS_SHOW_ZIGBEE, IDC_NYX_WIRELESS_SAVE_MINUTES,
                        IDC_NYX_WIRELESS_MEASURE_MINUTES})
            CheckDlgButton(id, BST_CHECKED);
        CheckDlgButton(IDC_NYX_WIRELESS_SAVE_SECONDS, BST_UNCHECKED);
        CheckDlgButton(IDC_NYX_WIRELESS_MEASURE_SECONDS, BST_UNCHECKED);
        static_cast<CEdit*>(GetDlgItem(IDC_NYX_WIRELESS_ENTRY_NAME))->LimitText(kTableNameLength);
        if (m_pConnection == nullptr) {
            GetDlgItem(IDC_NYX_WIRELESS_READ_TABLE)->EnableWindow(FALSE);
            GetDlgItem(IDC_NYX_WIRELESS_WRITE_TABLE)->EnableWindow(FALSE);
            SetDlgItemText(IDC_NYX_WIRELESS_STATUS, vardo::LoadText(IDS_NYX_WIRELESS_NO_CONNECTION));
        }
        return TRUE;
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessTableDlg::InitDialogFields - unknown exception caught");
        return FALSE;
    }
}
