#include "devicecom/objects/CData.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CVardoCommon.h"
#include "devicecom/objects/CCLBusInstruction.h"
#include "devicecom/objects/CDataCollection.h"
#include "devicecom/objects/CFieldDataCollection.h"
#include "devicecom/objects/CHxDataCollection.h"
#include "devicecom/objects/CIO24CounterDataCollection.h"
#include "devicecom/objects/CIO24StateDataCollection.h"
#include "devicecom/objects/CLONDataCollection.h"
#include "devicecom/objects/CMBusDataCollection.h"
#include "devicecom/objects/CModBusDataCollection.h"
#include "devicecom/objects/CNYXRssFeedDataCollection.h"
#include "devicecom/objects/CNYX_PIDDataCollection.h"
#include "devicecom/objects/CSBusDataCollection.h"
#include "devicecom/objects/NYXEnOceanDataCollection.h"
#include "devicecom/objects/NYXWirelessMbusDataCollection.h"
#include "zukcommon/CDateTime.h"

#include <algorithm>
#include <string>

using QXL_VARDO::CVardoCommon;
using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// How get_Value reads the value bytes of a kind.
enum class Layout { Single, Counter, SignedByte, Unsigned32 };
struct ValueLayout {
    BYTE type;
    Layout layout;
};
constexpr ValueLayout kValueLayouts[] = {
    {1, Layout::Single},       {4, Layout::Single},       {5, Layout::Single},       {50, Layout::Single},
    {52, Layout::Single},      {58, Layout::Single},      {2, Layout::Counter},      {56, Layout::Counter},
    {3, Layout::SignedByte},   {51, Layout::SignedByte},  {53, Layout::SignedByte},  {54, Layout::SignedByte},
    {100, Layout::SignedByte}, {121, Layout::SignedByte}, {122, Layout::SignedByte}, {123, Layout::SignedByte},
    {197, Layout::SignedByte}, {198, Layout::SignedByte}, {196, Layout::Unsigned32},
};

constexpr DWORD LayoutBytes(Layout layout) {
    switch (layout) {
    case Layout::Counter:
        return 8;
    case Layout::SignedByte:
        return 1;
    default:
        return 4;
    }
}

// Kinds whose value is read through another member, with the hint get_Value logs.
struct MemberHint {
    BYTE type;
    const char* text;
};
constexpr MemberHint kMemberHints[] = {
    {10, "CData::get_Value - not available for MBus data (ID %d). Use 'GetMBusData()' instead"},
    {11, "CData::get_Value - not available for ModBus data (ID %d). Use 'GetModBusData()' instead"},
    {13, "CData::get_Value - not available for SBus data (ID %d). Use 'GetSBusData()' instead"},
    {14, "CData::get_Value - not available for CLBus data (ID %d). Use 'GetCLBusData()' instead"},
    {20, "CData::get_Value - not available for ASCII Data (ID %d). Use 'GetFieldData()' instead"},
    {28, "CData::get_Value - not available for LON Data (ID %d). Use 'GetLONData()' instead"},
    {55, "CData::get_Value - not available for PID data (ID %d). Use 'GetPidData()' instead"},
    {199, "CData::get_Value - not available for VE24_counter Data (ID %d). Use 'GetVE24CounterDataCollection()' "
          "instead"},
    {220, "CData::get_Value - not available for LogData data (ID %d). Use 'GetLogData()' instead"},
    {221, "CData::get_Value - not available for Action Data data (ID %d). Use 'GetActionData()' instead"},
    {224, "CData::get_Value - not available for RSS-Feed Data (ID %d). Use 'GetRssFeedData()' instead"},
};

using Row = CData::CollectionRow;
constexpr Row kMBusRow{"GetMBusData",
                       {RUD_READMBUS, 0},
                       "CData::GetMBusData - invalid MBus data",
                       "CData::GetMBusData - data not of type MBus!",
                       true};
constexpr Row kZUZRow{"GetZUZData",
                      {RUD_WTXDATA, 0},
                      "CData::GetZUZData - invalid MBus data",
                      "CData::GetZUZData - data not of type MBus!",
                      true};
constexpr Row kModBusRow{"GetModBusData",
                         {RUD_READMODBUS, RUD_MODBUSTCP},
                         "CData::GetModBusData - invalid ModBus data",
                         "CData::GetModBusData - data not of type ModBus!",
                         true};
constexpr Row kQXModBusRow{"GetQXModBusData",
                           {RUD_READMODBUS, 0},
                           "CData::GetModBusData - invalid ModBus data",
                           "CData::GetModBusData - data not of type ModBus!",
                           true};
