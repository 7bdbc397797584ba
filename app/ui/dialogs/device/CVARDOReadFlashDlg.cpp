/*
 * Reads logged records from a card folder or the connected device and exports them to a file. A
 * start goes through DownloadToFile to Download, which picks the work table, builds programs and
 * channels in m_programs from the entries flagged for flash, fetches the records into one data set
 * and decodes them channel by channel. A reader chosen by the record's type adds its values to the
 * channel's holder. ExportAndReport then writes m_programs and empties it. The steps share a
 * ReadOut and must run in this order, because decoding looks up the channels and IDs made before.
 */
#include "app/ui/dialogs/device/CVARDOReadFlashDlg.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/dialogs/BrowseForFolder.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CWinApp.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDODataMultipleValues.h"
#include "app/model/CVARDODataMultipleValuesUnits.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/model/CVARDOIO24StateData.h"
#include "app/model/CVARDOMBusData.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/dialogs/device/CVARDOFlashContinuation.h"
#include "app/ui/dialogs/device/CVARDOFlashRecordValues.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/dialogs/device/CVARDOFlashDataFile.h"
#include "app/ui/framework/CVARDOFileChooser.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CFileUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr const char* kReadFlashSettings = "Settings";
constexpr const char* kReadFlashDirKey = "LastReadFlashDir";
// The fixed first part of a channel ID, used both when a channel is made and when it is looked up.
constexpr const char* kReadFlashDevicePart = "1234";
// The quoted parts are literal characters and HH is the 24-hour form, so five past eleven in the
// evening shows as 23:05:00.
constexpr const char* kReadFlashDateFormat = "dd'.'MM'.'yyyy' 'HH':'mm':'ss";
constexpr DWORD kReadFlashSaveFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST;

void ReadFlashLog(int level, const CString& text) {
    vardo::LogLine(level, CString("CVARDOReadFlashDlg::Download - ") + text);
}

// Entry 17 becomes "1234::17". AddFlashChannel and DecodeEntry both build the ID here, so that the
// lookup finds the channel that was made.
CString ReadFlashChannelId(long id) {
    CString text;
    text.Format("%s::%i", kReadFlashDevicePart, static_cast<int>(id));
    return text;
}

CComVariant ReadFlashIndex(long index) {
    return CComVariant(static_cast<int>(index));
}

// The argument is a copy because ChangeType converts in place. A value that does not convert gives
// 0.0, which callers cannot tell from a real zero.
double ReadFlashDouble(CComVariant value) {
    return SUCCEEDED(value.ChangeType(VT_R8)) ? value.dblVal : 0.0;
}

template <class Collection> long ReadFlashCount(Collection& data) {
    CComVariant count;
    com::ThrowIfFailed(data.get_DataCount(&count));
    return CVARDOComValues::Number(count);
}

// The holder of the channel's kind, made on its first record; null when the channel already
// holds one of another kind.
template <class Holder> Holder* ReadFlashHolder(std::unique_ptr<CVARDOData>& holder) {
    // The cast matters from the second record on: a channel keeps the holder type of its first
    // record.
    if (!holder)
        holder = std::make_unique<Holder>();
    return dynamic_cast<Holder*>(holder.get());
}

template <class Holder, class Payload>
void ReadFlashAdd(std::unique_ptr<CVARDOData>& holder, double date, const Payload& payload) {
    // A record of another kind than the channel's holder is dropped without a message, and the
    // reader still reports success.
    if (Holder* typed = ReadFlashHolder<Holder>(holder))
        typed->AddData(date, payload);
}

// The instruction's interface the kind needs for its units; null after logging why not.
template <class Instruction>
CComPtr<Instruction> ReadFlashInstruction(IWorkingTableEntry& entry, const char* noObject, const char* noInterface) {
    // Two failures are told apart in the log: the entry has no instruction at all, or it has one
    // without the interface asked for. A failing call throws instead.
    CComPtr<IUnknown> object;
    com::ThrowIfFailed(entry.get_Instruction(&object));
    if (!object) {
        ReadFlashLog(zuk::CMonitor::Error, noObject);
        return {};
    }
    CComQIPtr<Instruction> instruction(object);
    if (!instruction)
        ReadFlashLog(zuk::CMonitor::Error, noInterface);
    // Building the CComPtr from the raw pointer adds a reference, so the result stays valid after
    // the local pointer lets go of its own.
    return CComPtr<Instruction>(instruction.p);
}

// What a reader needs for one record. It is built anew for every record, and its record reference
// is good for that round of DecodeEntry's loop; the holder lasts longer, since it gathers the
// values of the whole channel.
struct ReadFlashRecord {
    IWorkingTableEntry& entry;
    IData& record;
    IVardoConnection& connection;
    // Both dates are OLE automation dates, days with the time as a fraction, so a plain comparison
    // orders them.
    double date;
    double start;
    std::unique_ptr<CVARDOData>& holder;
    // The connected device, whose VE24 counters give their units; null for a card folder.
    const CVARDOTroviBox* device;
};

// A record before the start date is skipped with TRUE, because FALSE would end the whole read-out;
// the other readers do the same. If that happens to all of a channel's records, the holder stays
// null and DecodeEntry removes the channel.
BOOL ReadFlashSimple(ReadFlashRecord& in) {
    if (in.date < in.start)
        return TRUE;
    CComVariant value;
    com::ThrowIfFailed(in.record.get_Value(&value));
    ReadFlashAdd<CVARDODataSimple>(in.holder, in.date, ReadFlashDouble(value));
    return TRUE;
}

BOOL ReadFlashMBus(ReadFlashRecord& in) {
    if (in.date < in.start)
        return TRUE;
    std::vector<std::pair<CString, CString>> values;
    CComPtr<IMBusDataCollection> data;
    com::ThrowIfFailed(in.record.GetMBusData(&data));
    for (long index = 0, total = data ? ReadFlashCount(*data) : 0; index < total; ++index) {
        CComVariant value, result;
        CComBSTR unit, kind;
        com::ThrowIfFailed(data->GetMBusDataAt(ReadFlashIndex(index), &value, &unit, &kind, &result));
        // A position reported as failed is just logged; what the call delivered is still added, so
        // later positions do not shift.
        if (!CVARDOVariant().ToBool(result))
            ReadFlashLog(zuk::CMonitor::Info, "Failed to get MBus data at position: " + vardo::DecimalText(index));
        const CString unitText(unit.m_str);
        values.emplace_back(CVARDOFlashRecordValues::MBusValueText(value, unitText), unitText);
    }
    ReadFlashAdd<CVARDOMBusData>(in.holder, in.date, values);
    return TRUE;
}

