// The device clock: reading and setting it, its drift correction, its time zone and the SNTP time
// servers the device corrects itself from.
#include "devicecom/api/CVardoConnection.h"

#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CStringUtility.h"

#include <cmath>
#include <optional>

using namespace QXL_VARDO;

namespace {

constexpr SHORT kExternalSync = -3;
constexpr int kClockTimeout = 10;
constexpr int kTimeValidTimeout = 5;
constexpr SHORT kTimeZoneUnset = -999;
// The zone the device takes when it is given one off the quarter hour, in minutes.
constexpr std::int32_t kDefaultTimeZone = 60;
constexpr float kMaxDrift = 10.0f;
constexpr char kSntpProtocol = '3';

// Block layout of the time servers by firmware: none before kFirmwareServerList, then 255
// bytes, then 256; the summer-time bit is understood from kFirmwareSummerTime on.
constexpr int kFirmwareServerList = 1307;
constexpr int kFirmwareLongBlock = 1508;
constexpr int kFirmwareSummerTime = 1312;
constexpr long kShortBlock = 64;
constexpr long kMediumBlock = 255;
constexpr long kLongBlock = 256;
constexpr long kServerListOffset = 4;
constexpr BYTE kFlagAutoCorrection = 0x01;
constexpr BYTE kFlagsSntp = 0x03;
constexpr BYTE kFlagSummerTime = 0x80;

CString FormatDate(DATE date) {
    return zuk::CDateTime(date).Format(1031, 0);
}

zuk::DString DeviceTimePayload(DATE date) {
    zuk::DString payload;
    payload.addstr("\0\0\0\0", 4);
    CRecordCursor(payload).Write<std::uint32_t>(CVardoCommon::DATEToRabbit(date));
    return payload;
}

// The PC's offset from UTC in minutes, or nothing when the clock gives no valid time.
std::optional<int> LocalOffsetMinutes() {
    zuk::CDateTime local;
    zuk::CDateTime utc;
    local.SetCurrentTime(false, false);
    utc.SetCurrentTime(false, true);
    if (local.GetStatus() != zuk::CDateTime::valid || utc.GetStatus() != zuk::CDateTime::valid)
        return std::nullopt;
    return static_cast<int>(std::lround((local.GetDATE() - utc.GetDATE()) * 24 * 60));
}

struct TimeSetTexts {
    const char* externalSync;
    const char* succeeded;
    const char* failed;
};

// The outcome of a clock-setting command: S_OK only for the device's success.
HRESULT ClockSetResult(SHORT code, const TimeSetTexts& texts) {
    if (code == kExternalSync) {
        LogLine(CMonitor::Error, texts.externalSync);
        return S_FALSE;
    }
    if (code == 1) {
        LogLine(CMonitor::Info, texts.succeeded);
        return S_OK;
    }
    LogLine(CMonitor::Warning, texts.failed);
    return S_FALSE;
}

} // namespace

STDMETHODIMP CVardoConnection::get_Time(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const HRESULT hr = VariantChangeType(pVal, pVal, 0, VT_DATE);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::get_Time - exception", S_OK, [&] {
        zuk::DString payload;
        const SHORT code = Exchange(kGetTime, payload, kClockTimeout);
        if (code == 1 && payload.laenge() == 4) {
            pVal->date = RabbitToDATE(CRecordCursor(payload).ReadAt<std::uint32_t>(0));
            LogFormat(CMonitor::Info, "CVardoConnection::get_Time - succeeded %s", FormatDate(pVal->date).GetString());
        } else {
            LogLine(CMonitor::Warning, "CVardoConnection::get_Time - failed");
        }
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::put_Time(VARIANT newVal) {
    LogLine(CMonitor::Warning,
            "CVardoConnection::put_Time - you should be aware that the device takes your time as given in "
            "'newVal' with out any modifications!");
    LogLine(CMonitor::Warning,
            "CVardoConnection::put_Time - to be sure setting the correct system time, you should use the "
            "method: 'SetSystemTime_DontCalcDrift()' instead.");
    if (m_pConnection == nullptr)
        return S_OK;
    DATE date = 0.0;
    const HRESULT hr = CVariantArg::ReadDate(newVal, date);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::put_Time - exception", S_FALSE, [&] {
        LogFormat(CMonitor::Info, "CVardoConnection::put_Time - new time: '%s'", FormatDate(date).GetString());
        zuk::DString payload = DeviceTimePayload(date);
        return ClockSetResult(Exchange(kSetTime, payload, kClockTimeout),
                              {"CVardoConnection::put_Time - failed due to active external sync",
                               "CVardoConnection::put_Time - succeeded", "CVardoConnection::put_Time - failed"});
    });
}

