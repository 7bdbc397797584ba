#include "app/ui/dialogs/wireless/NYXWirelessTableDlg.h"

#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/dialogs/wireless/NYXWirelessReceiverChangeKey.h"

#include "afxwin/controls/CEdit.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "com/_com_error.h"
#include "devicecom/typelib/TypeLibrary.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/Log.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace {

// The device row: columns 0 to 6 are shown, the others carry the rest of the entry.
constexpr long kSortedReadonly = ColumnType_Sort | ColumnType_Readonly;
constexpr std::array<CVARDOGridColumns::Column, 20> kDeviceColumns{{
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

enum DeviceColumnIndex : long {
    kColId = 0,
    kColName = 1,
    kColAddress = 2,
    kColProtocol = 3,
    kColDeviceType = 4,
    kColState = 5,
    kColKeyText = 6,
    kColSendCycle = 7,
    kColLastReceived = 8,
    kColSaveCycle = 9,
    kColKey = 11,
    kColOrigin = 12,
    kColMeasureCycle = 13,
    kColStatusByte = 14,
    kColEventId = 18,
};
// The columns an edited row paints, all but the state cell.
constexpr long kLastPaintedColumn = 17;

struct StateLook {
    const char* text;
    long colour;
};
// By state (status bits 0 to 2).
constexpr std::array<StateLook, 8> kStateLooks{{
    {"Neu", Color_YELLOW},
    {"Aktiv", Color_LIGHTCYAN},
    {"Aktiv/Flash", Color_LIGHTGREEN},
    {"Aussortiert", Color_ORANGE},
    {"Inaktiv", Color_LIGHTSALMON},
    {"Fehler", Color_RED},
    {"Kein Status?", Color_WHITESMOKE},
    {"Kein Status?", Color_WHITESMOKE},
}};
constexpr long kStateBits = 0x07;
constexpr long kCreateNVsBit = 0x80;
constexpr long kKeptStatusBits = 0x78;
constexpr long kStateActive = 1;
constexpr long kStateInFlash = 2;
constexpr int kEditedRow = 1;
constexpr int kUnnamedActiveRow = 3;
constexpr long kMostWrittenRows = 1000;

constexpr long kEnOcean = 1;
constexpr long kWirelessMbus = 2;
constexpr long kZigbee = 3;
constexpr const char* kProtocolTexts[] = {"enOcean", "wMbus", "Zigbee"};

constexpr int kHeardPositions = 25;
constexpr int kKnownIndexes = 250;
// The device counts seconds from 1 January 1980, the grid's dates days from 30 December 1899.
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDaysTo1980 = 29221.0;

// A table's entries end at the first whose ID is 0.
template <class Entry> bool HoldsDevice(Entry& entry) {
    CComVariant id;
    com::ThrowIfFailed(entry.get_ID(&id));
    return CVARDOComValues::Number(id, VT_UI2) != 0;
}

bool IsActiveState(long status) {
    const long state = status & kStateBits;
    return state == kStateActive || state == kStateInFlash;
}

CString SendCycleText(long seconds) {
    CString text;
    text.Format("%d min %d sec", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    return text;
}

CComVariant DeviceDate(long seconds) {
    CComVariant date(static_cast<double>(static_cast<unsigned long>(seconds)) / kSecondsPerDay + kDaysTo1980);
    date.vt = VT_DATE;
    return date;
}

// Another protocol shows its code, so that the row is written back with it.
CString ProtocolText(long protocol) {
    if (protocol >= kEnOcean && protocol <= kZigbee)
        return kProtocolTexts[protocol - 1];
    CString code;
    code.Format("%ld", protocol);
    return code;
}

long ProtocolCode(const CString& text) {
    for (long code = kEnOcean; code <= kZigbee; ++code)
        if (text == kProtocolTexts[code - 1])
            return code;
    return std::atol(text);
}

// The key text of a row: known wireless M-Bus entries say whether their key is set.
UINT KeyTextOf(long protocol, bool known, bool hasKey) {
    switch (protocol) {
    case kEnOcean:
        return IDS_NYX_WIRELESS_KEY_NOT_NEEDED;
    case kWirelessMbus:
        return known && hasKey ? IDS_NYX_WIRELESS_KEY_SET : IDS_NYX_WIRELESS_KEY_NOT_SET;
    case kZigbee:
        return known ? IDS_NYX_WIRELESS_KEY_NOT_NEEDED : IDS_NYX_WIRELESS_KEY_NOT_SET;
    default:
        return 0;
    }
}

constexpr UINT kTableNameLength = 17;

} // namespace

BEGIN_MESSAGE_MAP(NYXWirelessTableDlg, CDialog)
ON_BN_CLICKED(IDC_NYX_WIRELESS_READ_TABLE, OnBnClickedBtnRead)
ON_BN_CLICKED(IDC_NYX_WIRELESS_WRITE_TABLE, OnBnClickedBtnWrite)
ON_BN_CLICKED(IDC_NYX_WIRELESS_ACTIVATE, OnBnClickedActivate)
ON_BN_CLICKED(IDC_NYX_WIRELESS_STORE_IN_FLASH, OnBnClickedStoreInFlash)
ON_BN_CLICKED(IDC_NYX_WIRELESS_CREATE_NVS, OnBnClickedCreateNVs)
ON_COMMAND(ID_NYX_WIRELESS_CHANGE_ENTRY, OnChangeEntry)
ON_COMMAND(ID_NYX_WIRELESS_DELETE_ENTRY, OnDeleteEntry)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(NYXWirelessTableDlg, CDialog)
ON_EVENT(NYXWirelessTableDlg, IDC_NYX_WIRELESS_DEVICE_GRID, DISPID_TROVILISTXEV_SELECTIONCHANGED, OnSelectionChanged,
         VTS_I4 VTS_PBOOL)
ON_EVENT(NYXWirelessTableDlg, IDC_NYX_WIRELESS_DEVICE_GRID, DISPID_TROVILISTXEV_ITEMRIGHTCLICK, OnItemRightClick,
         VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_PBOOL)
END_EVENTSINK_MAP()

NYXWirelessTableDlg::NYXWirelessTableDlg(IVardoConnection* connection, CWnd* pParent)
    : CDialog(IDD_NYX_WIRELESS_TABLE_DLG, pParent), m_pConnection(connection) {
    m_pConnection.QueryInterface(&m_pReceiver);
}

struct NYXWirelessTableDlg::DeviceRow {
    bool known = false;
    long id = 0;
    CString name;
    CString address;
    long protocol = 0;
    long deviceType = 0;
    long status = 0;
    CString key;
    long sendCycle = 0;
    long lastReceived = 0;
    long saveCycle = 0;
    long measureCycle = 0;
    long eventId = 0;
    DataByteScaling scaling;
};

void NYXWirelessTableDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_WIRELESS_DEVICE_GRID, m_troviList);
}

