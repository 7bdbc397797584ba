#include "devicecom/objects/CPeakLoadInstruction.h"

#include "devicecom/base/LinkLog.h"

#include <algorithm>
#include <string_view>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr LONG kPeakLoadShortestRecord = 21;
// The adjustments are the device's own: this object always sends them as zero.
constexpr ULONG kAdjustments = 20;

constexpr ULONG kCounter = 0;
constexpr ULONG kPriority = 1;
constexpr ULONG kPeakLoadType = 2;
constexpr ULONG kHTTarget = 4;
constexpr ULONG kNTTarget = 8;
constexpr ULONG kMinOnTime = 12;
constexpr ULONG kMinOffTime = 14;
constexpr ULONG kMaxOffTime = 16;
constexpr ULONG kIDEnable = 18;

// The optimisation types 1 to 3 by name; 0 is none.
struct OptimizationType {
    BYTE code;
    std::string_view name;
};
constexpr OptimizationType kTypes[] = {{1, "INSTANT_OFF"}, {2, "TOGGLE_ON_OFF"}, {3, "ON_OFF"}};

} // namespace

bool CPeakLoadInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < kPeakLoadShortestRecord || length > static_cast<LONG>(kRecordBytes)) {
        // A record of another length is no peak-load record: the one held stays.
        LogLine(CMonitor::Notice, "CPeakLoadInstruction::build - invalid instruction size - erasing adjustments");
        return false;
    }
    m_record.Assign(data, static_cast<ULONG>(length));
    m_record.ClearFrom(kAdjustments);
    return true;
}

bool CPeakLoadInstruction::stream(zuk::DString& out) {
    m_record.StreamTo(out);
    return true;
}

STDMETHODIMP CPeakLoadInstruction::get_Type(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    const BYTE code = m_record.Read<BYTE>(kPeakLoadType);
    const auto* type =
        std::find_if(std::begin(kTypes), std::end(kTypes), [&](const OptimizationType& t) { return t.code == code; });
    if (type == std::end(kTypes))
        LogLine(CMonitor::Notice, "CPeakLoadInstruction::get_Type - no type set");
    else
        *pVal = com::BstrFromCp1252(type->name);
    return S_OK;
}

STDMETHODIMP CPeakLoadInstruction::put_Type(BSTR newVal) {
    const std::string name = com::Cp1252FromBstr(newVal);
    const auto* type =
        std::find_if(std::begin(kTypes), std::end(kTypes), [&](const OptimizationType& t) { return t.name == name; });
    if (type == std::end(kTypes))
        LogLine(CMonitor::Notice, "CPeakLoadInstruction::put_Type - unknown optimization type");
    m_record.Write<BYTE>(kPeakLoadType, type == std::end(kTypes) ? 0 : type->code);
    return S_OK;
}

HRESULT CPeakLoadInstruction::GetByte(ULONG offset, VARIANT* out) {
    return get(static_cast<std::int32_t>(m_record.Read<BYTE>(offset)), out);
}

HRESULT CPeakLoadInstruction::PutByte(ULONG offset, const VARIANT& value) {
    std::int32_t number = 0;
    const HRESULT hr = CVariantArg::Read(value, number);
    if (SUCCEEDED(hr))
        m_record.Write(offset, static_cast<BYTE>(number & 0xFF));
    return hr;
}

HRESULT CPeakLoadInstruction::GetWord(ULONG offset, VARIANT* out) const {
    return m_record.Get<std::uint16_t>(offset, out);
}

HRESULT CPeakLoadInstruction::PutWord(ULONG offset, const VARIANT& value) {
    return m_record.Put<std::int16_t>(offset, value);
}

STDMETHODIMP CPeakLoadInstruction::get_Counter(VARIANT* pVal) {
    return GetByte(kCounter, pVal);
}

STDMETHODIMP CPeakLoadInstruction::put_Counter(VARIANT newVal) {
    return PutByte(kCounter, newVal);
}

STDMETHODIMP CPeakLoadInstruction::get_Priority(VARIANT* pVal) {
    return GetByte(kPriority, pVal);
}

STDMETHODIMP CPeakLoadInstruction::put_Priority(VARIANT newVal) {
    return PutByte(kPriority, newVal);
}

STDMETHODIMP CPeakLoadInstruction::get_HT_Target(VARIANT* pVal) {
    return m_record.Get<float>(kHTTarget, pVal);
}

STDMETHODIMP CPeakLoadInstruction::put_HT_Target(VARIANT newVal) {
    return m_record.Put<float>(kHTTarget, newVal);
}

STDMETHODIMP CPeakLoadInstruction::get_NT_Target(VARIANT* pVal) {
    return m_record.Get<float>(kNTTarget, pVal);
}

STDMETHODIMP CPeakLoadInstruction::put_NT_Target(VARIANT newVal) {
    return m_record.Put<float>(kNTTarget, newVal);
}

STDMETHODIMP CPeakLoadInstruction::get_MinOnTime(VARIANT* pVal) {
    return GetWord(kMinOnTime, pVal);
}

STDMETHODIMP CPeakLoadInstruction::put_MinOnTime(VARIANT newVal) {
    return PutWord(kMinOnTime, newVal);
}

STDMETHODIMP CPeakLoadInstruction::get_MaxOffTime(VARIANT* pVal) {
    return GetWord(kMaxOffTime, pVal);
}

STDMETHODIMP CPeakLoadInstruction::put_MaxOffTime(VARIANT newVal) {
    return PutWord(kMaxOffTime, newVal);
}

STDMETHODIMP CPeakLoadInstruction::get_MinOffTime(VARIANT* pVal) {
    return GetWord(kMinOffTime, pVal);
}

STDMETHODIMP CPeakLoadInstruction::put_MinOffTime(VARIANT newVal) {
    return PutWord(kMinOffTime, newVal);
}

STDMETHODIMP CPeakLoadInstruction::get_ID_Enable(VARIANT* pVal) {
    return GetWord(kIDEnable, pVal);
}

STDMETHODIMP CPeakLoadInstruction::put_ID_Enable(VARIANT newVal) {
    return PutWord(kIDEnable, newVal);
}
