#include "app/ui/dialogs/wireless/NYXWirelessDataDlg.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/controls/CTroviListXRow.h"

#include "afx/COleDateTime.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"
#include "devicecom/typelib/TypeLibrary.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/Log.h"

#include <stdexcept>

namespace {

constexpr const char* kDataPickerFormat = "dd'.'MM'.'yyyy' 'HH':'mm':'ss";
constexpr long kDataGermanGrid = 7;
constexpr long kDataGermanLocale = 1031;
constexpr long kMostKnownIndexes = 1000;
constexpr long kCountWidth = 50;
constexpr long kDeviceWidth = 200;
constexpr int kEnOceanDataBytes = 4;
constexpr double kDataThousandths = 1000.0;

CComVariant DateValue(const COleDateTime& time) {
    CComVariant date(time.m_dt);
    date.vt = VT_DATE;
    return date;
}

} // namespace

BEGIN_MESSAGE_MAP(NYXWirelessDataDlg, CDialog)
ON_BN_CLICKED(IDC_NYX_WIRELESS_READ_TABLE, OnBnClickedBtnRead)
END_MESSAGE_MAP()

NYXWirelessDataDlg::NYXWirelessDataDlg(IVardoConnection* connection, CWnd* pParent)
    : CDialog(IDD_NYX_WIRELESS_DATA_DLG, pParent), m_pConnection(connection) {}

void NYXWirelessDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_WIRELESS_DATA_GRID, m_troviList);
    DDX_Control(pDX, IDC_NYX_WIRELESS_DATA_FROM, m_from);
    DDX_Control(pDX, IDC_NYX_WIRELESS_DATA_TO, m_to);
}

BOOL NYXWirelessDataDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    vardo::Guarded("NYXWirelessDataDlg::OnInitDialog", [&] {
        m_pConnection.QueryInterface(&m_pReceiver);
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
    });
    return FALSE;
}

void NYXWirelessDataDlg::InitTimeRange() {
    m_from.SetFormat(kDataPickerFormat);
    m_to.SetFormat(kDataPickerFormat);
    m_to.SetTime(COleDateTime::GetCurrentTime());
}

void NYXWirelessDataDlg::OnBnClickedBtnRead() {
    SetDlgItemText(IDC_NYX_WIRELESS_STATUS, vardo::LoadText(IDS_NYX_WIRELESS_READING_DATA));
    m_troviList.DeleteAll();
    for (long column = 0; column <= m_deviceColumns && m_troviList.GetColumnCount() > 0; ++column)
        m_troviList.DeleteColumn(0);
    SetDlgItemText(IDC_NYX_WIRELESS_STATUS,
                   vardo::LoadText(UpdateValues() ? IDS_NYX_WIRELESS_DATA_READ : IDS_NYX_WIRELESS_DATA_NOT_READ));
}

// A listing that fails is reported as such; the rows read so far stay.
bool NYXWirelessDataDlg::UpdateValues() {
    try {
        CWaitCursor wait;
        InitTimeRange();
        COleDateTime from, to;
        m_from.GetTime(from);
        m_to.GetTime(to);
        if (m_pKnownSet == nullptr && m_pReceiver != nullptr)
            com::ThrowIfFailed(m_pReceiver->ReadKnownDeviceTable(&m_pKnownSet));
        if (m_pKnownSet == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessDataDlg::UpdateValues - cannot read known device table");
            return false;
        }
        CComPtr<IDataSet> data;
        if (FAILED(data.CoCreateInstance(CLSID_DataSet, nullptr, CLSCTX_ALL))) {
            zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessReceiverDlg::ReadFlash Error");
            return false;
        }
        data.Release();
        com::ThrowIfFailed(m_pConnection->ReadFlashRange(DateValue(from), DateValue(to),
                                                         CComVariant(static_cast<BYTE>(0)), &data));
        if (data == nullptr)
            throw std::runtime_error("no data set read");
        BuildColumns(m_pKnownSet);
        return AddValuesToList(data);
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessDataDlg::UpdateValues- unknown exception caught");
        return false;
    }
}

bool NYXWirelessDataDlg::BuildColumns(INYXWirelessKnownDeviceSet* set) {
    m_columnOf.fill(-1);
    const auto insert = [this](const CString& header, long position, long width, long type) {
        if (IDispatch* added = m_troviList.InsertColumn(header, position, width, DataType_BStr, type))
            added->Release();
    };
    const CString countHeader = vardo::LoadText(IDS_NYX_WIRELESS_COUNT);
    for (long index = 0; set != nullptr && index < kMostKnownIndexes; ++index) {
        CComPtr<INYXWirelessKnownDeviceEntry> entry;
        com::ThrowIfFailed(set->GetEntry(CComVariant(static_cast<int>(index)), &entry));
        if (entry == nullptr) {
            m_deviceColumns = index;
            insert(countHeader, 0, kCountWidth, ColumnType_Readonly);
            return true;
        }
        CComBSTR name;
        CComVariant id, flashId;
        com::ThrowIfFailed(entry->get_EntryName(&name));
        com::ThrowIfFailed(entry->get_ID(&id));
        com::ThrowIfFailed(entry->get_FlashID(&flashId));
        CString header;
        header.Format("%s (ID %i)", CVARDOComValues::Text(name).GetString(),
                      static_cast<int>(CVARDOComValues::Number(id, VT_UI2)));
        insert(header, index, kDeviceWidth, ColumnType_Readonly);
        const long slot = CVARDOComValues::Number(flashId, VT_UI2) - kFirstFlashId;
        if (slot >= 0 && slot < static_cast<long>(kFlashIds))
            m_columnOf[static_cast<std::size_t>(slot)] = index;
    }
    insert(countHeader, 0, kCountWidth, ColumnType_Sort | ColumnType_Readonly);
    return false;
}