BOOL NYXWirelessTableDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogFields();
    ReadData();
    ShowLastRow();
    return TRUE;
}

void NYXWirelessTableDlg::ShowLastRow() {
    ShowEntryDetails(m_troviList.GetRowCount() - 1);
    m_confirmedRow = m_shownRow;
}

void NYXWirelessTableDlg::OnBnClickedBtnRead() {
    vardo::Guarded("NYXWirelessTableDlg::OnBnClickedBtnRead", [&] {
        SetStatus(ReadData() ? IDS_NYX_WIRELESS_READ : IDS_NYX_WIRELESS_NOT_READ);
        ShowLastRow();
    });
}

BOOL NYXWirelessTableDlg::InitDialogFields() {
    return vardo::Guarded("NYXWirelessTableDlg::InitDialogFields", FALSE, [&]() -> BOOL {
        m_troviList.SetLocaleID(CVARDOGridColumns::Locale(IVARDOApplication::Running()));
        CVARDOGridColumns::Insert(m_troviList, kDeviceColumns);
        m_troviList.SetEditRow(FALSE);
        m_troviList.SetButtonBar(FALSE);
        m_troviList.Refresh();
        for (UINT id : {IDC_NYX_WIRELESS_SHOW_KNOWN, IDC_NYX_WIRELESS_SHOW_HEARD, IDC_NYX_WIRELESS_SHOW_WMBUS,
                        IDC_NYX_WIRELESS_SHOW_ENOCEAN, IDC_NYX_WIRELESS_SHOW_ZIGBEE, IDC_NYX_WIRELESS_SAVE_MINUTES,
                        IDC_NYX_WIRELESS_MEASURE_MINUTES})
            CheckDlgButton(id, BST_CHECKED);
        CheckDlgButton(IDC_NYX_WIRELESS_SAVE_SECONDS, BST_UNCHECKED);
        CheckDlgButton(IDC_NYX_WIRELESS_MEASURE_SECONDS, BST_UNCHECKED);
        if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(IDC_NYX_WIRELESS_ENTRY_NAME)))
            name->LimitText(kTableNameLength);
        if (m_pConnection == nullptr) {
            GetDlgItem(IDC_NYX_WIRELESS_READ_TABLE)->EnableWindow(FALSE);
            GetDlgItem(IDC_NYX_WIRELESS_WRITE_TABLE)->EnableWindow(FALSE);
            SetDlgItemText(IDC_NYX_WIRELESS_STATUS, vardo::LoadText(IDS_NYX_WIRELESS_NO_CONNECTION));
        }
        return TRUE;
    });
}