constexpr Row kFieldRow{"GetFieldData",
                        {RUD_READFIELD, 0},
                        "CData::GetFieldData - invalid field data",
                        "CData::GetFieldData - data not of type ASCII!",
                        false};
constexpr Row kSBusRow{"GetSBusData",
                       {RUD_READSBUS, 0},
                       "CData::GetSBusData - invalid SBus data",
                       "CData::GetSBusData - data not of type SBus!",
                       true};
constexpr Row kPidRow{"GetPidData",
                      {RUD_PIDCONTROLER, 0},
                      "CData::GetPidData - invalid PID data",
                      "CData::GetPidData - data not of type PID!",
                      true};
constexpr Row kCLBusRow{"GetCLBusData",
                        {RUD_CLBUS, 0},
                        "CData::GetCLBusData - invalid CLBus data",
                        "CData::GetCLBusData - data not of type CLBus!",
                        true};
constexpr Row kLONRow{"GetLONData",
                      {RUD_LON, 0},
                      "CData::GetLONData - invalid LON data",
                      "CData::GetLONData - data not of type LON!",
                      true};
constexpr Row kVE24StateRow{"GetVE24StateDataCollection",
                            {RUD_VE24STATE, 0},
                            "CData::GetVE24StateDataCollection - invalid field data",
                            "CData::GetVE24StateDataCollection - data not of type VE24 state!",
                            false};
constexpr Row kVE24CounterRow{"GetVE24CounterDataCollection",
                              {RUD_VE24COUNTER, 0},
                              "CData::GetVE24CounterDataCollection - invalid field data",
                              "CData::GetVE24CounterDataCollection - data not of type VE24 counter!",
                              false};
constexpr Row kHxRow{"GetHxData",
                     {RUD_HX_CALC, 0},
                     "CData::GetHxData - invalid field data",
                     "CData::GetHxData - data not of type Hx!",
                     false};
constexpr Row kRssFeedRow{"GetRssFeedData",
                          {RUD_RSSFEED, 0},
                          "CData::GetRssFeedData - invalid RssFeed data",
                          "CData::GetRssFeedData - data not of type RssFeed!",
                          false};
constexpr Row kEnOceanRow{"GetEnOceanData",
                          {RUD_ENOCEAN, 0},
                          "CData::GetEnOceanData - invalid EnOcean data",
                          "CData::GetEnOceanData - data not of type EnOcean!",
                          false};
constexpr Row kWMbusRow{"GetWMbusData",
                        {RUD_WMBUS, 0},
                        "CData::GetWMbusData - invalid wireless MBus data",
                        "CData::GetWMbusData - data not of type wireless MBus!",
                        false};

constexpr BYTE kLogEntry = 220;
constexpr BYTE kActionEntry = 221;
constexpr DWORD kLogTextLimit = 50;
constexpr DWORD kActionPayloadLimit = 600;

CString MemberText(const char* member, const char* text) {
    CString line;
    line.Format("CData::%s - %s", member, text);
    return line;
}

// Replaces a BSTR output with the cp1252 text.
void PutText(BSTR* out, const std::string& text) {
    *out = com::BstrFromCp1252(text);
}

std::string Hex(const BYTE* bytes, DWORD count) {
    CString text;
    for (DWORD i = 0; i < count; ++i)
        text.AppendFormat("%02X ", static_cast<unsigned int>(bytes[i]));
    return static_cast<const char*>(text);
}

// Text up to the first zero byte or the end of `count` bytes.
std::string TextUpToZero(const BYTE* bytes, DWORD count) {
    const BYTE* end = std::find(bytes, bytes + count, BYTE{0});
    return std::string(bytes, end);
}

} // namespace

HRESULT CData::PrepareOut(VARIANT* out, VARTYPE type) {
    if (out == nullptr)
        return E_POINTER;
    return out->vt == type ? S_OK : VariantChangeType(out, out, 0, type);
}

HRESULT CData::Create(const CDataBasics& record, IData** out) {
    return Guarded("CData::Create - exception", E_OUTOFMEMORY, [&] {
        return CreateFilledObject<CData>(out, [&](CData& data) {
            data.m_record = record;
            return true;
        });
    });
}

STDMETHODIMP CData::get_Date(VARIANT* pVal) {
    const HRESULT hr = PrepareOut(pVal, VT_DATE);
    if (SUCCEEDED(hr))
        CVariantArg::WriteDate(pVal, CVardoCommon::RabbitToDATE(m_record.Time()));
    return hr;
}

STDMETHODIMP CData::get_ID(VARIANT* pVal) {
    const HRESULT hr = PrepareOut(pVal, VT_I2);
    if (SUCCEEDED(hr))
        CVariantArg::Write(pVal, static_cast<std::int16_t>(m_record.ID()));
    return hr;
}