STDMETHODIMP CVardoConnection::SetSystemTime_DontCalcDrift() {
    if (m_pConnection == nullptr)
        return S_OK;
    return Guarded("CVardoConnection::SetSystemTime_DontCalcDrift - exception", S_FALSE, [&] {
        const std::optional<int> pcOffset = LocalOffsetMinutes();
        if (pcOffset && *pcOffset != m_timeZone)
            LogLine(
                CMonitor::Warning,
                "CVardoConnection::SetSystemTime_DontCalcDrift - Timezones (local PC to remote device) are different!");
        zuk::CDateTime now;
        if (m_timeZone > kTimeZoneUnset) {
            now.SetCurrentTime(false, true);
            now = now.GetDATE() + m_timeZone / (24.0 * 60.0);
        } else {
            LogLine(CMonitor::Warning,
                    "CVardoConnection::SetSystemTime_DontCalcDrift - Timezone not set - using local time zone!");
            now.SetCurrentTime(false, false);
        }
        LogFormat(CMonitor::Info, "CVardoConnection::SetSystemTime_DontCalcDrift - new time: '%s'",
                  FormatDate(now.GetDATE()).GetString());
        zuk::DString payload = DeviceTimePayload(now.GetDATE());
        return ClockSetResult(Exchange(kSetSystemTime, payload, kClockTimeout),
                              {"CVardoConnection::SetSystemTime_DontCalcDrift - failed due to active external sync",
                               "CVardoConnection::SetSystemTime_DontCalcDrift - succeeded",
                               "CVardoConnection::SetSystemTime_DontCalcDrift - failed"});
    });
}