void NYXWirelessTableDlg::SetStatus(UINT textId) {
    SetDlgItemText(IDC_NYX_WIRELESS_STATUS, vardo::LoadText(textId));
}

bool NYXWirelessTableDlg::IsProtocolListed(long protocol) {
    switch (protocol) {
    case kEnOcean:
        return IsDlgButtonChecked(IDC_NYX_WIRELESS_SHOW_ENOCEAN) == BST_CHECKED;
    case kWirelessMbus:
        return IsDlgButtonChecked(IDC_NYX_WIRELESS_SHOW_WMBUS) == BST_CHECKED;
    case kZigbee:
        return IsDlgButtonChecked(IDC_NYX_WIRELESS_SHOW_ZIGBEE) == BST_CHECKED;
    default:
        return true;
    }
}

int NYXWirelessTableDlg::CleanTable() {
    m_scaling.clear();
    if (m_troviList.GetSafeHwnd() == nullptr) {
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessTableDlg::CleanTable - error cleaning table");
        return -1;
    }
    return 0;
}

bool NYXWirelessTableDlg::ReadData() {
    m_pUnknownEntry.Release();
    m_pKnownSet.Release();
    if (m_pReceiver == nullptr) {
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessTableDlg::ReadData - no connection available");
        return false;
    }
    try {
        CWaitCursor wait;
        SetStatus(IDS_NYX_WIRELESS_READING_CONFIG);
        m_shownRow = CTroviListXRow();
        m_confirmedRow = CTroviListXRow();
        CleanTable();
        // The grid's selection moves while the rows go and come; that is no user's choice.
        m_bFilling = true;
        m_troviList.DeleteAll();
        if (IsDlgButtonChecked(IDC_NYX_WIRELESS_SHOW_HEARD) == BST_CHECKED) {
            SetStatus(IDS_NYX_WIRELESS_READING_HEARD);
            for (int position = 0; position < kHeardPositions; ++position) {
                m_pUnknownEntry.Release();
                com::ThrowIfFailed(m_pReceiver->GetUnknownTableEntry(CComVariant(position), &m_pUnknownEntry));
                if (m_pUnknownEntry == nullptr)
                    continue;
                if (!HoldsDevice(*m_pUnknownEntry))
                    break;
                AddValueToList(m_pUnknownEntry);
            }
        }
        if (IsDlgButtonChecked(IDC_NYX_WIRELESS_SHOW_KNOWN) == BST_CHECKED) {
            SetStatus(IDS_NYX_WIRELESS_READING_KNOWN);
            com::ThrowIfFailed(m_pReceiver->ReadKnownDeviceTable(&m_pKnownSet));
            for (int index = 0; m_pKnownSet != nullptr && index < kKnownIndexes; ++index) {
                CComPtr<INYXWirelessKnownDeviceEntry> entry;
                com::ThrowIfFailed(m_pKnownSet->GetEntry(CComVariant(index), &entry));
                if (entry == nullptr || !HoldsDevice(*entry))
                    break;
                AddValueToList(entry);
            }
        }
        m_bFilling = false;
        return true;
    } catch (...) {
        m_bFilling = false;
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessTableDlg::ReadData - unknown exception caught");
        return false;
    }
}

