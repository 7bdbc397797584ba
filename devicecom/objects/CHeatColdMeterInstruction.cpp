#include "devicecom/objects/CHeatColdMeterInstruction.h"

#include "devicecom/base/LinkLog.h"

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// Records of 20 bytes come from obsolete firmware or files: the rest keeps its content.
constexpr LONG kObsoleteRecordBytes = 20;

constexpr ULONG kCp = 0;
constexpr ULONG kFlowTemperatureID = 4;
constexpr ULONG kReturnTemperatureID = 6;
constexpr ULONG kMode = 8;
constexpr ULONG kCurrentPowerWord = 10;
constexpr ULONG kIDCurentPower = 12;
constexpr ULONG kVirtualCounter = 14;

// The high byte of the mode word that marks the extended fields as valid.
constexpr std::uint16_t kValidMarker = 0xAA00;
constexpr std::uint16_t kCurrentPowerBit = 0x0020;
constexpr std::uint16_t kCurrentPowerOn = 0xFFFF;

using ModeFlag = CHeatColdMeterInstruction::ModeFlag;
constexpr ModeFlag kHeatMeter = {0x0001, 0x0000, 0xAA01, 0xAA00, 0xAAFE};
constexpr ModeFlag kUseVirtualCounter = {0x0004, 0x0000, 0xAA04, 0x0000, 0xAAFB};
constexpr ModeFlag kPerHour = {0x0010, 0x0008, 0xAA10, 0x0000, 0xAAEF};

// Members left from an older record: accepted, logged, nothing done.
HRESULT Obsolete(const char* text) {
    LogLine(CMonitor::Notice, text);
    return S_OK;
}

} // namespace

bool CHeatColdMeterInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || (length != static_cast<LONG>(kRecordBytes) && length != kObsoleteRecordBytes)) {
        LogLine(CMonitor::Error, "CHeatColdMeterInstruction::build - invalid instruction size");
        return false;
    }
    if (length == kObsoleteRecordBytes)
        LogLine(CMonitor::Notice, "CHeatColdMeterInstruction::build - obsolete firmware or file");
    m_record.Assign(data, static_cast<ULONG>(length));
    return true;
}

bool CHeatColdMeterInstruction::stream(zuk::DString& out) {
    m_record.StreamTo(out);
    return true;
}

std::uint16_t CHeatColdMeterInstruction::Mode() const {
    return m_record.Read<std::uint16_t>(kMode);
}

bool CHeatColdMeterInstruction::ExtendedValid() const {
    return (Mode() & 0xFF00) == kValidMarker;
}

bool CHeatColdMeterInstruction::CurrentPowerSet(const char* refusal) const {
    if (!m_currentPowerSet)
        LogLine(CMonitor::Notice, refusal);
    return m_currentPowerSet;
}

HRESULT CHeatColdMeterInstruction::GetModeFlag(const ModeFlag& flag, VARIANT* out) const {
    if (out == nullptr)
        return E_POINTER;
    const std::uint16_t mode = Mode();
    CVariantArg::Write(out, ExtendedValid() && (mode & flag.bit) != 0 && (mode & flag.mustBeClear) == 0);
    return S_OK;
}

HRESULT CHeatColdMeterInstruction::PutModeFlag(const ModeFlag& flag, const VARIANT& value, const char* refusal) {
    if (!CurrentPowerSet(refusal))
        return S_OK;
    bool set = false;
    const HRESULT hr = put(set, value);
    if (SUCCEEDED(hr)) {
        const std::uint16_t mode = Mode();
        m_record.Write<std::uint16_t>(kMode, set ? mode | flag.setOr : (mode | flag.clearOr) & flag.clearAnd);
    }
    return hr;
}

HRESULT CHeatColdMeterInstruction::GetExtendedId(ULONG offset, VARIANT* out) const {
    if (out == nullptr)
        return E_POINTER;
    if (ExtendedValid())
        CVariantArg::Write(out, m_record.Read<std::uint16_t>(offset));
    else
        CVariantArg::Write(out, false);
    return S_OK;
}

HRESULT CHeatColdMeterInstruction::PutExtendedId(ULONG offset, const VARIANT& value, const char* refusal) {
    return CurrentPowerSet(refusal) ? m_record.Put<std::uint16_t>(offset, value) : S_OK;
}

STDMETHODIMP CHeatColdMeterInstruction::get_Cp(VARIANT* pVal) {
    return m_record.Get<float>(kCp, pVal);
}

STDMETHODIMP CHeatColdMeterInstruction::put_Cp(VARIANT newVal) {
    return m_record.Put<float>(kCp, newVal);
}

STDMETHODIMP CHeatColdMeterInstruction::get_FlowTemperatureID(VARIANT* pVal) {
    return m_record.Get<std::uint16_t>(kFlowTemperatureID, pVal);
}

STDMETHODIMP CHeatColdMeterInstruction::put_FlowTemperatureID(VARIANT newVal) {
    return m_record.Put<std::uint16_t>(kFlowTemperatureID, newVal);
}

