#include "devicecom/objects/CNYX_PIDControllerInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/RecordNumbers.h"

#include <algorithm>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// Records of 110 to 118 bytes come from older firmware: what they hold is taken, the rest kept.
constexpr LONG kShortestRecord = 110;

// Flag word bits; each limit has its four security flags from its first bit on.
constexpr int kAboveMax = 0;
constexpr int kBelowMin = 4;
constexpr int kAncillaryOff = 1;
constexpr int kSetpointToMin = 2;
constexpr int kSetpointToMax = 3;
constexpr int kDriveToOffAndIdle = 8;
constexpr int kDebug = 15;

constexpr BYTE kAntiRustTypeBits = 0x0F;
constexpr BYTE kAntiRustRuntimeBits = 0xF0;

// The set point change is held as 0 to 255 for 0 to 100 %.
constexpr float kFullChange = 255.0f;

VARIANT_BOOL OneOrZero(bool set) {
    return set ? 1 : 0;
}

} // namespace

bool CNYX_PIDControllerInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < kShortestRecord) {
        LogLine(CMonitor::Error, "CNYX_PIDControllerInstruction::build - invalid instruction size");
        return false;
    }
    if (length < static_cast<LONG>(kRecordBytes))
        LogLine(CMonitor::Warning, "CNYX_PIDControllerInstruction::build - instruction size too small");
    else if (length > static_cast<LONG>(kRecordBytes))
        LogLine(CMonitor::Warning, "CNYX_PIDControllerInstruction::build - instruction size too big");
    m_record.Assign(data, static_cast<ULONG>(length));
    return true;
}

bool CNYX_PIDControllerInstruction::stream(zuk::DString& out) {
    m_record.StreamTo(out);
    return true;
}

void CNYX_PIDControllerInstruction::SetFlag(int bit, bool set) {
    const std::uint16_t flags = m_record.Read<std::uint16_t>(Flags);
    const auto mask = static_cast<std::uint16_t>(1u << bit);
    m_record.Write<std::uint16_t>(Flags, set ? flags | mask : flags & ~mask);
}

HRESULT CNYX_PIDControllerInstruction::GetSecurity(int first, VARIANT_BOOL* ancillaryOff, VARIANT_BOOL* setpointToMin,
                                                   VARIANT_BOOL* setpointToMax, VARIANT_BOOL* securityOn) {
    if (ancillaryOff == nullptr || setpointToMin == nullptr || setpointToMax == nullptr || securityOn == nullptr)
        return E_POINTER;
    *ancillaryOff = OneOrZero(FlagSet(first + kAncillaryOff));
    *setpointToMin = OneOrZero(FlagSet(first + kSetpointToMin));
    *setpointToMax = OneOrZero(FlagSet(first + kSetpointToMax));
    *securityOn = OneOrZero(FlagSet(first));
    return S_OK;
}

void CNYX_PIDControllerInstruction::SetSecurity(int first, VARIANT_BOOL ancillaryOff, VARIANT_BOOL setpointToMin,
                                                VARIANT_BOOL setpointToMax, VARIANT_BOOL securityOn) {
    SetFlag(first + kAncillaryOff, ancillaryOff != 0);
    SetFlag(first + kSetpointToMin, setpointToMin != 0);
    SetFlag(first + kSetpointToMax, setpointToMax != 0);
    SetFlag(first, securityOn != 0);
}

STDMETHODIMP CNYX_PIDControllerInstruction::GetSecurityValueAboveMax(VARIANT_BOOL* AncillaryOff,
                                                                     VARIANT_BOOL* SetpointToMin,
                                                                     VARIANT_BOOL* SetpointToMax,
                                                                     VARIANT_BOOL* SecurityOn) {
    return GetSecurity(kAboveMax, AncillaryOff, SetpointToMin, SetpointToMax, SecurityOn);
}

STDMETHODIMP CNYX_PIDControllerInstruction::SetSecurityValueAboveMax(VARIANT_BOOL AncillaryOff,
                                                                     VARIANT_BOOL SetpointToMin,
                                                                     VARIANT_BOOL SetpointToMax,
                                                                     VARIANT_BOOL SecurityOn) {
    SetSecurity(kAboveMax, AncillaryOff, SetpointToMin, SetpointToMax, SecurityOn);
    return S_OK;
}

STDMETHODIMP CNYX_PIDControllerInstruction::GetSecurityValueBelowMin(VARIANT_BOOL* AncillaryOff,
                                                                     VARIANT_BOOL* SetpointToMin,
                                                                     VARIANT_BOOL* SetpointToMax,
                                                                     VARIANT_BOOL* SecurityOn) {
    return GetSecurity(kBelowMin, AncillaryOff, SetpointToMin, SetpointToMax, SecurityOn);
}