template <class Entry> void NYXWirelessTableDlg::ReadHeardFields(Entry& entry, DeviceRow& device) {
    CComVariant status, received, id, deviceType, sendCycle;
    CComBSTR name, address;
    com::ThrowIfFailed(entry.get_Status(&status));
    com::ThrowIfFailed(entry.get_LastReceivedTime(&received));
    com::ThrowIfFailed(entry.get_EntryName(&name));
    com::ThrowIfFailed(entry.get_ID(&id));
    com::ThrowIfFailed(entry.get_DeviceType(&deviceType));
    com::ThrowIfFailed(entry.get_Address(&address));
    com::ThrowIfFailed(entry.get_SendCycle(&sendCycle));
    device.id = CVARDOComValues::Number(id, VT_UI2);
    device.name = CVARDOComValues::Text(name);
    device.address = CVARDOComValues::Text(address);
    device.deviceType = CVARDOComValues::Number(deviceType);
    device.status = CVARDOComValues::Number(status);
    device.sendCycle = CVARDOComValues::Number(sendCycle);
    device.lastReceived = CVARDOComValues::Number(received);
}

BOOL NYXWirelessTableDlg::AddValueToList(INYXWirelessKnownDeviceEntry* entry) {
    return vardo::Guarded("NYXWirelessTableDlg::AddValueToList", FALSE, [&]() -> BOOL {
        DeviceRow device;
        device.known = true;
        CComVariant protocol, saveCycle, measureCycle, eventId;
        CComBSTR key;
        com::ThrowIfFailed(entry->get_EncryptionKey(&key));
        com::ThrowIfFailed(entry->get_protocol(&protocol));
        device.protocol = CVARDOComValues::Number(protocol);
        if (!IsProtocolListed(device.protocol))
            return TRUE;
        for (int position = 0; position < 4; ++position) {
            CComVariant offset, factor;
            com::ThrowIfFailed(entry->GetOffsetAt(CComVariant(position), &offset));
            com::ThrowIfFailed(entry->GetFactorAt(CComVariant(position), &factor));
            device.scaling.offsets[static_cast<std::size_t>(position)] =
                static_cast<std::int16_t>(CVARDOComValues::Number(offset));
            device.scaling.factors[static_cast<std::size_t>(position)] =
                static_cast<std::int16_t>(CVARDOComValues::Number(factor));
        }
        ReadHeardFields(*entry, device);
        com::ThrowIfFailed(entry->get_SaveCycle(&saveCycle));
        com::ThrowIfFailed(entry->get_MeasureCycle(&measureCycle));
        com::ThrowIfFailed(entry->get_EventID(&eventId));
        device.key = CVARDOComValues::Text(key);
        device.saveCycle = CVARDOComValues::Number(saveCycle);
        device.measureCycle = CVARDOComValues::Number(measureCycle);
        device.eventId = CVARDOComValues::Number(eventId);
        AddDeviceRow(device);
        return TRUE;
    });
}

BOOL NYXWirelessTableDlg::AddValueToList(INYXWirelessUnknownDeviceEntry* entry) {
    return vardo::Guarded("NYXWirelessTableDlg::AddValueToList", FALSE, [&]() -> BOOL {
        DeviceRow device;
        CComVariant protocol;
        com::ThrowIfFailed(entry->get_protocol(&protocol));
        device.protocol = CVARDOComValues::Number(protocol);
        if (!IsProtocolListed(device.protocol))
            return TRUE;
        ReadHeardFields(*entry, device);
        AddDeviceRow(device);
        return TRUE;
    });
}

