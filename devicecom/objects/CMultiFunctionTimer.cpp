#include "devicecom/objects/CMultiFunctionTimer.h"

#include "devicecom/base/LinkLog.h"

#include <algorithm>
#include <iterator>
#include <string>

using QXL_VARDO::LogFormat;
using zuk::CMonitor;

namespace {

constexpr BYTE kTimerTypes[] = {MC_INVALID,     MC_START_DELAYED, MC_STOP_DELAYED, MC_STARTSTOP_DELAYED,
                                MC_CYCLE_PULSE, MC_START_PULSE,   MC_STOP_PULSE};

bool IsTimerType(BYTE type) {
    return std::find(std::begin(kTimerTypes), std::end(kTimerTypes), type) != std::end(kTimerTypes);
}

constexpr BYTE kTime1IsId = 0x01;
constexpr BYTE kTime2IsId = 0x02;
constexpr BYTE kHighestStartStatus = 3;
constexpr BYTE kHighestResolution = 2;

} // namespace

bool CMultiFunctionTimer::build(const BYTE* data, LONG length) {
    m_time1 = m_time2 = m_signalId = 0;
    m_resolution = m_timerType = m_idFlags = m_startStatus = 0;
    if (length < kRecordBytes || data == nullptr)
        return true;
    // Longer records are taken: only the first 16 bytes are read.
    CRecordCursor record(data, kRecordBytes);
    std::uint16_t reserved = 0;
    record.Read(m_timerType);
    record.Read(m_resolution);
    record.Read(m_signalId);
    record.Read(m_time1);
    record.Read(m_time2);
    record.Read(reserved);
    record.Read(m_idFlags);
    record.Read(m_startStatus);
    if (!IsTimerType(m_timerType)) {
        LogFormat(CMonitor::Warning, "CMultiFunctionTimer::build - invalid micro timer type; '%02Xh'",
                  static_cast<int>(m_timerType));
        m_timerType = MC_INVALID;
    }
    return true;
}

bool CMultiFunctionTimer::stream(zuk::DString& out) {
    out.leere();
    out.putstr(std::string(kRecordBytes, '\0').data(), kRecordBytes);
    CRecordCursor record(out);
    const std::uint16_t reserved = 0;
    return record.Write(m_timerType) && record.Write(m_resolution) && record.Write(m_signalId) &&
           record.Write(m_time1) && record.Write(m_time2) && record.Write(reserved) && record.Write(m_idFlags) &&
           record.Write(m_startStatus);
}

STDMETHODIMP CMultiFunctionTimer::GetTimerType(EN_MICROTIMER_TYPE* enType) {
    if (enType == nullptr)
        return E_POINTER;
    *enType = static_cast<EN_MICROTIMER_TYPE>(m_timerType);
    return S_OK;
}

STDMETHODIMP CMultiFunctionTimer::SetTimerType(EN_MICROTIMER_TYPE enType) {
    const BYTE type = static_cast<BYTE>(enType & 0xFF);
    if (IsTimerType(type)) {
        m_timerType = type;
    } else {
        LogFormat(CMonitor::Error, "CMultiFunctionTimer::SetTimerType - invalid micro timer type: '%02Xh'",
                  static_cast<int>(type));
        m_timerType = MC_INVALID;
    }
    return S_OK;
}

STDMETHODIMP CMultiFunctionTimer::get_Resolution(VARIANT* pVal) {
    // Resolutions 2 and above read back as "0": the main program knows only seconds and ms.
    return get(static_cast<BYTE>(m_resolution == 1 ? '1' : '0'), pVal);
}

STDMETHODIMP CMultiFunctionTimer::put_Resolution(VARIANT newVal) {
    BYTE character = 0;
    const HRESULT hr = put(character, newVal);
    if (FAILED(hr))
        return hr;
    if (character >= '0' && character <= '0' + kHighestResolution) {
        m_resolution = static_cast<BYTE>(character - '0');
    } else {
        LogFormat(CMonitor::Error, "CMultiFunctionTimer::put_Resolution - invalid resolution: '%02Xh'",
                  static_cast<int>(character));
        m_resolution = 0;
    }
    return S_OK;
}

STDMETHODIMP CMultiFunctionTimer::get_SignalID(VARIANT* pVal) {
    return get(m_signalId, pVal);
}

STDMETHODIMP CMultiFunctionTimer::put_SignalID(VARIANT newVal) {
    return put(m_signalId, newVal);
}

STDMETHODIMP CMultiFunctionTimer::get_Time_1(VARIANT* pVal) {
    return get(m_time1, pVal);
}

STDMETHODIMP CMultiFunctionTimer::put_Time_1(VARIANT newVal) {
    return put(m_time1, newVal);
}

STDMETHODIMP CMultiFunctionTimer::get_Time_2(VARIANT* pVal) {
    return get(m_time2, pVal);
}

STDMETHODIMP CMultiFunctionTimer::put_Time_2(VARIANT newVal) {
    return put(m_time2, newVal);
}

HRESULT CMultiFunctionTimer::PutIdFlag(BYTE bit, const VARIANT& value) {
    BYTE flag = 0;
    const HRESULT hr = put(flag, value);
    if (SUCCEEDED(hr) && flag != 0)
        m_idFlags |= bit;
    return hr;
}

STDMETHODIMP CMultiFunctionTimer::get_Time_1_isID(VARIANT* pVal) {
    return get(static_cast<BYTE>(m_idFlags & kTime1IsId), pVal);
}

STDMETHODIMP CMultiFunctionTimer::put_Time_1_isID(VARIANT newVal) {
    return PutIdFlag(kTime1IsId, newVal);
}

STDMETHODIMP CMultiFunctionTimer::get_Time_2_isID(VARIANT* pVal) {
    return get(static_cast<BYTE>((m_idFlags & kTime2IsId) >> 1), pVal);
}

STDMETHODIMP CMultiFunctionTimer::put_Time_2_isID(VARIANT newVal) {
    return PutIdFlag(kTime2IsId, newVal);
}

STDMETHODIMP CMultiFunctionTimer::get_StartStatus(VARIANT* pVal) {
    return get(m_startStatus, pVal);
}

STDMETHODIMP CMultiFunctionTimer::put_StartStatus(VARIANT newVal) {
    BYTE status = 0;
    const HRESULT hr = put(status, newVal);
    if (FAILED(hr))
        return hr;
    if (status <= kHighestStartStatus) {
        m_startStatus = status;
    } else {
        LogFormat(CMonitor::Error, "CMultiFunctionTimer::put_StartStatus - invalid StartStatus: '%02Xh'",
                  static_cast<int>(status));
        m_startStatus = 1;
    }
    return S_OK;
}