STDMETHODIMP CData::get_Type(WorkingTableType* pVal) {
    if (pVal != nullptr)
        *pVal = static_cast<WorkingTableType>(m_record.Type());
    return S_OK;
}

STDMETHODIMP CData::get_LastError(VARIANT* pVal) {
    const HRESULT hr = PrepareOut(pVal, VT_I4);
    if (SUCCEEDED(hr))
        CVariantArg::Write(pVal, static_cast<std::int32_t>(m_lLastError));
    return hr;
}

STDMETHODIMP CData::get_Value(VARIANT* pVal) {
    const HRESULT hr = PrepareOut(pVal, VT_R8);
    if (FAILED(hr))
        return hr;
    m_lLastError = NoValueBytes;
    CVariantArg::Write(pVal, 0.0);
    Guarded("CData::get_Value - exception", S_OK, [&] { return DecodeValue(pVal); });
    return S_OK;
}

HRESULT CData::DecodeValue(VARIANT* pVal) {
    // Any exception below leaves the decoding-failed code.
    m_lLastError = DecodingFailed;
    const BYTE type = m_record.Type();
    const int id = m_record.ID();
    if (m_record.DataLength() == 0) {
        m_lLastError = NoValueBytes;
        LogLine(CMonitor::Notice, "CData::get_Value - invalid data");
        return S_OK;
    }
    const auto layout = std::find_if(std::begin(kValueLayouts), std::end(kValueLayouts),
                                     [&](const ValueLayout& entry) { return entry.type == type; });
    if (layout != std::end(kValueLayouts)) {
        if (m_record.DataLength() != LayoutBytes(layout->layout)) {
            m_lLastError = WrongSize;
            LogFormat(CMonitor::Notice, "CData::get_Value - invalid data size for data ID %d", id);
            return S_OK;
        }
        CRecordCursor bytes(m_record.Data(), m_record.DataLength());
        double value = 0.0;
        switch (layout->layout) {
        case Layout::Single:
            value = bytes.ReadAt<float>(0);
            break;
        case Layout::Counter:
            value = static_cast<double>(bytes.ReadAt<std::uint32_t>(0)) + bytes.ReadAt<float>(4);
            break;
        case Layout::SignedByte:
            value = bytes.ReadAt<signed char>(0);
            break;
        case Layout::Unsigned32:
            value = bytes.ReadAt<std::uint32_t>(0);
            break;
        }
        CVariantArg::Write(pVal, value);
        m_lLastError = Succeeded;
        return S_OK;
    }
    const auto hint = std::find_if(std::begin(kMemberHints), std::end(kMemberHints),
                                   [&](const MemberHint& entry) { return entry.type == type; });
    if (hint != std::end(kMemberHints)) {
        m_lLastError = NotForThisType;
        LogFormat(CMonitor::Notice, hint->text, id);
        return S_OK;
    }
    m_lLastError = UnknownType;
    LogFormat(CMonitor::Warning, "CData::get_Value - unknown type of data (ID %d)", id);
    return S_OK;
}

STDMETHODIMP CData::GetBinaryData(BSTR* pData) {
    if (pData == nullptr)
        return E_INVALIDARG;
    m_lLastError = NoValueBytes;
    return Guarded("CData::GetBinaryData - exception", S_OK, [&] {
        if (m_record.DataLength() == 0) {
            LogLine(CMonitor::Notice, "CData::GetBinaryData - invalid data");
            return S_OK;
        }
        BSTR bytes = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(m_record.Data()), m_record.DataLength());
        if (bytes == nullptr)
            return S_OK;
        SysFreeString(*pData);
        *pData = bytes;
        m_lLastError = Succeeded;
        return S_OK;
    });
}

bool CData::AcceptsEntry(const char* member, BYTE type, const char* wrongTypeText, DWORD minimum) {
    m_lLastError = NoValueBytes;
    if (m_record.DataLength() == 0) {
        LogLine(CMonitor::Notice, MemberText(member, "invalid data"));
        return false;
    }
    if (m_record.Type() != type) {
        m_lLastError = NotForThisType;
        LogLine(CMonitor::Warning, wrongTypeText);
        return false;
    }
    if (m_record.DataLength() < minimum) {
        m_lLastError = DecodingFailed;
        LogLine(CMonitor::Notice, MemberText(member, "invalid data"));
        return false;
    }
    return true;
}