BOOL ReadFlashLON(ReadFlashRecord& in) {
    if (in.date < in.start)
        return TRUE;
    std::vector<double> values;
    CComPtr<ILONDataCollection> data;
    com::ThrowIfFailed(in.record.GetLONData(&data));
    CComVariant count;
    if (data)
        com::ThrowIfFailed(data->get_DataCount(&count));
    // A count that does not convert to a number is taken as 0, so the record yields an empty list.
    const long total = data && SUCCEEDED(count.ChangeType(VT_I4)) ? count.lVal : 0;
    for (long index = 0; index < total; ++index) {
        CComVariant value, unit, valid;
        com::ThrowIfFailed(data->ValueAt(ReadFlashIndex(index), &value, &unit, &valid));
        values.push_back(ReadFlashDouble(value));
    }
    ReadFlashAdd<CVARDODataMultipleValues>(in.holder, in.date, values);
    return TRUE;
}

// Shared by Modbus RTU and TCP, whose instructions are different interfaces with the same
// get_ValueUnitAt. The instruction is fetched before the date is looked at, so an entry without it
// fails even when its record is too old to count.
template <class Instruction> BOOL ReadFlashModbus(ReadFlashRecord& in, const char* noInterface) {
    CComPtr<Instruction> instruction =
        ReadFlashInstruction<Instruction>(in.entry, "Failed to get unknown modbus instruction", noInterface);
    if (!instruction)
        return FALSE;
    if (in.date < in.start)
        return TRUE;
    std::vector<std::pair<double, CString>> values;
    CComPtr<IModBusDataCollection> data;
    com::ThrowIfFailed(in.record.GetModBusData(&data));
    for (long index = 0, total = data ? ReadFlashCount(*data) : 0; index < total; ++index) {
        CComVariant value, valid;
        com::ThrowIfFailed(data->GetModBusDataAt(ReadFlashIndex(index), &value, &valid));
        // An invalid value is stored as 0 rather than left out, so that the values keep their
        // positions and their units.
        double number = 0;
        if (CVARDOVariant().ToBool(valid))
            number = ReadFlashDouble(value);
        else
            ReadFlashLog(zuk::CMonitor::Error, "Failed to get ModBus data from position: " + vardo::DecimalText(index));
        CComVariant unitCode;
        // The record holds the value and the instruction the unit, and the shared index brings
        // them together.
        com::ThrowIfFailed(instruction->get_ValueUnitAt(ReadFlashIndex(index), &unitCode));
        values.emplace_back(number, CVARDOFlashRecordValues::UnitText(in.connection, unitCode));
    }
    ReadFlashAdd<CVARDODataMultipleValuesUnits>(in.holder, in.date, values);
    return TRUE;
}

BOOL ReadFlashModbusRtu(ReadFlashRecord& in) {
    return ReadFlashModbus<IModBusInstruction>(in, "Failed to get ModBus instruction");
}

BOOL ReadFlashModbusTcp(ReadFlashRecord& in) {
    return ReadFlashModbus<IModbusTCPInstruction>(in, "Failed to get ModBus TCP instruction");
}

// Value, offset, factor and unit share one index: the raw number comes from the record, the rest
// from the instruction. SBusScaledValue combines the first three.
BOOL ReadFlashSBus(ReadFlashRecord& in) {
    CComPtr<ISBusInstruction> instruction = ReadFlashInstruction<ISBusInstruction>(
        in.entry, "Failed to get unknown SBus instruction", "Failed to get SBus instruction");
    if (!instruction)
        return FALSE;
    if (in.date < in.start)
        return TRUE;
    std::vector<std::pair<double, CString>> values;
    CComPtr<ISBusDataCollection> data;
    com::ThrowIfFailed(in.record.GetSBusData(&data));
    for (long index = 0, total = data ? ReadFlashCount(*data) : 0; index < total; ++index) {
        CComVariant raw, offset, factor, unitCode;
        com::ThrowIfFailed(data->get_GetSBusDataAt(ReadFlashIndex(index), &raw));
        com::ThrowIfFailed(instruction->get_m_OffsetAt(ReadFlashIndex(index), &offset));
        com::ThrowIfFailed(instruction->get_m_FactorAt(ReadFlashIndex(index), &factor));
        com::ThrowIfFailed(instruction->get_m_UnitAt(ReadFlashIndex(index), &unitCode));
        values.emplace_back(CVARDOFlashRecordValues::SBusScaledValue(raw, offset, factor),
                            CVARDOFlashRecordValues::UnitText(in.connection, unitCode));
    }
    ReadFlashAdd<CVARDODataMultipleValuesUnits>(in.holder, in.date, values);
    return TRUE;
}

BOOL ReadFlashVE24States(ReadFlashRecord& in) {
    if (in.date < in.start)
        return TRUE;
    ReadFlashAdd<CVARDOIO24StateData>(in.holder, in.date, CVARDOFlashRecordValues::VE24States(in.record));
    return TRUE;
}

BOOL ReadFlashHumidity(ReadFlashRecord& in) {
    if (in.date < in.start)
        return TRUE;
    ReadFlashAdd<CVARDODataMultipleValuesUnits>(in.holder, in.date, CVARDOFlashRecordValues::HumidityValues(in.record));
    return TRUE;
}

BOOL ReadFlashCLBus(ReadFlashRecord& in) {
    // The instruction is fetched just to make sure that the entry has one; the units come with the
    // logged registers.
    if (!ReadFlashInstruction<ICLBusInstruction>(in.entry, "Failed to get unknown CLBus instruction",
                                                 "Failed to get CLBus instruction"))
        return FALSE;
    if (in.date < in.start)
        return TRUE;
    // The record hands over a CL-Bus instruction object that holds the logged registers.
    CComPtr<ICLBusInstruction> data;
    com::ThrowIfFailed(in.record.GetCLBusData(&data));
    // Unlike a missing collection in the M-Bus reader, which stores an empty list, a missing
    // object adds nothing for this date.
    if (!data)
        return TRUE;
    CComVariant count;
    com::ThrowIfFailed(data->get_LogDataCnt(&count));
    const long total = CVARDOComValues::Number(count);
    std::vector<std::pair<double, CString>> values;
    for (long index = 0; index < total; ++index) {
        CComVariant reg, value, unit, time;
        com::ThrowIfFailed(data->GetLogData(ReadFlashIndex(index), &reg, &value, &unit, &time));
        const CString unitText = SUCCEEDED(unit.ChangeType(VT_BSTR)) ? CString(unit.bstrVal) : CString();
        // A register value is taken when it is a double already; another variant type gives 0.0
        // instead of being converted.
        values.emplace_back(value.vt == VT_R8 ? value.dblVal : 0.0, unitText);
    }
    ReadFlashAdd<CVARDODataMultipleValuesUnits>(in.holder, in.date, values);
    return TRUE;
}