bool NYXWirelessDataDlg::EnOceanText(IData* record, long flashId, const CString& date, CString& text) {
    CComPtr<INYXEnOceanDataCollection> telegram;
    com::ThrowIfFailed(record->GetEnOceanData(&telegram));
    if (telegram == nullptr) {
        zuk::LogLine(zuk::CMonitor::Info, "NYXWirelessDataDlg::AddValuesToList - no enocean data ptr");
        return false;
    }
    CComPtr<INYXWirelessKnownDeviceEntry> entry;
    com::ThrowIfFailed(m_pKnownSet->GetEntryByFlashID(CComVariant(static_cast<int>(flashId)), &entry));
    if (entry == nullptr) {
        zuk::LogLine(zuk::CMonitor::Info, "NYXWirelessDataDlg::AddValuesToList - no known device data ptr");
        return false;
    }
    text.Format("[%s]", static_cast<LPCSTR>(date));
    for (int position = 0; position < kEnOceanDataBytes; ++position) {
        CComVariant raw, factor, offset;
        com::ThrowIfFailed(telegram->GetRawValueAt(CComVariant(static_cast<short>(position)), &raw));
        com::ThrowIfFailed(entry->GetFactorAt(CComVariant(position), &factor));
        com::ThrowIfFailed(entry->GetOffsetAt(CComVariant(position), &offset));
        const float value = static_cast<float>(CVARDOComValues::Number(raw, VT_UI1)) *
                                static_cast<float>(static_cast<std::int16_t>(CVARDOComValues::Number(factor))) /
                                static_cast<float>(kDataThousandths) +
                            static_cast<float>(static_cast<std::int16_t>(CVARDOComValues::Number(offset)));
        CString item;
        item.Format(" [%f]", static_cast<double>(value));
        text += item;
    }
    return true;
}

CString NYXWirelessDataDlg::WirelessMbusText(IData* record, const CString& date) {
    CString text;
    text.Format("[%s]  ", static_cast<LPCSTR>(date));
    CComPtr<INYXWirelessMbusDataCollection> telegram;
    com::ThrowIfFailed(record->GetWMbusData(&telegram));
    for (int position = 0; telegram != nullptr; ++position) {
        CComVariant value, unitCode, found;
        CComBSTR unit, type;
        com::ThrowIfFailed(telegram->GetDataAt(CComVariant(position), &value, &unit, &unitCode, &type, &found));
        if (CVARDOComValues::Number(found) == 0)
            break;
        CString item;
        item.Format(" %.6f [%s]   ", CVARDOComValues::Real(value), CVARDOComValues::Text(unit).GetString());
        text += item;
    }
    return text;
}

// Every flash ID the column map can name is walked, so every column built can get values.
bool NYXWirelessDataDlg::AddValuesToList(IDataSet* data) {
    m_troviList.LockWindowUpdate();
    bool listed = true;
    try {
        COleDateTime to;
        m_to.GetTime(to);
        for (long flashId = kFirstFlashId; listed && flashId < kFirstFlashId + static_cast<long>(kFlashIds); ++flashId) {
            com::ThrowIfFailed(data->Rewind());
            for (long row = 0;; ++row) {
                CComPtr<IData> record;
                com::ThrowIfFailed(data->GetNext(CComVariant(static_cast<int>(flashId)), &record));
                if (record == nullptr)
                    break;
                WorkingTableType type{};
                CComVariant date, id;
                com::ThrowIfFailed(record->get_Type(&type));
                com::ThrowIfFailed(record->get_Date(&date));
                com::ThrowIfFailed(record->get_ID(&id));
                const long slot = CVARDOComValues::Number(id, VT_UI2) - kFirstFlashId;
                if (slot < 0 || slot >= static_cast<long>(kFlashIds) || m_columnOf[static_cast<std::size_t>(slot)] < 0)
                    break;
                const long column = m_columnOf[static_cast<std::size_t>(slot)];
                const double when = CVARDOComValues::Date(date);
                if (when >= to.m_dt)
                    continue;
                const CString dateText = zuk::CDateTime(when).Format(kDataGermanLocale, 0);
                CString text;
                if (type == RUD_ENOCEAN) {
                    listed = EnOceanText(record, slot + kFirstFlashId, dateText, text);
                    if (!listed)
                        break;
                } else if (type == RUD_WMBUS) {
                    text = WirelessMbusText(record, dateText);
                } else {
                    continue;
                }
                AddValueToRow(text, row, column);
            }
        }
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessDataDlg::AddValuesToList - unknown exception caught");
        listed = false;
    }
    m_troviList.UnlockWindowUpdate();
    return listed;
}

void NYXWirelessDataDlg::AddValueToRow(const CString& text, long row, long column) {
    CTroviListXRow target(m_troviList.GetRow(row));
    if (!target.IsValid()) {
        target = CTroviListXRow::AppendTo(m_troviList);
        if (!target.IsValid())
            return;
        CString number;
        number.Format("%ld", row);
        target.SetValue(0, CComVariant(static_cast<LPCSTR>(number)));
    }
    target.SetValue(column + 1, CComVariant(static_cast<LPCSTR>(text)));
}