STDMETHODIMP CData::GetLogData(VARIANT* StartDate, BSTR* User, BSTR* LogData) {
    if (StartDate == nullptr || User == nullptr || LogData == nullptr)
        return E_POINTER;
    return Guarded("CData::GetLogData - exception", S_OK, [&] { return DecodeLogData(StartDate, User, LogData); });
}

HRESULT CData::DecodeLogData(VARIANT* StartDate, BSTR* User, BSTR* LogData) {
    if (!AcceptsEntry("GetLogData", kLogEntry, "CData::GetLogData - data not of type LogData!", 8))
        return S_OK;
    const HRESULT hr = PrepareOut(StartDate, VT_DATE);
    if (FAILED(hr))
        return hr;
    const BYTE* bytes = m_record.Data();
    CRecordCursor entry(bytes, m_record.DataLength());
    CVariantArg::WriteDate(StartDate, CVardoCommon::RabbitToDATE(entry.ReadAt<std::uint32_t>(0)));
    CString user;
    user.Format("%u.%u.%u.%u", unsigned{bytes[7]}, unsigned{bytes[6]}, unsigned{bytes[5]}, unsigned{bytes[4]});
    PutText(User, static_cast<const char*>(user));
    const DWORD available = std::min(m_record.DataLength() - 8, kLogTextLimit);
    const std::string text = TextUpToZero(bytes + 8, available);
    if (text.size() < available)
        LogLine(CMonitor::Notice, "CData::GetLogData - binary data with in log data found.");
    PutText(LogData, text);
    return S_OK;
}

STDMETHODIMP CData::GetActionData(VARIANT* pActionType, BSTR* ActionData) {
    if (pActionType == nullptr || ActionData == nullptr)
        return E_POINTER;
    return Guarded("CData::GetActionData - exception", S_OK, [&] { return DecodeActionData(pActionType, ActionData); });
}

HRESULT CData::DecodeActionData(VARIANT* pActionType, BSTR* ActionData) {
    if (!AcceptsEntry("GetActionData", kActionEntry, "CData::GetActionData - data not of type ActionData!", 2))
        return S_OK;
    CRecordCursor entry(m_record.Data(), m_record.DataLength());
    const std::uint16_t actionType = entry.ReadAt<std::uint16_t>(0);
    CVariantArg::Write(pActionType, actionType);
    const BYTE* payload = m_record.Data() + 2;
    const DWORD size = std::min(m_record.DataLength() - 2, kActionPayloadLimit);
    CRecordCursor fields(payload, size);
    // The time and the numbered-text forms need their leading fields; shorter payloads are shown
    // as bytes like any other action.
    if ((actionType == 117 || actionType == 258) && size >= 4) {
        const zuk::CDateTime time(CVardoCommon::RabbitToDATE(fields.ReadAt<std::uint32_t>(0)));
        PutText(ActionData, static_cast<const char*>(time.Format(1031, 0)));
    } else if (actionType == 96 && size >= 4) {
        CString text;
        text.Format("%u\t", static_cast<unsigned int>(fields.ReadAt<std::uint16_t>(2)));
        PutText(ActionData, static_cast<const char*>(text) + TextUpToZero(payload + 4, size - 4));
    } else if (std::find(payload, payload + size, BYTE{0}) == payload + size) {
        PutText(ActionData, std::string(payload, payload + size));
    } else {
        LogLine(CMonitor::Notice, "CData::GetActionData - binary data. Converting to hex");
        PutText(ActionData, Hex(payload, size));
    }
    return S_OK;
}

bool CData::AcceptsRecord(const CollectionRow& row) {
    if (row.checksValueBytes) {
        m_lLastError = NoValueBytes;
        if (m_record.DataLength() == 0) {
            LogLine(CMonitor::Notice, MemberText(row.member, "invalid data"));
            return false;
        }
    }
    const BYTE type = m_record.Type();
    if (type != row.types[0] && (row.types[1] == 0 || type != row.types[1])) {
        m_lLastError = NotForThisType;
        LogLine(CMonitor::Warning, row.wrongTypeText);
        return false;
    }
    return true;
}

template <class Collection, class Interface, class Fill>
HRESULT CData::GetCollection(const CollectionRow& row, Interface** out, Fill&& fill) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    const HRESULT hr = Guarded(MemberText(row.member, "exception"), E_FAIL, [&] {
        if (!AcceptsRecord(row))
            return S_OK;
        const HRESULT created = CreateFilledObject<Collection>(out, [&](Collection& collection) {
            return fill(collection, m_record.Data(), static_cast<int>(m_record.DataLength()));
        });
        m_lLastError = created == S_OK ? Succeeded : DecodingFailed;
        if (created != S_OK)
            LogLine(CMonitor::Notice, row.invalidText);
        return S_OK;
    });
    if (FAILED(hr))
        m_lLastError = DecodingFailed;
    return S_OK;
}