BOOL ReadFlashField(ReadFlashRecord& in) {
    if (!ReadFlashInstruction<IFieldInstruction>(in.entry, "Failed to get unknown field instruction",
                                                 "Failed to get field instruction"))
        return FALSE;
    if (in.date < in.start)
        return TRUE;
    std::vector<double> values;
    CComPtr<IFieldDataCollection> data;
    com::ThrowIfFailed(in.record.GetFieldData(&data));
    for (long index = 0, total = data ? ReadFlashCount(*data) : 0; index < total; ++index) {
        CComVariant value, valid;
        com::ThrowIfFailed(data->get_ValueAt(ReadFlashIndex(index), &value, &valid));
        // As with Modbus, an invalid value counts as 0.0 to hold its place in the list.
        if (CVARDOVariant().ToBool(valid)) {
            values.push_back(ReadFlashDouble(value));
        } else {
            ReadFlashLog(zuk::CMonitor::Error, "Failed to get field data from position: " + vardo::DecimalText(index));
            values.push_back(0.0);
        }
    }
    ReadFlashAdd<CVARDODataMultipleValues>(in.holder, in.date, values);
    return TRUE;
}

BOOL ReadFlashPid(ReadFlashRecord& in) {
    if (!ReadFlashInstruction<INYX_PIDControllerInstruction>(in.entry, "Failed to get PID instruction",
                                                             "Failed to get PID instruction"))
        return FALSE;
    if (in.date < in.start)
        return TRUE;
    CComPtr<INYX_PIDDataCollection> data;
    com::ThrowIfFailed(in.record.GetPidData(&data));
    if (!data)
        return TRUE;
    // Of the collection, the value at position 0 is kept, which makes the channel a plain series
    // of single numbers.
    CComVariant value;
    com::ThrowIfFailed(data->get_ValueAt(CComVariant(0, VT_INT), &value));
    ReadFlashAdd<CVARDODataSimple>(in.holder, in.date, ReadFlashDouble(value));
    return TRUE;
}

// The unit of the connected device's VE24 counter `index`; empty where there is none.
CString ReadFlashCounterUnit(const CVARDOTroviBox* device, long index) {
    // Every link may be missing, so each step passes null on and the unit ends up empty. The
    // counter is looked up by its index written as text, 3 as "3".
    const CVARDOCalibrationCollection* calibration = device != nullptr ? device->GetCalibrationCollection() : nullptr;
    const CVARDOIO24CounterCollection* counters =
        calibration != nullptr ? calibration->GetVE24CounterCollection() : nullptr;
    const CVARDOIO24Counter* counter =
        counters != nullptr ? counters->GetVE24CounterWitIndex(vardo::DecimalText(index)) : nullptr;
    return counter != nullptr ? counter->GetUnit() : CString();
}

BOOL ReadFlashVE24Counters(ReadFlashRecord& in) {
    if (!ReadFlashInstruction<IIO24CounterInstruction>(in.entry, "Failed to get unknown ve24 instruction",
                                                       "Failed to get ve24 counter instruction"))
        return FALSE;
    if (in.date < in.start)
        return TRUE;
    std::vector<std::pair<double, CString>> values;
    CComPtr<IIO24CounterDataCollection> data;
    com::ThrowIfFailed(in.record.GetVE24CounterDataCollection(&data));
    if (data) {
        CComVariant list, listed;
        com::ThrowIfFailed(data->GetChannelList(&list, &listed));
        zuk::CIntArray active;
        // The tests depend on their order: list.parray is read after the VT_ARRAY flag has shown
        // that the variant holds an array. FALSE here ends the whole read-out, not just this
        // record.
        if (!CVARDOVariant().ToBool(listed) || (list.vt & VT_ARRAY) == 0 ||
            !zuk::CVariantUtilities::CIntArrayFromSafeArray(active, list.parray)) {
            ReadFlashLog(zuk::CMonitor::Error, "Failed to get ve24 counter channel list");
            return FALSE;
        }
        for (long index = 0; index < static_cast<long>(active.GetSize()); ++index) {
            // The list has one flag per counter, and its position is the counter's index. With
            // flags 0, 1, 1 the result has two values, those of counters 1 and 2, so a value's
            // place is not its counter's index.
            if (active[index] != 1)
                continue;
            CComVariant value;
            com::ThrowIfFailed(data->get_Value(ReadFlashIndex(index), &value));
            values.emplace_back(ReadFlashDouble(value), ReadFlashCounterUnit(in.device, index));
        }
    }
    ReadFlashAdd<CVARDODataMultipleValuesUnits>(in.holder, in.date, values);
    return TRUE;
}

// The reader of each kind of logged entry; a kind not listed holds one value per record.
const struct {
    int type;
    BOOL (*read)(ReadFlashRecord&);
} kReadFlashReaders[] = {{10, ReadFlashMBus},        {11, ReadFlashModbusRtu},    {12, ReadFlashModbusTcp},
                         {13, ReadFlashSBus},        {14, ReadFlashCLBus},        {20, ReadFlashField},
                         {28, ReadFlashLON},         {57, ReadFlashHumidity},     {59, ReadFlashPid},
                         {196, ReadFlashVE24States}, {199, ReadFlashVE24Counters}};

// The type is asked of the record, not of the table entry. A FALSE from a reader goes up through
// DecodeEntry and makes the whole download fail.
BOOL ReadFlashDecode(ReadFlashRecord& in) {
    WorkingTableType type{};
    com::ThrowIfFailed(in.record.get_Type(&type));
    for (const auto& reader : kReadFlashReaders)
        if (reader.type == static_cast<int>(type))
            return reader.read(in);
    return ReadFlashSimple(in);
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOReadFlashDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_READFLASH_SOURCE, OnCheckDirectRead)
ON_EN_CHANGE(IDC_VARDO_READFLASH_DIRECTORY, OnEditChangeDirectory)
ON_BN_CLICKED(IDC_VARDO_READFLASH_BROWSE, OnButtonDirSelect)
ON_NOTIFY(DTN_CLOSEUP, IDC_VARDO_READFLASH_START_DATE, OnCloseUpStartDate)
ON_BN_CLICKED(IDC_VARDO_READFLASH_READ_ALL, OnCheckReadAll)
ON_BN_CLICKED(IDC_VARDO_READFLASH_DISCONNECT, OnCheckDisconnect)
ON_BN_CLICKED(IDC_VARDO_READFLASH_DOWNLOAD, OnButtonStart)
ON_CBN_SELCHANGE(IDC_VARDO_READFLASH_SEPARATOR, OnSelChangeSeparator)
ON_BN_CLICKED(IDC_VARDO_READFLASH_COMMA, OnRadioComma)
ON_BN_CLICKED(IDC_VARDO_READFLASH_POINT, OnRadioPoint)
ON_BN_CLICKED(IDC_VARDO_READFLASH_ID, OnCheckId)
ON_BN_CLICKED(IDC_VARDO_READFLASH_UNIT, OnCheckUnit)
ON_BN_CLICKED(IDC_VARDO_READFLASH_NAME, OnCheckName)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOReadFlashDlg::CVARDOReadFlashDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_READ_FLASH_DLG, pParent) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_startTime = COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    // The table size has to be set while the map is still empty.
    m_programs.InitHashTable(17);
}

