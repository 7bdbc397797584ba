#include "devicecom/objects/CSwitchInstruction.h"

#include "devicecom/base/LinkLog.h"

#include <algorithm>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// Flag bits of record byte 0; the other bits are kept as received.
constexpr BYTE kUpperInUse = 0x02;
constexpr BYTE kSwitchInverted = 0x04;
constexpr BYTE kLowerIsAddress = 0x08;
constexpr BYTE kUpperIsAddress = 0x10;

// Record offsets.
constexpr ULONG kLeadingAddress = 1;
constexpr ULONG kSwitchHysteresis = 3;
constexpr ULONG kLowerBorder = 7;
constexpr ULONG kUpperBorder = 11;

} // namespace

bool CSwitchInstruction::build(const BYTE* data, LONG length) {
    if (length != static_cast<LONG>(kRecordBytes) || data == nullptr) {
        LogLine(CMonitor::Error, "CSwitchInstruction::build - invalid instruction size");
        return false;
    }
    std::copy(data, data + kRecordBytes, m_record.begin());
    return true;
}

bool CSwitchInstruction::stream(zuk::DString& out) {
    out.leere();
    out.addstr(reinterpret_cast<const char*>(m_record.data()), kRecordBytes);
    return true;
}

void CSwitchInstruction::SetFlag(BYTE mask, bool set) {
    const BYTE flags = Flags();
    Record().WriteAt<BYTE>(0, set ? flags | mask : flags & ~mask);
}

HRESULT CSwitchInstruction::PutFloatAt(ULONG offset, const VARIANT& value) {
    float number = 0.0f;
    const HRESULT hr = put(number, value);
    if (SUCCEEDED(hr))
        Record().WriteAt(offset, number);
    return hr;
}

STDMETHODIMP CSwitchInstruction::SetLowerBorder(VARIANT bIsAddress, VARIANT vValueAddress, VARIANT*) {
    bool isAddress = false;
    const HRESULT hr = put(isAddress, bIsAddress);
    if (FAILED(hr))
        return hr;
    SetFlag(kLowerIsAddress, isAddress);
    return PutFloatAt(kLowerBorder, vValueAddress);
}

STDMETHODIMP CSwitchInstruction::SetUpperBorder(VARIANT bUse, VARIANT bIsAddress, VARIANT vValueAddress, VARIANT*) {
    bool use = false;
    bool isAddress = false;
    HRESULT hr = put(use, bUse);
    if (SUCCEEDED(hr))
        hr = put(isAddress, bIsAddress);
    if (FAILED(hr))
        return hr;
    if (!use) {
        SetFlag(kUpperInUse | kUpperIsAddress, false);
        Record().WriteAt<std::uint32_t>(kUpperBorder, 0);
        return S_OK;
    }
    float border = 0.0f;
    hr = put(border, vValueAddress);
    if (FAILED(hr))
        return hr;
    SetFlag(kUpperInUse, true);
    SetFlag(kUpperIsAddress, isAddress);
    Record().WriteAt(kUpperBorder, border);
    return S_OK;
}

STDMETHODIMP CSwitchInstruction::GetLowerBorder(VARIANT* bIsAddress, VARIANT* vValueAddress) {
    if (bIsAddress == nullptr || vValueAddress == nullptr)
        return E_POINTER;
    CVariantArg::WriteBoolBits(bIsAddress, Flags() & kLowerIsAddress);
    return get(Record().ReadAt<float>(kLowerBorder), vValueAddress);
}

STDMETHODIMP CSwitchInstruction::GetUpperBorder(VARIANT* bUse, VARIANT* bIsAddress, VARIANT* vValueAddress) {
    if (bUse == nullptr || bIsAddress == nullptr || vValueAddress == nullptr)
        return E_POINTER;
    CVariantArg::WriteBoolBits(bUse, Flags() & kUpperInUse);
    CVariantArg::WriteBoolBits(bIsAddress, Flags() & kUpperIsAddress);
    return get(Record().ReadAt<float>(kUpperBorder), vValueAddress);
}

STDMETHODIMP CSwitchInstruction::get_LeadingAddress(VARIANT* pVal) {
    return get(Record().ReadAt<std::uint16_t>(kLeadingAddress), pVal);
}

STDMETHODIMP CSwitchInstruction::put_LeadingAddress(VARIANT newVal) {
    std::uint16_t address = 0;
    const HRESULT hr = put(address, newVal);
    if (SUCCEEDED(hr))
        Record().WriteAt(kLeadingAddress, address);
    return hr;
}

STDMETHODIMP CSwitchInstruction::get_Hysteresis(VARIANT* pVal) {
    return get(Record().ReadAt<float>(kSwitchHysteresis), pVal);
}

STDMETHODIMP CSwitchInstruction::put_Hysteresis(VARIANT newVal) {
    return PutFloatAt(kSwitchHysteresis, newVal);
}

STDMETHODIMP CSwitchInstruction::get_InvertLogik(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::WriteBoolBits(pVal, Flags() & kSwitchInverted);
    return S_OK;
}

STDMETHODIMP CSwitchInstruction::put_InvertLogik(VARIANT newVal) {
    bool inverted = false;
    const HRESULT hr = put(inverted, newVal);
    if (SUCCEEDED(hr))
        SetFlag(kSwitchInverted, inverted);
    return hr;
}
