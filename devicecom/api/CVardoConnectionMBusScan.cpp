// The device's M-Bus scan and its switches and search options, the waiting times of the field
// ports and the list of OBIS codes of the CL-Bus readings.
#include "devicecom/api/CVardoConnection.h"

#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstring>

using namespace QXL_VARDO;

namespace {

// Above this firmware the scan byte says 2 for on, up to it 0. One threshold for both ways, so
// that a device of exactly this firmware reads back what was written.
constexpr int kFirmwareScanByte = 2308;
constexpr BYTE kScanOff = 1;
constexpr int kFirmwareSearchOps = 2501;
constexpr SHORT kAccessDenied = -5;
constexpr long kObisField = 10;
constexpr long kObisFields = 32;
constexpr long kObisPayload = 512;

BYTE ScanOnByte(int firmware) {
    return firmware > kFirmwareScanByte ? 2 : 0;
}

} // namespace

STDMETHODIMP CVardoConnection::StartMBusScan(VARIANT* bSuccess) {
    if (bSuccess == nullptr)
        return E_POINTER;
    return Guarded("CVardoConnection::StartMBusScan - exception", E_FAIL, [&] {
        // Without a link no scan starts: the result is the failed exchange's, not the command's
        // own number, which a caller would take for a device's answer.
        SHORT code = CConnection::kNoReply;
        zuk::DString payload;
        if (m_pConnection != nullptr)
            code = Exchange(kStartMBusScan, payload, 5);
        CVariantArg::Write<std::int16_t>(bSuccess, code);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::get_AutoMBusScan(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const HRESULT hr = VariantChangeType(pVal, pVal, 0, VT_BOOL);
    if (FAILED(hr))
        return hr;
    pVal->boolVal = VARIANT_TRUE;
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::get_AutoMBusScan - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::get_AutoMBusScan - exception", S_OK, [&] {
        zuk::DString reply;
        if (Exchange(kGetAutoScan, reply, 8) != 1 || reply.laenge() != 1) {
            LogLine(CMonitor::Notice, "CVardoConnection::get_AutoMBusScan - invalid response");
            return E_FAIL;
        }
        pVal->boolVal = static_cast<BYTE>(reply[0L]) == ScanOnByte(m_firmwareNumber) ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::put_AutoMBusScan(VARIANT newVal) {
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::put_AutoMBusScan - no connection"))
        return S_OK;
    bool on = false;
    const HRESULT hr = CVariantArg::Read(newVal, on);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::put_AutoMBusScan - exception", S_OK, [&] {
        zuk::DString payload;
        payload << static_cast<char>(on ? ScanOnByte(m_firmwareNumber) : kScanOff);
        Exchange(kPutAutoScan, payload, 5);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetMBusSearchOps(VARIANT Retries, VARIANT WaitTime, VARIANT* bSuccess) {
    if (bSuccess == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bSuccess, 0);
    if (m_firmwareNumber < kFirmwareSearchOps) {
        LogLine(CMonitor::Error, "CVardoConnection::SetMBusSearchOps - incompatible firmware version");
        return S_OK;
    }
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetMBusSearchOps - no connection"))
        return S_OK;
    BYTE attempts = 0;
    std::uint16_t wait = 0;
    HRESULT hr = CVariantArg::Read(Retries, attempts);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(WaitTime, wait);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::SetMBusSearchOps - exception", S_OK, [&] {
        zuk::DString payload;
        payload << '\0' << '\0' << '\0' << '\0';
        CRecordCursor cursor(payload);
        cursor.Write(attempts);
        cursor.Write(wait);
        CVariantArg::Write<bool>(bSuccess, Exchange(kSetSearchOps, payload, 5) == 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetMBusSearchOps(VARIANT* Retries, VARIANT* WatitTime, VARIANT* bSuccess) {
    if (Retries == nullptr || WatitTime == nullptr || bSuccess == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bSuccess, 0);
    if (m_firmwareNumber < kFirmwareSearchOps) {
        LogLine(CMonitor::Error, "CVardoConnection::GetMBusSearchOps - incompatible firmwareversion");
        return S_OK;
    }
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetMBusSearchOps - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetMBusSearchOps - exception", S_OK, [&] {
        zuk::DString reply;
        const SHORT code = Exchange(kGetSearchOps, reply, 5);
        if (code == kAccessDenied)
            LogLine(CMonitor::Error, "CVardoConnection::GetMBusSearchOps - access denied");
        if (code != 1 || reply.laenge() < 3)
            return S_OK;
        CRecordCursor cursor(reply);
        CVariantArg::Write<BYTE>(Retries, cursor.ReadAt<BYTE>(0));
        CVariantArg::Write<std::uint16_t>(WatitTime, cursor.ReadAt<std::uint16_t>(1));
        CVariantArg::Write<std::int32_t>(bSuccess, 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetFieldComWait(VARIANT Field1Wait10ms, VARIANT Field2Wait10ms) {
    if (m_pConnection == nullptr)
        return S_OK;
    BYTE field1 = 0;
    BYTE field2 = 0;
    HRESULT hr = CVariantArg::Read(Field1Wait10ms, field1);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Field2Wait10ms, field2);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::SetFieldComWait - exception", S_OK, [&] {
        m_strLog.Format("CVardoConnection::SetFieldComWait - Field1 to %d ms, Field2 to %d ms", field1 * 10,
                        field2 * 10);
        LogLine(CMonitor::Info, m_strLog);
        zuk::DString payload;
        payload << static_cast<char>(field1) << static_cast<char>(field2);
        const bool stored = Exchange(kSetFieldWait, payload, 10) == 1;
        LogLine(stored ? CMonitor::Info : CMonitor::Error, stored ? "CVardoConnection::SetFieldComWait - succeeded"
                                                                  : "CVardoConnection::SetFieldComWait - failed");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetFieldComWait(VARIANT* Field1Wait10ms, VARIANT* Field2Wait10ms) {
    if (Field1Wait10ms == nullptr || Field2Wait10ms == nullptr)
        return E_POINTER;
    Field1Wait10ms->vt = VT_EMPTY;
    Field2Wait10ms->vt = VT_EMPTY;
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetFieldComWait - no connection"))
        return S_FALSE;
    return Guarded("CVardoConnection::GetFieldComWait - exception", S_OK, [&] {
        zuk::DString reply;
        if (Exchange(kGetFieldWait, reply, 6) != 1 || reply.laenge() < 2) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetFieldComWait - failed");
            return S_FALSE;
        }
        CVariantArg::Write<BYTE>(Field1Wait10ms, static_cast<BYTE>(reply[0L]));
        CVariantArg::Write<BYTE>(Field2Wait10ms, static_cast<BYTE>(reply[1L]));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetObisKzList(VARIANT vObisKzList, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::SetObisKzList - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::SetObisKzList - exception", S_OK, [&] {
        CStringArray codes;
        zuk::CVariantUtilities::CStringArrayFromVariant(codes, vObisKzList);
        zuk::DString payload;
        for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            if (codes[i].GetLength() > kObisField) {
                LogFormat(CMonitor::Error,
                          "CVardoConnection::SetObisKzList - size of obis code '%s' exceeds the maximum size of %d "
                          "characters",
                          codes[i].GetString(), static_cast<int>(kObisField));
                return S_OK;
            }
            payload.addstr(codes[i].GetString(), codes[i].GetLength());
            for (long pad = codes[i].GetLength(); pad < kObisField; ++pad)
                payload << '\0';
        }
        while (payload.laenge() < kObisPayload)
            payload << '\0';
        if (Exchange(kSetObisList, payload, 6) != 1) {
            LogLine(CMonitor::Notice, "CVardoConnection::SetObisKzList - invalid answer");
            return S_OK;
        }
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetObisKzList(VARIANT* lObisKzList) {
    if (lObisKzList == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(lObisKzList, false);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetObisKzList - no connection")) {
        CVariantArg::Write<std::int32_t>(lObisKzList, 0);
        return S_OK;
    }
    try {
        zuk::DString reply;
        if (Exchange(kGetObisList, reply, 6) != 1 || reply.laenge() < kObisField * kObisFields) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetObisKzList - invalid answer");
            return S_OK;
        }
        CStringArray codes;
        for (long field = 0; field < kObisFields; ++field) {
            const char* start = reply.getstr() + field * kObisField;
            codes.Add(CString(start, static_cast<int>(::strnlen(start, kObisField))));
        }
        zuk::CVariantUtilities::VariantFromCStringArray(*lObisKzList, codes);
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::GetObisKzList - exception");
        CVariantArg::Write<std::int32_t>(lObisKzList, 0);
    }
    return S_OK;
}