CVARDOReadFlashDlg::~CVARDOReadFlashDlg() {
    // Covers programs left over when the window's own clean-up did not run; after that clean-up
    // the map is empty and nothing is deleted twice.
    RemoveAllPrograms();
}

void CVARDOReadFlashDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_VARDO_READFLASH_READ_ALL, m_nReadAll);
    // DDX_Radio stores the position within the group, so 0 stands for comma and 1 for point; this
    // is why the member named after the point goes with the comma button.
    DDX_Radio(pDX, IDC_VARDO_READFLASH_COMMA, m_nDecimalPoint);
    DDX_Check(pDX, IDC_VARDO_READFLASH_ID, m_nExportId);
    DDX_Check(pDX, IDC_VARDO_READFLASH_NAME, m_nExportName);
    DDX_Check(pDX, IDC_VARDO_READFLASH_UNIT, m_nExportUnit);
    DDX_Text(pDX, IDC_VARDO_READFLASH_DIRECTORY, m_strDirectory);
    DDX_CBString(pDX, IDC_VARDO_READFLASH_SEPARATOR, m_strSeparator);
    DDX_CBString(pDX, IDC_VARDO_READFLASH_PRECISION, m_strPrecision);
    DDX_DateTimeCtrl(pDX, IDC_VARDO_READFLASH_START_DATE, m_startTime);
}

BOOL CVARDOReadFlashDlg::IsChecked(int id) {
    return IsDlgButtonChecked(id) == BST_CHECKED ? TRUE : FALSE;
}

void CVARDOReadFlashDlg::SetChecked(int id, BOOL checked) {
    CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CVARDOReadFlashDlg::EnableDownload(BOOL enable) {
    if (CWnd* download = GetDlgItem(IDC_VARDO_READFLASH_DOWNLOAD))
        download->EnableWindow(enable);
}

BOOL CVARDOReadFlashDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOReadFlashDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        // The list's order is also the combo box's, which OnSelChangeSeparator relies on when it
        // uses the selection as an index.
        m_separators.SetSize(3);
        m_separators[0] = vardo::LoadText(IDS_VARDO_READFLASH_SEPARATOR_TAB);
        m_separators[1] = vardo::LoadText(IDS_VARDO_READFLASH_SEPARATOR_SEMICOLON);
        m_separators[2] = vardo::LoadText(IDS_VARDO_READFLASH_SEPARATOR_SPACE);
        m_precisions.SetSize(7);
        for (int digits = 0; digits < 7; ++digits)
            m_precisions[digits] = vardo::DecimalText(digits);
        auto* separators = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_READFLASH_SEPARATOR));
        auto* precisions = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_READFLASH_PRECISION));
        if (separators != nullptr && precisions != nullptr) {
            CVARDOComboTexts::Fill(*separators, m_separators);
            CVARDOComboTexts::Fill(*precisions, m_precisions);
            separators->SetCurSel(0);
            precisions->SetCurSel(6);
        }
        m_strSeparator = m_separators[0];
        m_strPrecision = m_precisions[6];
        // Comes before the checks that may return early, so a dialog that failed to set itself up
        // starts with the button off.
        EnableDownload(FALSE);
        m_pStartDate = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_VARDO_READFLASH_START_DATE));
        if (m_pStartDate == nullptr) {
            vardo::LogFailure("CVARDOReadFlashDlg::OnInitDialog - Failed to get date time ctrl");
            return FALSE;
        }
        m_pStartDate->SetFormat(kReadFlashDateFormat);
        m_pStartDate->SetTime(m_startTime);
        // The document and view have to be set by the caller before the dialog opens;
        // OpenDirectory also needs the object taken from the document here.
        if (m_pDoc == nullptr) {
            vardo::LogFailure("CVARDOReadFlashDlg::OnInitDialog - Failed to get main document");
            return FALSE;
        }
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDOReadFlashDlg::OnInitDialog - Failed to get main view");
            return FALSE;
        }
        m_pVardo = m_pDoc->getVardo();
        if (!m_pVardo) {
            vardo::LogFailure("CVARDOReadFlashDlg::OnInitDialog - Failed to get vardo");
            return FALSE;
        }
        // No connection is no error: a card folder can be read without a device. The source box is
        // then disabled further down, which leaves the folder as the source.
        m_pConnection = m_pDoc->GetConnection();
        if (m_pConnection)
            m_connectedDevice = m_pView->GetConnectedTroviBox();
        SetChecked(IDC_VARDO_READFLASH_SOURCE, TRUE);
        ShowDirectorySource(TRUE);
        SetChecked(IDC_VARDO_READFLASH_READ_ALL, FALSE);
        m_pStartDate->EnableWindow(TRUE);
        if (CWnd* source = GetDlgItem(IDC_VARDO_READFLASH_SOURCE))
            source->EnableWindow(m_connectedDevice.get() != nullptr ? TRUE : FALSE);
        SetChecked(IDC_VARDO_READFLASH_COMMA, TRUE);
        SetChecked(IDC_VARDO_READFLASH_POINT, FALSE);
        for (int id : {IDC_VARDO_READFLASH_ID, IDC_VARDO_READFLASH_NAME, IDC_VARDO_READFLASH_UNIT})
            SetChecked(id, TRUE);
        return TRUE;
    });
}

void CVARDOReadFlashDlg::OnOK() {
    CVARDOBaseDlg::OnOK();
}

void CVARDOReadFlashDlg::ShowDirectorySource(BOOL directory) {
    SetDlgItemText(IDC_VARDO_READFLASH_SOURCE_TEXT,
                   vardo::LoadText(directory ? IDS_VARDO_READFLASH_FROM_DIRECTORY : IDS_VARDO_READFLASH_FROM_DEVICE));
    for (int id : {IDC_VARDO_READFLASH_DIRECTORY, IDC_VARDO_READFLASH_BROWSE})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(directory);
}

void CVARDOReadFlashDlg::OnCheckDirectRead() {
    vardo::Guarded("CVARDOReadFlashDlg::OnCheckDirectRead", [&] {
        const UINT state = IsDlgButtonChecked(IDC_VARDO_READFLASH_SOURCE);
        if (state == BST_CHECKED) {
            ShowDirectorySource(TRUE);
        } else if (state == BST_UNCHECKED) {
            ShowDirectorySource(FALSE);
            // Emptying an edit field can raise its change notification, and OnEditChangeDirectory
            // turns the button off for an empty path. The button is therefore enabled after it; a
            // device needs no path.
            SetDlgItemText(IDC_VARDO_READFLASH_DIRECTORY, "");
            EnableDownload(TRUE);
        }
    });
}

