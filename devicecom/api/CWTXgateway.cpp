#include "devicecom/api/CWTXgateway.h"

#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/api/CWTXDeviceCol.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "win/WinBase.h"
#include "zukcommon/CStringUtility.h"

#include <chrono>
#include <ctime>

using namespace QXL_VARDO;

namespace {

// Requests inside the gateway frame: a leading 0xFF and the request's own code.
constexpr BYTE kRequestMark = 0xFF;
constexpr BYTE kBufferSizeRequest = 0x1E;
constexpr BYTE kCloseRequest = 0x08;
constexpr BYTE kBufferDataRequest = 0x12;
constexpr BYTE kBufferDataMark = 0x68;
constexpr WORD kBufferDataAddress = 0x2211;

constexpr int kLongTimeout = 15;
constexpr int kGatewayShortTimeout = 5;
constexpr std::size_t kBlockSize = 512;
constexpr std::size_t kMaximumBlocks = 32;
constexpr std::size_t kRecordSize = CWTXDeviceCol::kRecordSize;
constexpr WORD kLastDeviceId = 1024;
// The guard word with which the device takes a new table into use; the same as the device's.
constexpr WORD kActivationWord = 0xA55A;
constexpr int kFirmwareProps = 2501;
constexpr int kFirmwareDataStateParts = 2508;
constexpr int kGatewayLinkKindTcp = 4;
constexpr BYTE kAutoScanFlag = 2;
constexpr SHORT kGatewayAccessDenied = -5;
constexpr SHORT kGatewayLastPart = 2;
constexpr int kMissesAllowed = 3;

const BYTE* GatewayBytes(const zuk::DString& payload) {
    return reinterpret_cast<const BYTE*>(payload.getstr());
}

// "dd.mm.yy hh:mm:ss::mmm" in UTC.
CString TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    CString text;
    text.Format("%02d.%02d.%02d %02d:%02d:%02d::%03d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900 - 2000,
                utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// True when a block holds a record without ID or with one beyond the table, which ends it.
bool EndsTable(const BYTE* block) {
    for (std::size_t offset = 0; offset < kBlockSize; offset += kRecordSize) {
        const WORD id = LittleEndianAt<WORD>(block + offset);
        if (id == 0 || id > kLastDeviceId)
            return true;
    }
    return false;
}

} // namespace

bool CWTXgateway::HasLink(const char* member, const char* text) const {
    if (m_pConnection != nullptr && m_pConnection->GetLink() != nullptr)
        return true;
    LogFormat(CMonitor::Error, "CWTXgateway::%s - %s", member, text);
    return false;
}

SHORT CWTXgateway::Command(SHORT code, zuk::DString& payload, int timeout, bool* replied) {
    int received = 0;
    const SHORT reply = m_pConnection->GetLink()->Request(payload, code, 0, 0, 0, timeout, &received);
    if (replied != nullptr)
        *replied = received == 1;
    return reply;
}

SHORT CWTXgateway::GatewayCommand(SHORT code, zuk::DString& payload, WORD address, int timeout) {
    if (!m_utils.MakeFrame(payload, address, 0))
        return 0;
    return Command(code, payload, timeout);
}

STDMETHODIMP CWTXgateway::GetBufferSize(VARIANT* vBufSize, VARIANT* bResult) {
    if (vBufSize == nullptr || bResult == nullptr)
        return E_POINTER;
    return Guarded("CWTXgateway::GetBufferSize - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<bool>(bResult, false);
        if (!HasLink("GetBufferSize", "invalid connection"))
            return S_OK;
        zuk::DString payload;
        payload << kRequestMark << kBufferSizeRequest;
        if (GatewayCommand(kBufferSize, payload, 0, kLongTimeout) != 1) {
            LogLine(CMonitor::Error, "CWTXgateway::GetBufferSize - invalid answer");
            return S_OK;
        }
        WORD address = 0;
        BYTE control = 0;
        if (!m_utils.DeCodeFrame(payload, address, control) || payload.laenge() != 7) {
            LogLine(CMonitor::Error, "CWTXgateway::GetBufferSize - invalid answer length");
            return S_OK;
        }
        if (GatewayBytes(payload)[0] != kRequestMark || GatewayBytes(payload)[1] != kBufferSizeRequest) {
            LogLine(CMonitor::Notice, "CWTXgateway::GetBufferSize - invalid data");
            return S_OK;
        }
        CVariantArg::Write<std::int32_t>(
            vBufSize, static_cast<std::int32_t>(LittleEndianAt<std::uint32_t>(GatewayBytes(payload) + 2)));
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CWTXgateway::CloseZAV(VARIANT* vResult) {
    if (vResult == nullptr)
        return E_POINTER;
    return Guarded("CWTXgateway::CloseZAV - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<bool>(vResult, false);
        if (!HasLink("CloseZAV", "invalid connection"))
            return S_OK;
        zuk::DString payload;
        payload << kRequestMark << kCloseRequest;
        if (GatewayCommand(kCloseZAV, payload, 0, kGatewayShortTimeout) != 1) {
            LogLine(CMonitor::Error, "CWTXgateway::CloseZAV - invalid answer");
            return S_OK;
        }
        CVariantArg::Write<bool>(vResult, true);
        return S_OK;
    });
}

STDMETHODIMP CWTXgateway::GetBufferData(BSTR* bstrData, VARIANT Offset, VARIANT BufSize, VARIANT* bResult) {
    if (bstrData == nullptr || bResult == nullptr)
        return E_POINTER;
    HRESULT hr = VariantChangeType(&Offset, &Offset, 0, VT_UI4);
    if (SUCCEEDED(hr))
        hr = VariantChangeType(&BufSize, &BufSize, 0, VT_UI2);
    if (FAILED(hr))
        return hr;
    return Guarded("CWTXgateway::GetBufferData - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<bool>(bResult, false);
        CString line;
        line.Format("%s offset: %lu bufsize: %u", TimeStamp().GetString(), static_cast<unsigned long>(Offset.ulVal),
                    static_cast<unsigned>(BufSize.uiVal));
        Trace(line);
        if (!HasLink("GetBufferData", "invalid connection"))
            return S_OK;
        zuk::DString payload;
        payload << kRequestMark << kBufferDataRequest;
        for (int i = 0; i < 3; ++i)
            payload << static_cast<BYTE>(Offset.ulVal >> (8 * i));
        payload << kBufferDataMark;
        AppendLittleEndian<WORD>(payload, BufSize.uiVal);
        if (GatewayCommand(kBufferData, payload, kBufferDataAddress, kLongTimeout) != 1) {
            LogLine(CMonitor::Error, "CWTXgateway::GetBufferData - invalid answer");
            Trace("invalid command received:");
            TraceHex(payload);
            return S_OK;
        }
        WORD address = 0;
        BYTE control = 0;
        if (!m_utils.DeCodeFrame(payload, address, control)) {
            LogLine(CMonitor::Error, "CWTXgateway::GetBufferData - decoding of data failed");
            Trace("invalid Frame received:");
            TraceHex(payload);
            return S_OK;
        }
        TraceHex(payload);
        *bstrData = SysAllocStringByteLen(payload.getstr(), static_cast<UINT>(payload.laenge()));
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CWTXgateway::ReadDeviceCollection(IWTXDeviceCol** pDevCol) {
    if (pDevCol == nullptr)
        return E_POINTER;
    *pDevCol = nullptr;
    return Guarded("CWTXgateway::ReadDeviceCollection - exception", S_OK, [&]() -> HRESULT {
        if (!HasLink("ReadDeviceCollection", "invalid connection"))
            return S_OK;
        zuk::DString table;
        for (WORD block = 0; block < kMaximumBlocks; ++block) {
            LogFormat(CMonitor::Info, "CWTXgateway::ReadDeviceCollection - reading block %d", static_cast<int>(block));
            zuk::DString payload;
            AppendLittleEndian<WORD>(payload, block);
            if (Command(kReadDevices, payload, kLongTimeout) != 1 ||
                payload.laenge() != static_cast<long>(kBlockSize)) {
                LogLine(CMonitor::Notice, "CWTXgateway::ReadDeviceCollection - empty configuration block read");
                break;
            }
            table << payload;
            if (EndsTable(GatewayBytes(payload)))
                break;
        }
        if (table.laenge() == 0)
            return S_OK;
        CComObject<CWTXDeviceCol>* collection = nullptr;
        if (FAILED(CComObject<CWTXDeviceCol>::CreateInstance(&collection)))
            return S_OK;
        const CComPtr<IWTXDeviceCol> held(collection);
        if (collection->SetDeviceData(table))
            held->QueryInterface(uuidof<IWTXDeviceCol>(), reinterpret_cast<void**>(pDevCol));
        return S_OK;
    });
}

STDMETHODIMP CWTXgateway::WriteDeviceCollection(IWTXDeviceCol* DevCol) {
    return Guarded("CWTXgateway::WriteDeviceCollection - exception", S_OK, [&]() -> HRESULT {
        if (!HasLink("WriteDeviceCollection", "invalid connection"))
            return S_OK;
        auto* collection = dynamic_cast<CWTXDeviceCol*>(DevCol);
        if (collection == nullptr) {
            LogLine(CMonitor::Error, "CWTXgateway::WriteDeviceCollection - invalid Param");
            return E_POINTER;
        }
        zuk::DString table;
        collection->GetDeviceData(table);
        // A table that fills its last block is followed by a zero block that marks its end.
        const std::size_t blocks = std::min(static_cast<std::size_t>(table.laenge()) / kBlockSize + 1, kMaximumBlocks);
        for (std::size_t block = 0; block < blocks; ++block) {
            LogFormat(CMonitor::Info, "CWTXgateway::WriteDeviceCollection - writing block %d of %d.",
                      static_cast<int>(block), static_cast<int>(blocks));
            zuk::DString payload;
            AppendLittleEndian<WORD>(payload, static_cast<WORD>(block));
            const long start = static_cast<long>(block * kBlockSize);
            const long taken = std::max(0L, std::min(static_cast<long>(kBlockSize), table.laenge() - start));
            payload.addstr(table.getstr() + start, taken);
            for (long i = taken; i < static_cast<long>(kBlockSize); ++i)
                payload << '\0';
            if (Command(kWriteDevices, payload, kLongTimeout) != 1) {
                LogLine(CMonitor::Error, "CWTXgateway::WriteDeviceCollection - failed to write instruction block");
                return S_FALSE;
            }
        }
        zuk::DString activation;
        AppendLittleEndian<WORD>(activation, kActivationWord);
        if (Command(kWriteDevices, activation, kLongTimeout) != 1) {
            LogLine(CMonitor::Error, "CWTXgateway::WriteDeviceCollection - succeeded but activation failed");
            return S_FALSE;
        }
        LogLine(CMonitor::Info, "CWTXgateway::WriteDeviceCollection - succeeded and activated");
        return S_OK;
    });
}

HRESULT CWTXgateway::ReplyCodeCommand(SHORT code, VARIANT* result, const VARIANT& withoutLink) {
    if (result == nullptr)
        return E_POINTER;
    if (m_pConnection == nullptr || m_pConnection->GetLink() == nullptr) {
        VariantInit(result);
        VariantCopy(result, &withoutLink);
        return S_OK;
    }
    zuk::DString payload;
    CVariantArg::Write<std::int16_t>(result, Command(code, payload, kGatewayShortTimeout));
    return S_OK;
}

STDMETHODIMP CWTXgateway::StartZAVScan(VARIANT* bSuccess) {
    return Guarded("CWTXgateway::StartZAVScan - exception", E_FAIL,
                   [&] { return ReplyCodeCommand(kStartScan, bSuccess, CComVariant(static_cast<short>(kStartScan))); });
}

STDMETHODIMP CWTXgateway::ConvertWorkingTable(VARIANT* bResult) {
    return Guarded("CWTXgateway::ConvertWorkingTable - exception", E_FAIL, [&] {
        return ReplyCodeCommand(kConvertWorkingTable, bResult, CComVariant(static_cast<short>(kConvertWorkingTable)));
    });
}

STDMETHODIMP CWTXgateway::UpdateZAVData(VARIANT* varResult) {
    return Guarded("CWTXgateway::UpdateZAVData - exception", E_FAIL,
                   [&] { return ReplyCodeCommand(kUpdateData, varResult, CComVariant(-1)); });
}

STDMETHODIMP CWTXgateway::SetZAVProps(VARIANT AutoZAVScan, VARIANT Cycle, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    HRESULT hr = VariantChangeType(&AutoZAVScan, &AutoZAVScan, 0, VT_BOOL);
    if (SUCCEEDED(hr))
        hr = VariantChangeType(&Cycle, &Cycle, 0, VT_UI2);
    if (FAILED(hr))
        return hr;
    return Guarded("CWTXgateway::SetZAVProps - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<std::int32_t>(bResult, 0);
        if (m_pConnection != nullptr && m_pConnection->GetFirmwareNumber() < kFirmwareProps) {
            LogLine(CMonitor::Error, "CWTXgateway::SetZAVProps - incompatible firmware version");
            return S_OK;
        }
        if (!HasLink("SetZAVProps", "no connection"))
            return S_OK;
        zuk::DString payload;
        AppendLittleEndian<WORD>(payload, Cycle.uiVal);
        payload << static_cast<BYTE>(AutoZAVScan.boolVal != VARIANT_FALSE ? kAutoScanFlag : 0);
        for (int i = 0; i < 5; ++i)
            payload << '\0';
        CVariantArg::Write<bool>(bResult, Command(kSetProps, payload, kGatewayShortTimeout) == 1);
        return S_OK;
    });
}

STDMETHODIMP CWTXgateway::GetZAVProps(VARIANT* AutoZAVScan, VARIANT* Cycle, VARIANT* bResult) {
    if (AutoZAVScan == nullptr || Cycle == nullptr || bResult == nullptr)
        return E_POINTER;
    return Guarded("CWTXgateway::GetZAVProps - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<std::int32_t>(bResult, 0);
        if (m_pConnection != nullptr && m_pConnection->GetFirmwareNumber() < kFirmwareProps) {
            LogLine(CMonitor::Error, "CWTXgateway::GetZAVProps - incompatible firmwareversion");
            return S_OK;
        }
        if (!HasLink("GetZAVProps", "no connection"))
            return S_OK;
        zuk::DString payload;
        const SHORT reply = Command(kGetProps, payload, kGatewayShortTimeout);
        if (reply == kGatewayAccessDenied)
            LogLine(CMonitor::Error, "CWTXgateway::GetZAVProps - access denied");
        if (reply != 1 || payload.laenge() < 3)
            return S_OK;
        CVariantArg::Write<std::uint16_t>(Cycle, LittleEndianAt<WORD>(GatewayBytes(payload)));
        CVariantArg::Write<bool>(AutoZAVScan, GatewayBytes(payload)[2] == kAutoScanFlag);
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

bool CWTXgateway::ReadDataStateInParts(zuk::DString& values, SHORT& lastCode) {
    int misses = 0;
    while (true) {
        zuk::DString payload;
        AppendLittleEndian<WORD>(payload, static_cast<WORD>(values.laenge() / 4));
        bool replied = false;
        lastCode = Command(kDataStateParts, payload, kLongTimeout, &replied);
        // Only the end code closes the transfer; an empty reply with any other code is a miss.
        if (replied && lastCode == kGatewayLastPart && payload.laenge() % 4 == 0) {
            values << payload;
            return true;
        }
        if (replied && lastCode == 1 && payload.laenge() > 0 && payload.laenge() % 4 == 0) {
            values << payload;
            misses = 0;
            continue;
        }
        // A reply that did not come is a miss like a malformed one.
        if (++misses > kMissesAllowed)
            return false;
    }
}

STDMETHODIMP CWTXgateway::GetZAVDataState(VARIANT* DataState, VARIANT* bResult) {
    if (DataState == nullptr || bResult == nullptr)
        return E_POINTER;
    return Guarded("CWTXgateway::GetZAVDataState - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<std::int32_t>(bResult, 0);
        if (!HasLink("GetZAVDataState", "invalid connection"))
            return S_OK;
        zuk::DString values;
        SHORT lastCode = 0;
        bool accepted = false;
        if (m_pConnection->GetFirmwareNumber() < kFirmwareDataStateParts ||
            m_pConnection->GetLinkKind() == kGatewayLinkKindTcp) {
            lastCode = Command(kDataState, values, kLongTimeout);
            accepted = lastCode == 1 && values.laenge() >= 4 && values.laenge() % 4 == 0;
        } else {
            accepted = ReadDataStateInParts(values, lastCode);
        }
        if (!accepted) {
            LogLine(CMonitor::Notice, "CWTXgateway::GetZAVDataState - invalid response");
            CVariantArg::Write<std::int16_t>(bResult, lastCode);
            return S_OK;
        }
        const ULONG count = static_cast<ULONG>(values.laenge() / 4);
        SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, count);
        for (LONG i = 0; i < static_cast<LONG>(count); ++i) {
            LONG value = LittleEndianAt<std::int32_t>(GatewayBytes(values) + 4 * i);
            SafeArrayPutElement(array, &i, &value);
        }
        DataState->vt = VT_ARRAY | VT_I4;
        DataState->parray = array;
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP CWTXgateway::LogTransfer(BSTR bstrLogFileName) {
    if (m_trace.is_open()) {
        m_trace.flush();
        m_trace.close();
    }
    m_trace.clear();
    const CString name = zuk::CStringUtility::bstrToCString(bstrLogFileName);
    m_trace.open(win::PosixPath(name.GetString()), std::ios::out | std::ios::trunc);
    return S_OK;
}

void CWTXgateway::Trace(const char* text) {
    if (m_trace.is_open())
        m_trace << text << "\r\n";
}

void CWTXgateway::TraceHex(const zuk::DString& bytes) {
    if (!m_trace.is_open())
        return;
    CString line = TimeStamp() + " - ";
    for (long i = 0; i < bytes.laenge(); ++i) {
        CString group;
        group.Format("%02X ", GatewayBytes(bytes)[i]);
        line += group;
    }
    Trace(line);
}
