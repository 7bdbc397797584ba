#include "app/ui/dialogs/wireless/NYXWirelessNVDlg.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/controls/CTroviListXRow.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"

#include <array>

namespace {

constexpr long kNVColumnType = ColumnType_Sort | ColumnType_Readonly;
constexpr std::array<CVARDOGridColumns::Column, 7> kNVColumns{{
    {IDS_NYX_WIRELESS_NUMBER, 90, DataType_I2, kNVColumnType},
    {IDS_NYX_WIRELESS_NAME, 220, DataType_BStr, kNVColumnType},
    {IDS_NYX_WIRELESS_ID, 110, DataType_I4, kNVColumnType},
    {IDS_NYX_WIRELESS_STATE, 70, DataType_I2, kNVColumnType},
    {IDS_NYX_WIRELESS_TIME, 150, DataType_BStr, kNVColumnType},
    {IDS_NYX_WIRELESS_VALUE, 120, DataType_R8, kNVColumnType},
    {IDS_NYX_WIRELESS_UNIT, 60, DataType_BStr, kNVColumnType},
}};

// Network variables 2000 to 6000 belong to wireless devices, ten to each flash ID from 2000 on.
constexpr unsigned kFirstWirelessId = 2000;
constexpr unsigned kStandardIds = 6000;
constexpr unsigned kIdsPerDevice = 10;
constexpr long kGermanGrid = 7;

CComVariant AtPosition(long position) {
    return CComVariant(static_cast<int>(position));
}

} // namespace

BEGIN_MESSAGE_MAP(NYXWirelessNVDlg, CDialog)
ON_BN_CLICKED(IDC_NYX_WIRELESS_READ_TABLE, OnBnClickedBtnRead)
END_MESSAGE_MAP()

NYXWirelessNVDlg::NYXWirelessNVDlg(IVardoConnection* connection, CWnd* pParent)
    : CDialog(IDD_NYX_WIRELESS_NV_DLG, pParent), m_pConnection(connection) {}

void NYXWirelessNVDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_WIRELESS_NV_GRID, m_troviList);
}

BOOL NYXWirelessNVDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    vardo::Guarded("NYXWirelessNVDlg::OnInitDialog", [&] {
        InitGrid();
        CheckDlgButton(IDC_NYX_WIRELESS_SHOW_WIRELESS_NVS, BST_CHECKED);
        if (m_pConnection == nullptr) {
            GetDlgItem(IDC_NYX_WIRELESS_READ_TABLE)->EnableWindow(FALSE);
            SetStatus(IDS_NYX_WIRELESS_NO_CONNECTION);
        }
    });
    return TRUE;
}

void NYXWirelessNVDlg::InitGrid() {
    m_troviList.SetLocaleID(kGermanGrid);
    m_troviList.SetButtonBar(FALSE);
    CVARDOGridColumns::Insert(m_troviList, kNVColumns);
    m_troviList.SetEditRow(FALSE);
    m_troviList.Refresh();
}

void NYXWirelessNVDlg::SetStatus(UINT textId) {
    SetDlgItemText(IDC_NYX_WIRELESS_STATUS, vardo::LoadText(textId));
}

void NYXWirelessNVDlg::OnBnClickedBtnRead() {
    SetStatus(IDS_NYX_WIRELESS_READING_DATA);
    CWaitCursor wait;
    vardo::Guarded("NYXWirelessNVDlg::OnBnClickedBtnRead", [&] { m_troviList.DeleteAll(); });
    SetStatus(ReadVariables() ? IDS_NYX_WIRELESS_DATA_READ : IDS_NYX_WIRELESS_DATA_NOT_READ);
}

bool NYXWirelessNVDlg::NameOf(unsigned id, INYXWirelessKnownDeviceSet* devices, CString& name) {
    // 6000 is listed with either selection; it is the first of the standard variables and no
    // wireless device's (its flash ID would be 2400).
    if (id < kFirstWirelessId || id >= kStandardIds) {
        name = "-";
        return true;
    }
    if (devices == nullptr) {
        name.Format("%u", id);
        return true;
    }
    CComPtr<INYXWirelessKnownDeviceEntry> device;
    const unsigned flashId = (id - kFirstWirelessId) / kIdsPerDevice + kFirstWirelessId;
    com::ThrowIfFailed(devices->GetEntryByFlashID(CComVariant(static_cast<int>(flashId)), &device));
    if (device == nullptr)
        return false;
    CComBSTR entryName;
    com::ThrowIfFailed(device->get_EntryName(&entryName));
    name = CVARDOComValues::Text(entryName);
    return true;
}

bool NYXWirelessNVDlg::ReadVariables() {
    if (m_pConnection == nullptr)
        return false;
    return vardo::Guarded("NYXWirelessNVDlg::ReadVariables", false, [&]() -> bool {
        CComPtr<INYXWirelessReceiver> receiver;
        m_pConnection.QueryInterface(&receiver);
        m_pVariables.Release();
        com::ThrowIfFailed(m_pConnection->ReadNetworkVariables(&m_pVariables));
        CComPtr<INYXWirelessKnownDeviceSet> devices;
        if (receiver != nullptr)
            com::ThrowIfFailed(receiver->ReadKnownDeviceTable(&devices));
        if (m_pVariables == nullptr)
            return false;
        const bool wireless = IsDlgButtonChecked(IDC_NYX_WIRELESS_SHOW_WIRELESS_NVS) == BST_CHECKED;
        const bool standard = IsDlgButtonChecked(IDC_NYX_WIRELESS_SHOW_STANDARD_NVS) == BST_CHECKED;
        CComVariant count;
        com::ThrowIfFailed(m_pVariables->get_VarCount(&count));
        com::ThrowIfFailed(count.ChangeType(VT_I4));
        for (long position = 0; position < count.lVal; ++position) {
            CComVariant id;
            com::ThrowIfFailed(m_pVariables->get_IDAt_Pos(AtPosition(position), &id));
            if (id.vt == VT_EMPTY || FAILED(id.ChangeType(VT_UI2)))
                continue;
            const unsigned number = id.uiVal;
            if ((!wireless && number < kStandardIds) || (!standard && number > kStandardIds))
                continue;
            // A wireless variable whose device has no entry ends the reading; the rows so far stay.
            CString name;
            if (!NameOf(number, devices, name))
                return false;
            CComVariant state, time, value, unit;
            com::ThrowIfFailed(m_pVariables->get_StateAt_Pos(AtPosition(position), &state));
            com::ThrowIfFailed(m_pVariables->get_CollectionTimeAt_Pos(AtPosition(position), &time));
            com::ThrowIfFailed(m_pVariables->get_ValueAt_Pos(AtPosition(position), &value));
            com::ThrowIfFailed(m_pVariables->get_UnitAt_Pos(AtPosition(position), &unit));
            CTroviListXRow row = CTroviListXRow::AppendTo(m_troviList);
            if (!row.IsValid())
                return false;
            row.SetValue(0, CComVariant(static_cast<int>(position)));
            row.SetValue(1, CComVariant(static_cast<LPCSTR>(name)));
            row.SetValue(2, CComVariant(static_cast<int>(number)));
            row.SetValue(3, state);
            row.SetValue(4, time);
            row.SetValue(5, value);
            row.SetValue(6, unit);
        }
        return true;
    });
}