STDMETHODIMP CNYX_PIDControllerInstruction::SetSecurityValueBelowMin(VARIANT_BOOL AncillaryOff,
                                                                     VARIANT_BOOL SetpointToMin,
                                                                     VARIANT_BOOL SetpointToMax,
                                                                     VARIANT_BOOL SecurityOn) {
    SetSecurity(kBelowMin, AncillaryOff, SetpointToMin, SetpointToMax, SecurityOn);
    return S_OK;
}

STDMETHODIMP CNYX_PIDControllerInstruction::get_OverRunPos(VARIANT* pVal) {
    return get(static_cast<float>(m_record.Read<std::uint16_t>(OverRunPos) / 100.0), pVal);
}

STDMETHODIMP CNYX_PIDControllerInstruction::put_OverRunPos(VARIANT newVal) {
    float position = 0.0f;
    const HRESULT hr = put(position, newVal);
    if (SUCCEEDED(hr))
        m_record.Write(OverRunPos, static_cast<std::uint16_t>(RoundedToInteger(position * 100.0)));
    return hr;
}

void CNYX_PIDControllerInstruction::SetAntiRustBits(BYTE mask, BYTE bits) {
    const BYTE held = m_record.Read<BYTE>(AntiRust);
    m_record.Write<BYTE>(AntiRust, static_cast<BYTE>((held & ~mask) | (bits & mask)));
}

STDMETHODIMP CNYX_PIDControllerInstruction::get_AntiRustType(VARIANT* pVal) {
    return get(static_cast<BYTE>(m_record.Read<BYTE>(AntiRust) & kAntiRustTypeBits), pVal);
}

STDMETHODIMP CNYX_PIDControllerInstruction::put_AntiRustType(VARIANT newVal) {
    BYTE type = 0;
    const HRESULT hr = put(type, newVal);
    if (SUCCEEDED(hr))
        SetAntiRustBits(kAntiRustTypeBits, type);
    return hr;
}

STDMETHODIMP CNYX_PIDControllerInstruction::get_AntiRustRuntime(VARIANT* pVal) {
    return get(static_cast<BYTE>((m_record.Read<BYTE>(AntiRust) >> 4) * 10), pVal);
}

STDMETHODIMP CNYX_PIDControllerInstruction::put_AntiRustRuntime(VARIANT newVal) {
    BYTE runtime = 0;
    const HRESULT hr = put(runtime, newVal);
    if (SUCCEEDED(hr))
        SetAntiRustBits(kAntiRustRuntimeBits, static_cast<BYTE>((runtime / 10) << 4));
    return hr;
}

STDMETHODIMP CNYX_PIDControllerInstruction::get_Debug(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::WriteBoolBits(pVal, OneOrZero(FlagSet(kDebug)));
    return S_OK;
}

STDMETHODIMP CNYX_PIDControllerInstruction::put_Debug(VARIANT newVal) {
    bool debug = false;
    const HRESULT hr = put(debug, newVal);
    if (SUCCEEDED(hr))
        SetFlag(kDebug, debug);
    return hr;
}

STDMETHODIMP CNYX_PIDControllerInstruction::get_SetPointChange(VARIANT* pVal) {
    return get(m_record.Read<BYTE>(SetPointChange) * 100.0f / kFullChange, pVal);
}

STDMETHODIMP CNYX_PIDControllerInstruction::put_SetPointChange(VARIANT newVal) {
    float percent = 0.0f;
    const HRESULT hr = put(percent, newVal);
    if (SUCCEEDED(hr)) {
        percent = std::clamp(percent, 0.0f, 100.0f);
        m_record.Write(SetPointChange, static_cast<BYTE>(RoundedToInteger(percent * kFullChange / 100.0)));
    }
    return hr;
}

STDMETHODIMP CNYX_PIDControllerInstruction::SetDriveToOffAndIdlePos(VARIANT_BOOL Drive, VARIANT pos) {
    float position = 0.0f;
    const HRESULT hr = put(position, pos);
    if (FAILED(hr))
        return hr;
    SetFlag(kDriveToOffAndIdle, Drive != 0);
    m_record.Write(IdlePosition, position);
    return S_OK;
}

STDMETHODIMP CNYX_PIDControllerInstruction::GetDriveToOffAndIdlePos(VARIANT_BOOL* Drive, VARIANT* pos) {
    if (Drive == nullptr || pos == nullptr)
        return E_POINTER;
    *Drive = OneOrZero(FlagSet(kDriveToOffAndIdle));
    return get(m_record.Read<float>(IdlePosition), pos);
}

STDMETHODIMP CNYX_PIDControllerInstruction::get_Lookahead(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_record.Read<BYTE>(Lookahead)) * 10, pVal);
}

STDMETHODIMP CNYX_PIDControllerInstruction::put_Lookahead(VARIANT newVal) {
    std::int32_t lookahead = 0;
    const HRESULT hr = put(lookahead, newVal);
    if (SUCCEEDED(hr))
        m_record.Write(Lookahead, static_cast<BYTE>(lookahead / 10));
    return hr;
}