STDMETHODIMP CVardoConnection::get_TimeValid(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pVal, -1);
    return Guarded("CVardoConnection::get_TimeValid - Send-Receive Failed", S_FALSE, [&] {
        zuk::DString payload;
        int received = 0;
        const SHORT code = Exchange(kTimeValid, payload, kTimeValidTimeout, &received);
        if (received == 1)
            pVal->lVal = code;
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::get_TimeZone(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pVal, m_timeZone);
    return S_OK;
}

STDMETHODIMP CVardoConnection::put_TimeZone(VARIANT newVal) {
    std::int32_t minutes = 0;
    const HRESULT hr = CVariantArg::Read(newVal, minutes);
    if (FAILED(hr))
        return hr;
    m_timeZone = static_cast<SHORT>(minutes);
    return S_OK;
}

STDMETHODIMP CVardoConnection::SetTimeDrift(VARIANT fTimeDrift) {
    if (m_pConnection == nullptr)
        return S_OK;
    float drift = 0.0f;
    const HRESULT hr = CVariantArg::Read(fTimeDrift, drift);
    if (FAILED(hr))
        return hr;
    // S_FALSE tells the caller that no drift was set: a value out of range or one the device did
    // not confirm.
    if (!(drift >= -kMaxDrift && drift <= kMaxDrift)) {
        LogLine(CMonitor::Error, "CVardoConnection::SetTimeDrift - invalid value");
        return S_FALSE;
    }
    return Guarded("CVardoConnection::SetTimeDrift - exception", S_FALSE, [&] {
        zuk::DString payload;
        payload.addstr("\0\0\0\0", 4);
        CRecordCursor(payload).Write(drift);
        const bool done = Exchange(kSetTimeDrift, payload, kClockTimeout) == 1;
        LogLine(done ? CMonitor::Info : CMonitor::Warning,
                done ? "CVardoConnection::SetTimeDrift - succeeded" : "CVardoConnection::SetTimeDrift - failed");
        return done ? S_OK : S_FALSE;
    });
}

STDMETHODIMP CVardoConnection::GetTimeCorrection(VARIANT*, VARIANT*, VARIANT*) {
    return E_NOTIMPL;
}

STDMETHODIMP CVardoConnection::SetTimeServer(VARIANT bAutoTimeCorrection, VARIANT bUseSNTP, VARIANT uiSummertimerType,
                                             VARIANT* TimeServers, VARIANT* /*ServerProtokolls*/, VARIANT TimeZone,
                                             VARIANT DisplayTimeZone, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    if (m_pConnection == nullptr)
        return S_OK;
    bool useSntp = false;
    bool autoCorrection = false;
    BYTE summerTimeType = 0;
    std::int32_t timeZone = 0;
    BYTE displayTimeZone = 0;
    for (HRESULT hr : {CVariantArg::Read(bUseSNTP, useSntp), CVariantArg::Read(bAutoTimeCorrection, autoCorrection),
                       CVariantArg::Read(uiSummertimerType, summerTimeType), CVariantArg::Read(TimeZone, timeZone),
                       CVariantArg::Read(DisplayTimeZone, displayTimeZone)})
        if (FAILED(hr))
            return hr;
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::SetTimeServer - exception", S_OK, [&] {
        CStringArray servers;
        if (TimeServers != nullptr)
            zuk::CStringUtility::CStringArrayFromVariant(servers, *TimeServers);
        BYTE flags = 0;
        if (useSntp) {
            flags = kFlagsSntp;
            // The device keeps zones in quarter hours only; anything else falls back to its default.
            if (timeZone % 15 != 0) {
                LogLine(CMonitor::Error,
                        "CVardoConnection::SetTimeServer - invalid time zone. Must be set in minutes diff "
                        "to UTC.");
                LogLine(CMonitor::Warning,
                        "CVardoConnection::SetTimeServer - setting to default: 60 Minutes before UTC");
                timeZone = kDefaultTimeZone;
            }
        } else if (autoCorrection) {
            flags = kFlagAutoCorrection;
        }
        if (m_firmwareNumber >= kFirmwareSummerTime && summerTimeType == 1) {
            flags |= kFlagSummerTime;
            LogLine(CMonitor::Info, "CVardoConnection::SetTimeServer - summer time is in use");
        }
        m_timeZone = static_cast<SHORT>(timeZone);
        zuk::DString block;
        block << flags;
        block.addstr("\0\0", 2);
        CRecordCursor(block).WriteAt<std::int16_t>(1, m_timeZone);
        block << displayTimeZone;
        LogFormat(CMonitor::Info, "CVardoConnection::SetTimeServer - Firmware: %d", m_firmwareNumber);
        if (m_firmwareNumber >= kFirmwareServerList) {
            const long blockSize = m_firmwareNumber >= kFirmwareLongBlock ? kLongBlock : kMediumBlock;
            for (INT_PTR i = 0; i < servers.GetSize(); ++i) {
                const CString& name = servers[i];
                if (block.laenge() + name.GetLength() + 4 < kLongBlock) {
                    block << name.GetString() << kSntpProtocol << '\0';
                    LogFormat(CMonitor::Info, "CVardoConnection::SetTimeServer - time server #%d: '%s'",
                              static_cast<int>(i), name.GetString());
                } else {
                    LogLine(CMonitor::Warning,
                            "CVardoConnection::SetTimeServer - too many time servers defined. Cutting...");
                }
            }
            Pad(block, blockSize);
        } else {
            if (servers.GetSize() > 0 && useSntp)
                LogLine(CMonitor::Warning, "CVardoConnection::SetTimeServer - wrong firmware version for SNTP");
            Pad(block, kShortBlock);
        }
        LogFormat(CMonitor::Info, "CVardoConnection::SetTimeServer - adaptive time: '%s'",
                  autoCorrection ? "on" : "off");
        const bool done = Exchange(kSetTimeServer, block, kClockTimeout) == 1;
        LogLine(done ? CMonitor::Info : CMonitor::Warning,
                done ? "CVardoConnection::SetTimeServer - succeeded" : "CVardoConnection::SetTimeServer - failed");
        CVariantArg::Write<bool>(bResult, done);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetTimeServer(VARIANT* bAutoTimeCorrection, VARIANT* bUseSNTP,
                                             VARIANT* uiSummertimerType, VARIANT* TimeServers,
                                             VARIANT* ServerProtokolls, VARIANT* DisplayTimeZone, VARIANT* TimeZone) {
    for (VARIANT* out :
         {bAutoTimeCorrection, bUseSNTP, uiSummertimerType, TimeServers, ServerProtokolls, DisplayTimeZone, TimeZone})
        if (out == nullptr)
            return E_POINTER;
    if (m_pConnection == nullptr)
        return S_OK;
    return Guarded("CVardoConnection::GetTimeServer - exception", S_OK, [&] {
        zuk::ExtendedDString block;
        if (Exchange(kGetTimeServer, block, kClockTimeout) != 1 || block.laenge() < kShortBlock) {
            LogLine(CMonitor::Warning, "CVardoConnection::GetTimeServer - failed");
            return S_OK;
        }
        CRecordCursor cursor(static_cast<const zuk::DString&>(block));
        const BYTE flags = cursor.ReadAt<BYTE>(0);
        const bool sntp = (flags & kFlagsSntp) == kFlagsSntp;
        for (VARIANT* out : {bAutoTimeCorrection, bUseSNTP, uiSummertimerType, TimeServers, ServerProtokolls,
                             DisplayTimeZone, TimeZone})
            VariantInit(out);
        CVariantArg::Write<bool>(bUseSNTP, sntp);
        CVariantArg::Write<bool>(bAutoTimeCorrection, !sntp && (flags & kFlagAutoCorrection) != 0);
        CVariantArg::Write<BYTE>(uiSummertimerType, (flags & kFlagSummerTime) != 0 ? 1 : 0);
        m_timeZone = cursor.ReadAt<std::int16_t>(1);
        // The sixth output carries the zone and the seventh the display index, in the order in
        // which SetTimeServer takes them.
        CVariantArg::Write<std::int32_t>(DisplayTimeZone, m_timeZone);
        CVariantArg::Write<BYTE>(TimeZone, cursor.ReadAt<BYTE>(3));
        long end = kServerListOffset;
        while (end < block.laenge() - 1 && !(block[end] == 0 && block[end + 1] == 0))
            ++end;
        if (end > kServerListOffset) {
            zuk::ExtendedDString list(block.getstr() + kServerListOffset, end - kServerListOffset);
            CStringArray entries;
            CStringArray names;
            CStringArray protocols;
            list.Split(entries, '\0');
            for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
                const CString& entry = entries[i];
                if (entry.IsEmpty())
                    continue;
                names.Add(entry.Left(entry.GetLength() - 1));
                protocols.Add(entry.Right(1));
            }
            zuk::CStringUtility::VariantFromCStringArray(*TimeServers, names);
            zuk::CStringUtility::VariantFromCStringArray(*ServerProtokolls, protocols);
        }
        LogLine(CMonitor::Info, "CVardoConnection::GetTimeServer - succeeded");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetTimeServer2() {
    LogLine(CMonitor::Error, "CVardoConnection::SetTimeServer2 - not impelmente");
    return S_OK;
}

STDMETHODIMP CVardoConnection::GetTimeServer2() {
    LogLine(CMonitor::Error, "CVardoConnection::GetTimeServer2 - not impelmente");
    return S_OK;
}

STDMETHODIMP CVardoConnection::TestSNTPServer(BSTR Server, BSTR /*Protokoll*/, VARIANT* Time) {
    if (Time == nullptr)
        return E_POINTER;
    const HRESULT hr = VariantChangeType(Time, Time, 0, VT_DATE);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::TestSNTPServer - exception", S_OK, [&] {
        zuk::ExtendedDString payload;
        payload.SetBSTR(Server);
        payload << kSntpProtocol;
        const SHORT code = Exchange(kTestSntp, payload, kClockTimeout);
        if (code == 1 && payload.laenge() == 4) {
            Time->date =
                RabbitToDATE(CRecordCursor(static_cast<const zuk::DString&>(payload)).ReadAt<std::uint32_t>(0));
            LogLine(CMonitor::Info, "CVardoConnection::TestSNTPServer - succeeded");
        } else {
            Time->date = 0.0;
            LogLine(CMonitor::Warning, "CVardoConnection::TestSNTPServer - failed");
        }
        return S_OK;
    });
}
