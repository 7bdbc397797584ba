#include "devicecom/objects/CHXInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/RecordNumbers.h"

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// The pressure field holds a single constant, or a value ID followed by the bytes FF FF.
constexpr ULONG kPressure = 0;
constexpr ULONG kIdMarker = 2;
constexpr std::uint16_t kIdMarkerValue = 0xFFFF;
constexpr ULONG kAddressTemp1 = 4;
constexpr ULONG kAddressHum1 = 6;
constexpr ULONG kAddressTemp2 = 8;
constexpr ULONG kAddressHum2 = 10;
// In hundredths of a percent.
constexpr ULONG kCriticalHumidity = 12;
constexpr std::uint16_t kDefaultCriticalHumidity = 8000;
constexpr std::int64_t kFullHumidity = 10000;

} // namespace

bool CHXInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < static_cast<LONG>(kRecordBytes)) {
        LogLine(CMonitor::Error, "CHXInstruction::build - invalid instruction size");
        return false;
    }
    m_record.Assign(data, kRecordBytes);
    return true;
}

bool CHXInstruction::stream(zuk::DString& out) {
    LogLine(CMonitor::Info, "CHXInstruction::stream");
    if (m_record.Read<std::uint16_t>(kCriticalHumidity) == 0)
        m_record.Write(kCriticalHumidity, kDefaultCriticalHumidity);
    m_record.StreamTo(out);
    return true;
}

STDMETHODIMP CHXInstruction::get_AddressTemp1(VARIANT* pVal) {
    return m_record.Get<std::uint16_t>(kAddressTemp1, pVal);
}

STDMETHODIMP CHXInstruction::put_AddressTemp1(VARIANT newVal) {
    return m_record.Put<std::uint16_t>(kAddressTemp1, newVal);
}

STDMETHODIMP CHXInstruction::get_AddressTemp2(VARIANT* pVal) {
    return m_record.Get<std::uint16_t>(kAddressTemp2, pVal);
}

STDMETHODIMP CHXInstruction::put_AddressTemp2(VARIANT newVal) {
    return m_record.Put<std::uint16_t>(kAddressTemp2, newVal);
}

STDMETHODIMP CHXInstruction::get_AddressHum1(VARIANT* pVal) {
    return m_record.Get<std::uint16_t>(kAddressHum1, pVal);
}

STDMETHODIMP CHXInstruction::put_AddressHum1(VARIANT newVal) {
    return m_record.Put<std::uint16_t>(kAddressHum1, newVal);
}

STDMETHODIMP CHXInstruction::get_AddressHum2(VARIANT* pVal) {
    return m_record.Get<std::uint16_t>(kAddressHum2, pVal);
}

STDMETHODIMP CHXInstruction::put_AddressHum2(VARIANT newVal) {
    return m_record.Put<std::uint16_t>(kAddressHum2, newVal);
}

STDMETHODIMP CHXInstruction::SetSystemPressure(VARIANT Pressure, VARIANT IsId) {
    bool isId = false;
    HRESULT hr = put(isId, IsId);
    if (FAILED(hr))
        return hr;
    if (!isId)
        return m_record.Put<float>(kPressure, Pressure);
    hr = m_record.Put<std::uint16_t>(kPressure, Pressure);
    if (SUCCEEDED(hr))
        m_record.Write(kIdMarker, kIdMarkerValue);
    return hr;
}

STDMETHODIMP CHXInstruction::GetSystemPressure(VARIANT* Pressure, VARIANT* IsId) {
    if (Pressure == nullptr || IsId == nullptr)
        return E_POINTER;
    const bool isId = m_record.Read<std::uint16_t>(kIdMarker) == kIdMarkerValue;
    CVariantArg::Write(IsId, static_cast<std::int32_t>(isId ? 1 : 0));
    return isId ? m_record.Get<std::uint16_t>(kPressure, Pressure) : m_record.Get<float>(kPressure, Pressure);
}

STDMETHODIMP CHXInstruction::get_CriticalHumity(VARIANT* pVal) {
    return get(m_record.Read<std::uint16_t>(kCriticalHumidity) / 100.0f, pVal);
}

STDMETHODIMP CHXInstruction::put_CriticalHumity(VARIANT newVal) {
    float percent = 0.0f;
    const HRESULT hr = put(percent, newVal);
    if (FAILED(hr))
        return hr;
    const std::int64_t hundredths = RoundedToInteger(percent * 100.0);
    if (hundredths < 0 || hundredths >= kFullHumidity) {
        LogLine(CMonitor::Warning,
                "CHXInstruction::put_CriticalHumity - invalid critical humitiy. Setting to default: 80%");
        m_record.Write(kCriticalHumidity, kDefaultCriticalHumidity);
    } else {
        m_record.Write(kCriticalHumidity, static_cast<std::uint16_t>(hundredths));
    }
    return S_OK;
}