STDMETHODIMP CData::GetMBusData(IMBusDataCollection** pVal) {
    return GetCollection<CMBusDataCollection>(
        kMBusRow, pVal, [](CMBusDataCollection& c, const BYTE* d, int n) { return c.SetMBusFrame(d, n, false); });
}

STDMETHODIMP CData::GetZUZData(IMBusDataCollection** pVal) {
    return GetCollection<CMBusDataCollection>(
        kZUZRow, pVal, [](CMBusDataCollection& c, const BYTE* d, int n) { return c.SetNoFrame(d, n); });
}

STDMETHODIMP CData::GetFieldData(IFieldDataCollection** pVal) {
    return GetCollection<CFieldDataCollection>(
        kFieldRow, pVal, [](CFieldDataCollection& c, const BYTE* d, int n) { return c.SetFrame(d, n, true); });
}

STDMETHODIMP CData::GetPidData(INYX_PIDDataCollection** pVal) {
    return GetCollection<CNYX_PIDDataCollection>(
        kPidRow, pVal, [](CNYX_PIDDataCollection& c, const BYTE* d, int n) { return c.SetPIDData(d, n); });
}

STDMETHODIMP CData::GetHxData(IHxDataCollection** pVal) {
    return GetCollection<CHxDataCollection>(
        kHxRow, pVal, [](CHxDataCollection& c, const BYTE* d, int n) { return c.SetFrame(d, n); });
}

STDMETHODIMP CData::GetModBusData(IModBusDataCollection** pVal) {
    return GetCollection<CModBusDataCollection>(
        kModBusRow, pVal, [](CModBusDataCollection& c, const BYTE* d, int n) { return c.SetModBusData(d, n, true); });
}

STDMETHODIMP CData::GetQXModBusData(IModBusDataCollection** pVal) {
    return GetCollection<CModBusDataCollection>(
        kQXModBusRow, pVal, [](CModBusDataCollection& c, const BYTE* d, int n) { return c.SetQXModBusData(d, n); });
}

STDMETHODIMP CData::GetSBusData(ISBusDataCollection** pVal) {
    return GetCollection<CSBusDataCollection>(
        kSBusRow, pVal, [](CSBusDataCollection& c, const BYTE* d, int n) { return c.SetSBusData(d, n); });
}

STDMETHODIMP CData::GetCLBusData(ICLBusInstruction** pVal) {
    return GetCollection<CCLBusInstruction>(kCLBusRow, pVal,
                                            [](CCLBusInstruction& c, const BYTE* d, int n) { return c.SetData(d, n); });
}

STDMETHODIMP CData::GetLONData(ILONDataCollection** pVal) {
    return GetCollection<CLONDataCollection>(
        kLONRow, pVal, [](CLONDataCollection& c, const BYTE* d, int n) { return c.SetFrame(d, n); });
}

STDMETHODIMP CData::GetVE24StateDataCollection(IIO24StateDataCollection** pVal) {
    return GetCollection<CIO24StateDataCollection>(
        kVE24StateRow, pVal, [](CIO24StateDataCollection& c, const BYTE* d, int n) { return c.SetFrame(d, n); });
}

STDMETHODIMP CData::GetVE24CounterDataCollection(IIO24CounterDataCollection** pVal) {
    return GetCollection<CIO24CounterDataCollection>(
        kVE24CounterRow, pVal, [](CIO24CounterDataCollection& c, const BYTE* d, int n) { return c.SetFrame(d, n); });
}

STDMETHODIMP CData::GetRssFeedData(INYXRssFeedDataCollection** pVal) {
    return GetCollection<CNYXRssFeedDataCollection>(
        kRssFeedRow, pVal, [](CNYXRssFeedDataCollection& c, const BYTE* d, int n) { return c.SetData(d, n); });
}

// The wireless collections are handed out also when their telegram is refused; they then hold
// no values.
STDMETHODIMP CData::GetEnOceanData(INYXEnOceanDataCollection** pVal) {
    return GetCollection<NYXEnOceanDataCollection>(kEnOceanRow, pVal, [](auto& c, const BYTE* d, int n) {
        c.Build(d, static_cast<unsigned long>(n));
        return true;
    });
}

STDMETHODIMP CData::GetWMbusData(INYXWirelessMbusDataCollection** pVal) {
    return GetCollection<NYXWirelessMbusDataCollection>(kWMbusRow, pVal, [](auto& c, const BYTE* d, int n) {
        c.Build(d, static_cast<unsigned long>(n));
        return true;
    });
}