void CVARDOReadFlashDlg::OnEditChangeDirectory() {
    GetDlgItemText(IDC_VARDO_READFLASH_DIRECTORY, m_strDirectory);
    EnableDownload(m_strDirectory.IsEmpty() ? FALSE : TRUE);
}

void CVARDOReadFlashDlg::OnButtonDirSelect() {
    vardo::Guarded("CVARDOReadFlashDlg::OnButtonDirSelect", [&] {
        char name[MAX_PATH] = {};
        const CString title = vardo::LoadText(IDS_VARDO_READFLASH_BROWSE_TITLE);
        BROWSEINFO info{};
        info.hwndOwner = GetSafeHwnd();
        info.pszDisplayName = name;
        info.lpszTitle = title.GetString();
        info.ulFlags = BIF_DONTGOBELOWDOMAIN;
        LPITEMIDLIST chosen = SHBrowseForFolder(&info);
        if (chosen == nullptr)
            return;
        char path[MAX_PATH] = {};
        const BOOL found = SHGetPathFromIDList(chosen, path);
        // The list belongs to the caller and is freed before the result is tested, so that neither
        // way out leaks it.
        ILFree(chosen);
        if (!found || path[0] == '\0')
            return;
        m_strDirectory = path;
        SetDlgItemText(IDC_VARDO_READFLASH_DIRECTORY, m_strDirectory);
        EnableDownload(TRUE);
    });
}

// Picking a date needs no action, as Download asks the control itself; the zero result answers the
// notification.
void CVARDOReadFlashDlg::OnCloseUpStartDate(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

void CVARDOReadFlashDlg::OnCheckReadAll() {
    vardo::Guarded("CVARDOReadFlashDlg::OnCheckReadAll", [&] {
        m_nReadAll = IsChecked(IDC_VARDO_READFLASH_READ_ALL) ? 1 : 0;
        if (m_pStartDate != nullptr)
            m_pStartDate->EnableWindow(m_nReadAll == 1 ? FALSE : TRUE);
    });
}

// A click needs no handling: Download looks at the box when the data has been decoded.
void CVARDOReadFlashDlg::OnCheckDisconnect() {}

void CVARDOReadFlashDlg::OnSelChangeSeparator() {
    auto* separators = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_READFLASH_SEPARATOR));
    // Without a box or a selection this is -1, and the separator stays as it was.
    const int selected = separators != nullptr ? separators->GetCurSel() : -1;
    if (selected >= 0 && selected < m_separators.GetSize())
        m_strSeparator = m_separators[selected];
}

// The two members are kept opposite to each other, and the other button is set by hand to match.
// ExportAndReport looks at m_nDecimalComma, the data exchange at m_nDecimalPoint, so both have to
// be changed together.
void CVARDOReadFlashDlg::OnRadioComma() {
    const BOOL comma = IsChecked(IDC_VARDO_READFLASH_COMMA);
    m_nDecimalComma = comma ? 1 : 0;
    m_nDecimalPoint = comma ? 0 : 1;
    SetChecked(IDC_VARDO_READFLASH_POINT, !comma);
}

void CVARDOReadFlashDlg::OnRadioPoint() {
    const BOOL point = IsChecked(IDC_VARDO_READFLASH_POINT);
    m_nDecimalPoint = point ? 1 : 0;
    m_nDecimalComma = point ? 0 : 1;
    SetChecked(IDC_VARDO_READFLASH_COMMA, !point);
}

void CVARDOReadFlashDlg::OnCheckId() {
    m_nExportId = IsChecked(IDC_VARDO_READFLASH_ID);
}

void CVARDOReadFlashDlg::OnCheckUnit() {
    m_nExportUnit = IsChecked(IDC_VARDO_READFLASH_UNIT);
}

void CVARDOReadFlashDlg::OnCheckName() {
    m_nExportName = IsChecked(IDC_VARDO_READFLASH_NAME);
}

void CVARDOReadFlashDlg::RestartIdleTimer() {
    if (m_pView != nullptr)
        m_pView->ResumeCheckDisconnectionTimer();
}

bool CVARDOReadFlashDlg::OpenDirectory() {
    if (!zuk::CFileUtility::existDirectory(m_strDirectory.GetString()))
        return false;
    // The old connection is released first because CComPtr expects to be empty when its address is
    // handed out to be filled. A device connection taken in OnInitDialog is replaced by this;
    // device reads get theirs from the document instead.
    m_pConnection.Release();
    m_pVardo->CompactFlashOpen(CComBSTR(m_strDirectory), &m_pConnection);
    return m_pConnection != nullptr;
}

// The idle-disconnection check runs again after an exception too, wherever it stopped.
void CVARDOReadFlashDlg::OnButtonStart() {
    bool finished = false;
    vardo::Guarded("CVARDOReadFlashDlg::OnButtonStart", [&] {
        // DownloadToFile restarts the timer itself wherever it returns after stopping it; finished
        // stays false when an exception cut it short.
        DownloadToFile();
        finished = true;
    });
    if (!finished)
        RestartIdleTimer();
}

void CVARDOReadFlashDlg::DownloadToFile() {
    GetDlgItemText(IDC_VARDO_READFLASH_DIRECTORY, m_strDirectory);
    const bool fromDirectory = IsChecked(IDC_VARDO_READFLASH_SOURCE) != FALSE;
    if (m_pDoc == nullptr) {
        vardo::LogFailure("CVARDOReadFlashDlg::OnButtonStart - Invalid main document");
        return;
    }
    // The folder is opened before the file name is asked for, so a wrong folder is reported before
    // the user picks a target. The device's connection is checked later, in ChooseWorkTable.
    if (fromDirectory && !OpenDirectory()) {
        CString text;
        text.Format(vardo::LoadText(IDS_VARDO_READFLASH_DIRECTORY_INVALID), m_strDirectory.GetString());
        CVARDOMessageDlg::Tell(text, this, IDS_VARDO_QUIT);
        return;
    }
    CWinApp* app = AfxGetApp();
    const CString folder = app != nullptr ? app->GetProfileString(kReadFlashSettings, kReadFlashDirKey, "") : "";
    const CString filter = vardo::LoadText(IDS_VARDO_ALL_FILES) + " (*.*)|*.*||";
    const CString path = CVARDOFileChooser::Choose(FALSE, "*", kReadFlashSaveFlags, filter, folder, this);
    // A cancelled choice gives an empty path; the timer has not been stopped yet, so this return
    // need not restart it.
    if (path.IsEmpty())
        return;
    m_strOutputPath = path;
    // The idle check stays off during the read-out and export so that it cannot drop the
    // connection in between.
    if (m_pView != nullptr)
        m_pView->StopCheckDisconnectionTimer();
    if (!Download(fromDirectory)) {
        vardo::LogFailure("CVARDOReadFlashDlg::OnButtonStart - Failed to download data");
        // A failed read-out may have built some of the programs; they are dropped so that half a
        // result is not kept.
        RemoveAllPrograms();
        RestartIdleTimer();
        return;
    }
    ExportAndReport();
    RestartIdleTimer();
}