void NYXWirelessTableDlg::AddDeviceRow(const DeviceRow& device) {
    CTroviListXRow row = CTroviListXRow::AppendTo(m_troviList);
    if (!row.IsValid())
        return;
    CString rowId;
    rowId.Format("%ld", ++m_nextRowId);
    row.SetRowId(rowId);
    m_scaling[rowId] = device.scaling;
    const CString protocolText = ProtocolText(device.protocol);
    const UINT keyText = KeyTextOf(device.protocol, device.known, !device.key.IsEmpty());
    SetStatusCell(row, device.status);
    row.SetValue(kColId, CComVariant(static_cast<int>(device.id)));
    row.SetValue(kColName, CComVariant(static_cast<LPCSTR>(device.name)));
    row.SetValue(kColAddress, CComVariant(static_cast<LPCSTR>(device.address)));
    row.SetValue(kColProtocol, CComVariant(static_cast<LPCSTR>(protocolText)));
    row.SetValue(kColDeviceType, CComVariant(static_cast<short>(device.deviceType)));
    row.SetValue(kColStatusByte, CComVariant(static_cast<int>(device.status)));
    row.SetValue(kColKeyText, CComVariant(keyText != 0 ? static_cast<LPCSTR>(vardo::LoadText(keyText)) : ""));
    row.SetValue(kColSendCycle, CComVariant(static_cast<LPCSTR>(SendCycleText(device.sendCycle))));
    row.SetValue(kColLastReceived, DeviceDate(device.lastReceived));
    row.SetValue(kColOrigin, CComVariant(static_cast<short>(device.known ? 1 : 0)));
    if (!device.known)
        return;
    row.SetValue(kColSaveCycle, CComVariant(static_cast<int>(device.saveCycle)));
    row.SetValue(kColKey, CComVariant(static_cast<LPCSTR>(device.key)));
    row.SetValue(kColMeasureCycle, CComVariant(static_cast<int>(device.measureCycle)));
    row.SetValue(kColEventId, CComVariant(static_cast<int>(device.eventId)));
}

void NYXWirelessTableDlg::SetStatusCell(CTroviListXRow& row, long status) {
    const StateLook& look = kStateLooks[static_cast<std::size_t>(status & kStateBits)];
    row.SetBkColor(kColState, look.colour);
    row.SetValue(kColState, CComVariant(look.text));
}

const NYXWirelessTableDlg::DataByteScaling* NYXWirelessTableDlg::ScalingOf(long row) {
    CTroviListXRow shown(m_troviList.GetRow(row));
    if (!shown.IsValid())
        return nullptr;
    const auto found = m_scaling.find(shown.GetRowId());
    return found != m_scaling.end() ? &found->second : nullptr;
}