STDMETHODIMP CHeatColdMeterInstruction::get_ReturnTemperatureID(VARIANT* pVal) {
    return m_record.Get<std::uint16_t>(kReturnTemperatureID, pVal);
}

STDMETHODIMP CHeatColdMeterInstruction::put_ReturnTemperatureID(VARIANT newVal) {
    return m_record.Put<std::uint16_t>(kReturnTemperatureID, newVal);
}

STDMETHODIMP CHeatColdMeterInstruction::get_CpLatent(VARIANT*) {
    return Obsolete("CHeatColdMeterInstruction::get_CpLatent - this method is obsolete! Nothing done or changed!");
}

STDMETHODIMP CHeatColdMeterInstruction::put_CpLatent(VARIANT) {
    return Obsolete("CHeatColdMeterInstruction::put_CpLatent - this method is obsolete! Nothing done or changed!");
}

STDMETHODIMP CHeatColdMeterInstruction::get_TLatent_Start(VARIANT*) {
    return Obsolete("CHeatColdMeterInstruction::get_TLatent_Start - this method is obsolete! Nothing done or changed!");
}

STDMETHODIMP CHeatColdMeterInstruction::put_TLatent_Start(VARIANT) {
    return Obsolete("CHeatColdMeterInstruction::put_TLatent_Start - this method is obsolete! Nothing done or changed!");
}

STDMETHODIMP CHeatColdMeterInstruction::get_TLatent_End(VARIANT*) {
    return Obsolete("CHeatColdMeterInstruction::get_TLatent_End - this method is obsolete! Nothing done or changed!");
}

STDMETHODIMP CHeatColdMeterInstruction::put_TLatent_End(VARIANT) {
    return Obsolete("CHeatColdMeterInstruction::put_TLatent_End - this method is obsolete! Nothing done or changed!");
}

STDMETHODIMP CHeatColdMeterInstruction::get_CurrentPower(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const bool on =
        (Mode() & kCurrentPowerBit) != 0 && m_record.Read<std::uint16_t>(kCurrentPowerWord) == kCurrentPowerOn;
    CVariantArg::Write(pVal, on);
    return S_OK;
}

STDMETHODIMP CHeatColdMeterInstruction::put_CurrentPower(VARIANT newVal) {
    bool on = false;
    const HRESULT hr = put(on, newVal);
    if (FAILED(hr))
        return hr;
    // Resets the whole mode word: the other extended puts follow this one.
    m_record.Write<std::uint16_t>(kMode, on ? kCurrentPowerBit : 0);
    m_record.Write<std::uint16_t>(kCurrentPowerWord, on ? kCurrentPowerOn : 0);
    m_currentPowerSet = true;
    return S_OK;
}

STDMETHODIMP CHeatColdMeterInstruction::get_HeatMeter(VARIANT* pVal) {
    return GetModeFlag(kHeatMeter, pVal);
}

STDMETHODIMP CHeatColdMeterInstruction::put_HeatMeter(VARIANT newVal) {
    return PutModeFlag(kHeatMeter, newVal,
                       "CHeatColdMeterInstruction::put_HeatMeter - put_CurrentPowerSet not called!");
}

STDMETHODIMP CHeatColdMeterInstruction::get_IDCurentPower(VARIANT* pVal) {
    return GetExtendedId(kIDCurentPower, pVal);
}

STDMETHODIMP CHeatColdMeterInstruction::put_IDCurentPower(VARIANT newVal) {
    return PutExtendedId(kIDCurentPower, newVal,
                         "CHeatColdMeterInstruction::put_IDCurentPower - put_CurrentPowerSet not called!");
}

STDMETHODIMP CHeatColdMeterInstruction::get_VirtualCounter(VARIANT* pVal) {
    return GetExtendedId(kVirtualCounter, pVal);
}

STDMETHODIMP CHeatColdMeterInstruction::put_VirtualCounter(VARIANT newVal) {
    return PutExtendedId(kVirtualCounter, newVal,
                         "CHeatColdMeterInstruction::put_VirtualCounter - put_CurrentPowerSet not called!");
}

STDMETHODIMP CHeatColdMeterInstruction::get_UseVirtualCounter(VARIANT* pVal) {
    return GetModeFlag(kUseVirtualCounter, pVal);
}

STDMETHODIMP CHeatColdMeterInstruction::put_UseVirtualCounter(VARIANT newVal) {
    return PutModeFlag(kUseVirtualCounter, newVal,
                       "CHeatColdMeterInstruction::put_UseVirtualCounter - put_CurrentPowerSet not called!");
}

STDMETHODIMP CHeatColdMeterInstruction::get_perHour(VARIANT* pVal) {
    return GetModeFlag(kPerHour, pVal);
}

STDMETHODIMP CHeatColdMeterInstruction::put_perHour(VARIANT newVal) {
    return PutModeFlag(kPerHour, newVal, "CHeatColdMeterInstruction::put_perHour - put_CurrentPowerSet not called!");
}