void CVARDOReadFlashDlg::ExportAndReport() {
    CVARDOFlashDataFileOptions options;
    options.m_strSeparator = m_strSeparator;
    options.m_bDecimalComma = m_nDecimalComma == 1;
    options.m_bExportId = m_nExportId;
    options.m_bExportName = m_nExportName;
    options.m_bExportUnit = m_nExportUnit;
    // The file is written before the programs are deleted, since m_programs is all there is to
    // export.
    const BOOL written = CVARDOFlashDataFile::Write(m_strOutputPath, options, m_programs);
    const int removed = RemoveAllPrograms();
    if (!written) {
        // Nothing was saved, so the folder is not offered again and no success is claimed.
        CString text;
        text.Format(vardo::LoadText(IDS_VARDO_READFLASH_NOT_WRITTEN), m_strOutputPath.GetString());
        CVARDOMessageDlg::Tell(text, this, IDS_VARDO_QUIT);
        return;
    }
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString(kReadFlashSettings, kReadFlashDirKey, CVARDOFileSpec(m_strOutputPath).Directory());
    if (removed)
        CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_READFLASH_DONE), this, IDS_VARDO_QUIT);
    else
        vardo::LogFailure("CVARDOReadFlashDlg::OnButtonStart - Failed to remove all programs");
}

void CVARDOReadFlashDlg::OnDestroy() {
    vardo::Guarded("CVARDOReadFlashDlg::OnDestroy", [&] {
        m_separators.RemoveAll();
        m_precisions.RemoveAll();
        if (!RemoveAllPrograms())
            vardo::LogFailure("CVARDOReadFlashDlg::OnDestroy - Failed to remove all programs");
    });
    // Outside the guard, so the base class still gets the call after a failure in the clean-up.
    CVARDOBaseDlg::OnDestroy();
}

int CVARDOReadFlashDlg::RemoveAllPrograms() {
    return vardo::Guarded("CVARDOReadFlashDlg::RemoveAllPrograms", 0, [&] {
        // The map owns its programs. GetNextAssoc has moved on before the delete, and the map
        // itself is not changed until RemoveAll, so the dangling pointers are not read again.
        POSITION position = m_programs.GetStartPosition();
        while (position != nullptr) {
            CString key;
            CVARDOProgram* program = nullptr;
            m_programs.GetNextAssoc(position, key, program);
            if (program != nullptr)
                program->RemoveAllChannels();
            delete program;
        }
        m_programs.RemoveAll();
        return 1;
    });
}

int CVARDOReadFlashDlg::RemoveProgramWithId(const CString& id) {
    return vardo::Guarded("CVARDOReadFlashDlg::RemoveProgramWithId", 0, [&] {
        POSITION position = m_programs.GetStartPosition();
        while (position != nullptr) {
            CString key;
            CVARDOProgram* program = nullptr;
            m_programs.GetNextAssoc(position, key, program);
            if (key.CompareNoCase(id) == 0) {
                delete program;
                m_programs.RemoveKey(key);
                return 1;
            }
        }
        m_programs.RemoveKey(id);
        return 0;
    });
}

int CVARDOReadFlashDlg::RemoveChannelWithId(const CString& id) {
    return vardo::Guarded("CVARDOReadFlashDlg::RemoveChannelWithId", 0, [&] {
        POSITION position = m_programs.GetStartPosition();
        while (position != nullptr) {
            CString key;
            CVARDOProgram* program = nullptr;
            m_programs.GetNextAssoc(position, key, program);
            if (program != nullptr && program->GetChannelWithId(id) != nullptr)
                return program->RemoveChannelWithId(id) ? 1 : 0;
        }
        return 0;
    });
}

CVARDOChannel* CVARDOReadFlashDlg::getChannelWithId(const CString& id) {
    return vardo::Guarded("CVARDOReadFlashDlg::getChannelWithId", static_cast<CVARDOChannel*>(nullptr), [&] {
        POSITION position = m_programs.GetStartPosition();
        while (position != nullptr) {
            CString key;
            CVARDOProgram* program = nullptr;
            m_programs.GetNextAssoc(position, key, program);
            if (CVARDOChannel* channel = program != nullptr ? program->GetChannelWithId(id) : nullptr)
                return channel;
        }
        return static_cast<CVARDOChannel*>(nullptr);
    });
}

CVARDOProgram* CVARDOReadFlashDlg::GetProgramFromPosition(const CString& position) {
    return vardo::Guarded("CVARDOReadFlashDlg::GetProgramFromPosition", static_cast<CVARDOProgram*>(nullptr), [&] {
        // The map is keyed by ID, so a position has to be searched for program by program.
        POSITION at = m_programs.GetStartPosition();
        while (at != nullptr) {
            CString key;
            CVARDOProgram* program = nullptr;
            m_programs.GetNextAssoc(at, key, program);
            if (program != nullptr && program->GetPosition().CompareNoCase(position) == 0)
                return program;
        }
        return static_cast<CVARDOProgram*>(nullptr);
    });
}