void NYXWirelessTableDlg::EnableSaveCycle(bool on) {
    for (UINT id : {IDC_NYX_WIRELESS_SAVE_CYCLE, IDC_NYX_WIRELESS_SAVE_MINUTES, IDC_NYX_WIRELESS_SAVE_SECONDS})
        GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

void NYXWirelessTableDlg::EnableMeasureCycle(bool on) {
    for (UINT id :
         {IDC_NYX_WIRELESS_MEASURE_CYCLE, IDC_NYX_WIRELESS_MEASURE_MINUTES, IDC_NYX_WIRELESS_MEASURE_SECONDS})
        GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

void NYXWirelessTableDlg::ShowEntryDetails(long row) {
    m_shownRow = CTroviListXRow(m_troviList.GetRow(row));
    if (row < 0 || !m_shownRow.IsValid())
        return;
    for (const auto& [control, column] :
         {std::pair{IDC_NYX_WIRELESS_ENTRY_ID, kColId}, std::pair{IDC_NYX_WIRELESS_ENTRY_NAME, kColName},
          std::pair{IDC_NYX_WIRELESS_ADDRESS, kColAddress}, std::pair{IDC_NYX_WIRELESS_STATE_TEXT, kColState},
          std::pair{IDC_NYX_WIRELESS_SEND_CYCLE, kColSendCycle},
          std::pair{IDC_NYX_WIRELESS_LAST_RECEIVED, kColLastReceived}})
        SetDlgItemText(control, m_shownRow.GetValue(column));
    // A cycle shows in minutes unless it is no whole number of them.
    const auto showCycle = [this](long column, UINT edit, UINT minutes, UINT seconds) {
        const long value = std::atol(m_shownRow.GetValue(column));
        const bool inSeconds = value != 0 && value % 60 != 0;
        CheckDlgButton(seconds, inSeconds ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(minutes, inSeconds ? BST_UNCHECKED : BST_CHECKED);
        SetDlgItemInt(edit, static_cast<UINT>(inSeconds ? value : value / 60), FALSE);
    };
    showCycle(kColSaveCycle, IDC_NYX_WIRELESS_SAVE_CYCLE, IDC_NYX_WIRELESS_SAVE_MINUTES,
              IDC_NYX_WIRELESS_SAVE_SECONDS);
    showCycle(kColMeasureCycle, IDC_NYX_WIRELESS_MEASURE_CYCLE, IDC_NYX_WIRELESS_MEASURE_MINUTES,
              IDC_NYX_WIRELESS_MEASURE_SECONDS);
    const long status = std::atol(m_shownRow.GetValue(kColStatusByte));
    const long state = status & kStateBits;
    CheckDlgButton(IDC_NYX_WIRELESS_STORE_IN_FLASH, state == 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_NYX_WIRELESS_ACTIVATE, state == 1 || state == 2 ? BST_CHECKED : BST_UNCHECKED);
    EnableSaveCycle(state == 2);
    EnableMeasureCycle(state == 1 || state == 2);
    CheckDlgButton(IDC_NYX_WIRELESS_CREATE_NVS, (status & kCreateNVsBit) != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void NYXWirelessTableDlg::OnBnClickedActivate() {
    if (IsDlgButtonChecked(IDC_NYX_WIRELESS_ACTIVATE) == BST_CHECKED) {
        EnableMeasureCycle(true);
        return;
    }
    EnableSaveCycle(false);
    EnableMeasureCycle(false);
    for (UINT id : {IDC_NYX_WIRELESS_STORE_IN_FLASH, IDC_NYX_WIRELESS_ACTIVATE, IDC_NYX_WIRELESS_CREATE_NVS})
        CheckDlgButton(id, BST_UNCHECKED);
}

void NYXWirelessTableDlg::OnBnClickedStoreInFlash() {
    const bool on = IsDlgButtonChecked(IDC_NYX_WIRELESS_STORE_IN_FLASH) == BST_CHECKED;
    if (on)
        CheckDlgButton(IDC_NYX_WIRELESS_ACTIVATE, BST_CHECKED);
    EnableSaveCycle(on);
}

void NYXWirelessTableDlg::OnBnClickedCreateNVs() {
    if (IsDlgButtonChecked(IDC_NYX_WIRELESS_CREATE_NVS) == BST_CHECKED) {
        CheckDlgButton(IDC_NYX_WIRELESS_ACTIVATE, BST_CHECKED);
        EnableMeasureCycle(true);
    } else if (IsDlgButtonChecked(IDC_NYX_WIRELESS_ACTIVATE) != BST_CHECKED) {
        EnableMeasureCycle(false);
    }
}

bool NYXWirelessTableDlg::StoreEntryDetails() {
    if (!m_shownRow.IsValid())
        return false;
    bool changed = false;
    const auto replace = [&](long column, long value) {
        if (std::atol(m_shownRow.GetValue(column)) == value)
            return;
        m_shownRow.SetValue(column, CComVariant(static_cast<int>(value)));
        changed = true;
    };
    CString name;
    GetDlgItemText(IDC_NYX_WIRELESS_ENTRY_NAME, name);
    if (name != m_shownRow.GetValue(kColName)) {
        m_shownRow.SetValue(kColName, CComVariant(static_cast<LPCSTR>(name)));
        changed = true;
    }
    const auto cycle = [this](UINT edit, UINT minutes) {
        const auto value = static_cast<std::uint16_t>(GetDlgItemInt(edit, nullptr, FALSE));
        return static_cast<long>(IsDlgButtonChecked(minutes) == BST_CHECKED ? value * 60 : value);
    };
    replace(kColSaveCycle, cycle(IDC_NYX_WIRELESS_SAVE_CYCLE, IDC_NYX_WIRELESS_SAVE_MINUTES));
    replace(kColMeasureCycle, cycle(IDC_NYX_WIRELESS_MEASURE_CYCLE, IDC_NYX_WIRELESS_MEASURE_MINUTES));
    long status = 0;
    if (IsDlgButtonChecked(IDC_NYX_WIRELESS_ACTIVATE) == BST_CHECKED)
        status = kStateActive;
    if (IsDlgButtonChecked(IDC_NYX_WIRELESS_STORE_IN_FLASH) == BST_CHECKED)
        status = kStateInFlash;
    if (IsDlgButtonChecked(IDC_NYX_WIRELESS_CREATE_NVS) == BST_CHECKED)
        status |= kCreateNVsBit;
    status |= std::atol(m_shownRow.GetValue(kColStatusByte)) & kKeptStatusBits;
    replace(kColStatusByte, status);
    SetStatusCell(m_shownRow, status);
    return changed;
}

bool NYXWirelessTableDlg::CheckEntry(const CTroviListXRow& row) {
    return IsActiveState(std::atol(row.GetValue(kColStatusByte))) && row.GetValue(kColName).IsEmpty();
}

void NYXWirelessTableDlg::SetRowColor(CTroviListXRow& row, int mode) {
    const long colour = mode == kUnnamedActiveRow ? Color_CORAL : Color_LEMONCHIFFON;
    for (long column = 0; column <= kLastPaintedColumn; ++column)
        if (column != kColState)
            row.SetBkColor(column, colour);
}

bool NYXWirelessTableDlg::IsShownRowConfirmed() const {
    return m_shownRow.IsValid() && m_confirmedRow.IsValid() && m_shownRow.GetRowId() == m_confirmedRow.GetRowId();
}

void NYXWirelessTableDlg::StoreShownRow() {
    if (StoreEntryDetails())
        SetRowColor(m_shownRow, kEditedRow);
    if (CheckEntry(m_shownRow))
        SetRowColor(m_shownRow, kUnnamedActiveRow);
}

bool NYXWirelessTableDlg::IsRowSelected(long row) {
    CComVariant selected;
    VARIANT rows = m_troviList.GetSelectedRows();
    selected.Attach(&rows);
    if (selected.vt != (VT_ARRAY | VT_I4) || selected.parray == nullptr)
        return false;
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(selected.parray, 1, &lower);
    SafeArrayGetUBound(selected.parray, 1, &upper);
    for (LONG i = lower; i <= upper; ++i) {
        LONG value = -1;
        if (SUCCEEDED(SafeArrayGetElement(selected.parray, &i, &value)) && value == row)
            return true;
    }
    return false;
}

// The grid reports every row whose selection changes, the newly selected one first: only that
// report stores the panel into the row it showed and shows the new row.
void NYXWirelessTableDlg::OnSelectionChanged(LONG row, BOOL* /*result*/) {
    vardo::Guarded("NYXWirelessTableDlg::OnSelectionChanged", [&] {
        if (m_bFilling || !IsRowSelected(row) || (m_shownRow.IsValid() && m_shownRow.GetPosition() == row))
            return;
        if (IsShownRowConfirmed())
            StoreShownRow();
        ShowEntryDetails(row);
        m_confirmedRow = m_shownRow;
    });
}

void NYXWirelessTableDlg::OnItemRightClick(LONG row, LONG /*column*/, LONG /*x*/, LONG /*y*/, BOOL* /*result*/) {
    m_shownRow = CTroviListXRow(m_troviList.GetRow(row));
    m_confirmedRow = m_shownRow;
    if (row == -1)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_NYX_WIRELESS_TABLE_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void NYXWirelessTableDlg::OnChangeEntry() {
    if (!m_shownRow.IsValid())
        return;
    NYXWirelessReceiverChangeKey entryDlg;
    entryDlg.SetRow(m_shownRow, &m_scaling[m_shownRow.GetRowId()]);
    entryDlg.DoModal();
}

void NYXWirelessTableDlg::OnDeleteEntry() {
    vardo::Guarded("NYXWirelessTableDlg::OnDeleteEntry", [&] {
        if (!m_shownRow.IsValid())
            return;
        if (m_pKnownSet == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessTableDlg::OnDeleteEntry - no known-device table read");
            return;
        }
        com::ThrowIfFailed(m_pKnownSet->DeleteEntry(CComVariant(static_cast<int>(std::atol(m_shownRow.GetValue(kColId))))));
        m_scaling.erase(m_shownRow.GetRowId());
        const long position = m_shownRow.GetPosition();
        m_shownRow = CTroviListXRow();
        m_confirmedRow = CTroviListXRow();
        m_troviList.DeleteRow(position);
    });
}

void NYXWirelessTableDlg::OnDestroy() {
    CleanTable();
    CDialog::OnDestroy();
}

void NYXWirelessTableDlg::OnBnClickedBtnWrite() {
    const CString question = vardo::LoadText(IDS_NYX_WIRELESS_WRITE_QUESTION);
    const CString caption = vardo::LoadText(IDS_NYX_WIRELESS_RESET_QUESTION);
    if (::MessageBox(m_hWnd, question, caption, MB_OKCANCEL) != IDOK)
        return;
    CWaitCursor wait;
    SetStatus(IDS_NYX_WIRELESS_WRITING_CONFIG);
    SetStatus(IDS_NYX_WIRELESS_WRITING_KNOWN);
    // The shown row's edits count as well, not only those of rows the selection has left.
    if (IsShownRowConfirmed())
        StoreShownRow();
    SetStatus(SetConfigData() ? IDS_NYX_WIRELESS_WRITTEN : IDS_NYX_WIRELESS_WRITE_FAILED);
}

void NYXWirelessTableDlg::FillEntry(INYXWirelessKnownDeviceEntry* entry, const CTroviListXRow& row) {
    const auto number = [&row](long column) { return CComVariant(static_cast<int>(std::atol(row.GetValue(column)))); };
    const auto text = [&row](long column) { return CComBSTR(static_cast<LPCSTR>(row.GetValue(column))); };
    com::ThrowIfFailed(entry->put_ID(number(kColId)));
    com::ThrowIfFailed(entry->put_protocol(CComVariant(static_cast<int>(ProtocolCode(row.GetValue(kColProtocol))))));
    com::ThrowIfFailed(entry->put_Address(text(kColAddress)));
    com::ThrowIfFailed(entry->put_EntryName(text(kColName)));
    com::ThrowIfFailed(entry->put_DeviceType(number(kColDeviceType)));
    com::ThrowIfFailed(entry->put_Status(number(kColStatusByte)));
    com::ThrowIfFailed(entry->put_EncryptionKey(text(kColKey)));
    com::ThrowIfFailed(entry->put_SendCycle(CComVariant(0)));
    com::ThrowIfFailed(entry->put_LastSavedTime(CComVariant(0)));
    com::ThrowIfFailed(entry->put_LastMeasureTime(CComVariant(0)));
    com::ThrowIfFailed(entry->put_SaveCycle(number(kColSaveCycle)));
    com::ThrowIfFailed(entry->put_MeasureCycle(number(kColMeasureCycle)));
    const DataByteScaling& scaling = m_scaling[row.GetRowId()];
    for (int position = 0; position < 4; ++position) {
        const auto at = static_cast<std::size_t>(position);
        com::ThrowIfFailed(entry->PutOffsetAt(CComVariant(position), CComVariant(scaling.offsets[at])));
        com::ThrowIfFailed(entry->PutFactorAt(CComVariant(position), CComVariant(scaling.factors[at])));
    }
    com::ThrowIfFailed(entry->put_EventID(number(kColEventId)));
}

bool NYXWirelessTableDlg::SetConfigData() {
    return vardo::Guarded("NYXWirelessTableDlg::SetConfigData", false, [&]() -> bool {
        if (m_pKnownSet == nullptr || m_pReceiver == nullptr)
            throw std::runtime_error("no known-device table held");
        for (long index = 0; index < kMostWrittenRows; ++index) {
            CTroviListXRow row(m_troviList.GetRow(index));
            if (!row.IsValid())
                break;
            if (!IsActiveState(std::atol(row.GetValue(kColStatusByte))) && std::atol(row.GetValue(kColOrigin)) != 1)
                continue;
            CComPtr<INYXWirelessKnownDeviceEntry> entry;
            com::ThrowIfFailed(entry.CoCreateInstance(CLSID_NYXWirelessKnownDeviceEntry, nullptr, CLSCTX_ALL));
            FillEntry(entry, row);
            const HRESULT updated = m_pKnownSet->UpdateEntry(entry);
            com::ThrowIfFailed(updated);
            // The set takes over the reference it is given.
            if (updated != S_OK)
                com::ThrowIfFailed(m_pKnownSet->AddEntry(entry.Detach()));
        }
        // S_FALSE: the device refused a block.
        return com::ThrowIfFailed(m_pReceiver->SendKnownDeviceTable(m_pKnownSet)) == S_OK;
    });
}