int CVARDOReadFlashDlg::Download(bool fromDirectory) {
    EnableDownload(FALSE);
    ReadOut read;
    // A read-out cut short by an exception may be tried again, as after any other failure.
    const int result = vardo::Guarded("CVARDOReadFlashDlg::Download", 0, [&]() -> int {
        // Programs of an earlier run would otherwise mix with the new ones, as IDs and positions
        // are counted from the size of the map.
        if (!RemoveAllPrograms()) {
            ReadFlashLog(zuk::CMonitor::Error, "Failed to remove all programs");
            return 0;
        }
        // With everything to be read, read.start keeps its initial value and the control is not
        // asked.
        if (!IsChecked(IDC_VARDO_READFLASH_READ_ALL) && m_pStartDate != nullptr) {
            COleDateTime start;
            m_pStartDate->GetTime(start);
            read.start = start;
        }
        zuk::CDateTime now;
        now.SetCurrentTime(true, false);
        read.now = now.GetDATE();
        const int chosen = ChooseWorkTable(fromDirectory, read);
        if (chosen != 1)
            return chosen;
        CComVariant count;
        com::ThrowIfFailed(read.table->get_Count(&count));
        // A count that does not convert comes out as 0.0 and is treated like an empty table.
        if (std::lround(ReadFlashDouble(count)) == 0) {
            ReadFlashLog(zuk::CMonitor::Warning, "Count channel: 0");
            return 0;
        }
        if (!RebuildPrograms(read))
            return 0;
        // The table has entries, but none flagged for flash: the user is told, and this is not
        // taken as a failure.
        if (read.flashIds.GetSize() == 0) {
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_READFLASH_NO_DATA), this, IDS_VARDO_QUIT);
            ReadFlashLog(zuk::CMonitor::Warning, "Count flash channel: 0");
            return 1;
        }
        if (!FetchLoggedData(read) || !DecodeLoggedData(read))
            return 0;
        // The connection is closed after decoding because the Modbus and SBus readers still need
        // it for their unit texts.
        if (IsChecked(IDC_VARDO_READFLASH_DISCONNECT)) {
            if (fromDirectory) {
                CComVariant done;
                read.connection->Disconnect(&done);
            } else {
                m_pDoc->DisconnectFromDevice();
                // The device is gone now, so the dialog goes back to the folder source and blocks
                // the switch. Setting a box by code sends no click, hence the direct call of
                // OnCheckDirectRead.
                SetChecked(IDC_VARDO_READFLASH_SOURCE, TRUE);
                if (CWnd* source = GetDlgItem(IDC_VARDO_READFLASH_SOURCE))
                    source->EnableWindow(FALSE);
                OnCheckDirectRead();
            }
        }
        return 1;
    });
    // An unusable connection leaves the button off: a second try cannot fare better.
    if (result >= 0)
        EnableDownload(TRUE);
    // The caller sees -1 and 0 alike as failure; the difference matters for the button alone.
    return result > 0 ? 1 : 0;
}

// 1 with the work table chosen, 0 after a failure, -1 when there is no usable connection.
int CVARDOReadFlashDlg::ChooseWorkTable(bool fromDirectory, ReadOut& read) {
    if (m_pDoc == nullptr) {
        ReadFlashLog(zuk::CMonitor::Error, "Failed to get document");
        return 0;
    }
    if (fromDirectory) {
        CComVariant connected;
        // Without a connection the query is skipped, and the next test fails on the null pointer
        // before it looks at connected.
        if (m_pConnection)
            com::ThrowIfFailed(m_pConnection->Connected(&connected));
        if (!m_pConnection || !CVARDOVariant().ToBool(connected)) {
            ReadFlashLog(zuk::CMonitor::Error, "Invalid connection");
            return -1;
        }
        read.connection = m_pConnection;
        com::ThrowIfFailed(read.connection->ReadWorkingTable(&read.table));
    } else {
        // The device's connection and work table come from the document. A table it has already
        // read is used again, and just a missing one is read from the device.
        if (m_pDoc->IsDeviceConnected())
            read.connection = m_pDoc->GetConnection();
        if (!read.connection) {
            ReadFlashLog(zuk::CMonitor::Error, "Invalid connection");
            return -1;
        }
        read.table = m_pDoc->GetWorkingTableSet();
        if (!read.table) {
            if (!m_pDoc->ReadWorkingTableSet()) {
                ReadFlashLog(zuk::CMonitor::Error, "Failed to read working table set");
                return 0;
            }
            read.table = m_pDoc->GetWorkingTableSet();
        }
    }
    if (!read.table) {
        ReadFlashLog(zuk::CMonitor::Error, "Failed to get working table set");
        return 0;
    }
    return 1;
}

// Number 2 gives ID "3" and, when positioned, position "3", while the program number stays 2. The
// caller owns the result until it is put into m_programs.
CVARDOProgram* CVARDOReadFlashDlg::NewProgram(int number, bool positioned) {
    auto* program = new CVARDOProgram;
    program->SetId(vardo::DecimalText(number + 1));
    program->SetName(vardo::LoadText(IDS_VARDO_READFLASH_PROGRAM_NAME));
    program->SetProgramNumber(number);
    if (positioned)
        program->SetPosition(vardo::DecimalText(number + 1));
    return program;
}

// A page with more entries than one program takes goes on in a program of its own. The full
// program is stored first, so that none of its channels is lost, and the new one takes the next
// free ID and position; at the limit of programs the entries stay with the current one.
CVARDOProgram* CVARDOReadFlashDlg::OverflowProgram(CVARDOProgram* current) {
    ReadFlashLog(zuk::CMonitor::Warning,
                 "Number of program commands is more largely than 104(max.), will one new program generated and all "
                 "instruction over 104 will there inserted");
    // The current program is not in the map yet, so it is counted with + 1. With the limit of 16
    // named in the log, 15 stored programs already rule out another one.
    if (m_programs.GetCount() + 1 >= kMaxPrograms) {
        ReadFlashLog(zuk::CMonitor::Warning, "Number of programs is 16(max.), one new program will not generated");
        return current;
    }
    // Storing raises the count, which numbers the next program: with 3 stored, the current one is
    // put in under its ID "4" and the new one gets "5".
    current->SetPosition(vardo::DecimalText(static_cast<long>(m_programs.GetCount()) + 1));
    m_programs.SetAt(current->GetId(), current);
    return NewProgram(static_cast<int>(m_programs.GetCount()), true);
}

BOOL CVARDOReadFlashDlg::RebuildPrograms(ReadOut& read) {
    // Pages are walked from the highest to 0, and a page that yields channels becomes at least one
    // program. The table itself keeps the place between GetStartWithZ and GetNextWithZ, so no
    // other walk may start in between.
    for (int z = kPages - 1; z >= 0; --z) {
        CComPtr<IWorkingTableEntry> entry;
        com::ThrowIfFailed(read.table->GetStartWithZ(CVARDOVariant().FromLong(z), &entry));
        if (!entry)
            continue;
        std::unique_ptr<CVARDOProgram> program(NewProgram(static_cast<int>(m_programs.GetCount()), true));
        // Counts the entries of the page, whether flagged or not. It starts at 1 for the first
        // entry, so with the 104 named in the log the 105th opens a new program and counts as its
        // first.
        int count = 1;
        while (entry) {
            LONG flash = 0;
            com::ThrowIfFailed(entry->get_Flash(&flash));
            if (flash == 1)
                AddFlashChannel(read, *entry, *program);
            CComPtr<IWorkingTableEntry> next;
            com::ThrowIfFailed(read.table->GetNextWithZ(CVARDOVariant().FromLong(z), &next));
            entry = next;
            if (entry && ++count > kEntriesPerProgram) {
                count = 1;
                // Ownership is given up first: OverflowProgram either stores the current program
                // in the map or returns the same pointer, and reset takes over whatever comes
                // back.
                CVARDOProgram* current = program.release();
                CVARDOProgram* following = OverflowProgram(current);
                program.reset(following);
            }
        }
        // A page without flagged entries leaves no program; the unused one is deleted by its
        // unique_ptr.
        if (program->GetCountChannels() < 1)
            continue;
        // The ID is the map key and must be final before SetAt. Counting from the map keeps the
        // numbers without gaps where pages were skipped.
        program->SetPosition(vardo::DecimalText(static_cast<long>(m_programs.GetCount()) + 1));
        program->SetId(vardo::DecimalText(static_cast<long>(m_programs.GetCount()) + 1));
        CVARDOProgram* stored = program.release();
        m_programs.SetAt(stored->GetId(), stored);
    }
    return TRUE;
}

void CVARDOReadFlashDlg::AddFlashChannel(ReadOut& read, IWorkingTableEntry& entry, CVARDOProgram& program) {
    CVARDOFlashRecordValues::EntryFields fields = CVARDOFlashRecordValues::ReadEntryFields(entry);
    // The coordinates are reduced to one byte; a value above 255 does not fit and throws.
    com::ThrowIfFailed(fields.x.ChangeType(VT_UI1));
    com::ThrowIfFailed(fields.y.ChangeType(VT_UI1));
    // DecodeLoggedData later goes through this list, so an entry needs both its ID here and a
    // channel in the program.
    read.flashIds.Add(fields.id);
    NYXAutoRelease<NYXVardoGlobalData> globals = NYXVardoGlobalData::GetInstance();
    auto* channel = new CVARDOChannel;
    channel->SetEntryId(static_cast<int>(fields.id));
    channel->SetId(ReadFlashChannelId(fields.id));
    channel->SetName(fields.name);
    channel->SetUnit(fields.unit);
    channel->SetType(globals->GetTypeNameFromId(static_cast<int>(fields.type)));
    channel->SetXPosition(fields.x.bVal);
    channel->SetYPosition(fields.y.bVal);
    // The Z position is the number of the program, not the page of the work table, because pages
    // can be skipped or split.
    channel->SetZPosition(program.GetProgramNumber());
    program.AddChannel(channel);
}

BOOL CVARDOReadFlashDlg::FetchLoggedData(ReadOut& read) {
    if (FAILED(read.data.CoCreateInstance(CLSID_DataSet, nullptr, CLSCTX_ALL)) || !read.data) {
        ReadFlashLog(zuk::CMonitor::Error, "Failed to create DataSet interface");
        return FALSE;
    }
    using Next = CVARDOFlashContinuation::Next;
    // The plan decides from the answers whether to ask again, and from which position and time;
    // this loop carries out the requests and passes on what came back.
    CVARDOFlashContinuation plan(read.start, read.now, ReadFlashLog);
    Next step = Next::Request;
    while (step == Next::Request) {
        CComVariant next(static_cast<int>(plan.Position()));
        CComVariant code;
        CVARDOFlashRecordValues::RequestFlash(*read.connection, plan.StartTime(), 1, read.data.p, next, code);
        // RequestFlash gets next as the position to read from and may change it; if it does not
        // hold a number afterwards, the planned position stands.
        const long position = SUCCEEDED(next.ChangeType(VT_I4)) ? next.lVal : plan.Position();
        com::ThrowIfFailed(code.ChangeType(VT_I4));
        if (code.lVal == 0) {
            ReadFlashLog(zuk::CMonitor::Info, "invalid acknowledge");
            step = plan.Unacknowledged(position);
        } else {
            CComVariant last;
            com::ThrowIfFailed(read.data->get_LastTime(&last));
            // BigFile is handed over as a function, so the data set is asked for it when the plan
            // wants to know.
            step = plan.Acknowledged(position, code.lVal, ReadFlashDouble(last), [&] {
                CComVariant big;
                com::ThrowIfFailed(read.data->get_BigFile(&big));
                return CVARDOVariant().ToBool(big);
            });
        }
        // Giving up is not a failure: the records received so far are sorted and decoded as usual.
        if (step == Next::Complete)
            ReadFlashLog(zuk::CMonitor::Info, "data complete");
        else if (step == Next::GiveUp)
            ReadFlashLog(zuk::CMonitor::Notice, "failed several times in continuation. Stopping.");
    }
    CComVariant sorted;
    com::ThrowIfFailed(read.data->Sort(CComVariant(0), &sorted));
    return TRUE;
}

BOOL CVARDOReadFlashDlg::DecodeLoggedData(ReadOut& read) {
    for (INT_PTR index = 0; index < read.flashIds.GetSize(); ++index)
        if (!DecodeEntry(read, read.flashIds[index]))
            return FALSE;
    read.flashIds.RemoveAll();
    read.data.Release();
    return TRUE;
}

BOOL CVARDOReadFlashDlg::DecodeEntry(ReadOut& read, long id) {
    CComPtr<IWorkingTableEntry> entry;
    com::ThrowIfFailed(read.table->GetWithID(CVARDOVariant().FromLong(id), &entry));
    if (!entry) {
        ReadFlashLog(zuk::CMonitor::Error, "Failed to get device flash entry with Id: " + vardo::DecimalText(id));
        return FALSE;
    }
    const CString channelId = ReadFlashChannelId(id);
    CVARDOChannel* channel = getChannelWithId(channelId);
    if (channel == nullptr) {
        ReadFlashLog(zuk::CMonitor::Info, "Failed to get channel with Id: " + channelId);
        return FALSE;
    }
    // Records are asked for with a 16-bit ID, so the long is narrowed here.
    CComVariant recordId(static_cast<short>(id));
    // GetNext goes on from where the previous entry's walk stopped, so the set is wound back
    // first.
    com::ThrowIfFailed(read.data->Rewind());
    CComPtr<IData> record;
    com::ThrowIfFailed(read.data->GetNext(recordId, &record));
    // Without any record the channel stays, with no data. That differs from the end of this
    // method, where records existed but none gave a value and the channel is removed.
    if (!record) {
        ReadFlashLog(zuk::CMonitor::Info, "Not any data for flash channel with ID: " + vardo::DecimalText(id));
        return TRUE;
    }
    std::unique_ptr<CVARDOData> holder;
    while (record) {
        CComVariant date;
        com::ThrowIfFailed(record->get_Date(&date));
        ReadFlashRecord in{*entry,     *record, *read.connection,       ReadFlashDouble(date),
                           read.start, holder,  m_connectedDevice.get()};
        if (!ReadFlashDecode(in))
            return FALSE;
        // A separate pointer receives the next record, since CComPtr must be empty when its
        // address is passed.
        CComPtr<IData> next;
        com::ThrowIfFailed(read.data->GetNext(recordId, &next));
        record = next;
    }
    if (holder) {
        channel->SetData(holder.release());
        return TRUE;
    }
    if (!RemoveChannelWithId(channelId)) {
        ReadFlashLog(zuk::CMonitor::Error, "Failed to remove channel with Id: " + channelId);
        return FALSE;
    }
    return TRUE;
}
