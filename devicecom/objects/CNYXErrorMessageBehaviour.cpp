#include "devicecom/objects/CNYXErrorMessageBehaviour.h"

#include "devicecom/base/LinkLog.h"
#include "zukcommon/CVariantUtilities.h"

#include <bit>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::uint16_t kVersionMarker = 0x5AA5;

constexpr ULONG kR1 = 2;
constexpr ULONG kDuration1 = 4;
constexpr ULONG kR2 = 6;
constexpr ULONG kDuration2 = 8;

using Table = CNYXErrorMessageBehaviour::Table;
constexpr Table kMessagesPerDay = {10, 8, 0xFF};
// Retries and cycles until an error share one byte per entry.
constexpr Table kBusRetries = {18, 8, 0xF0};
constexpr Table kBusCycles = {18, 8, 0x0F};
constexpr Table kBusWaitTimes = {26, 8, 0xFF};
constexpr Table kMessageTargets = {34, 3, 0xFF};

// The SAFEARRAY a VARIANT holds directly or by reference; null for anything else.
SAFEARRAY* ArrayOf(const VARIANT& value) {
    if ((value.vt & VT_ARRAY) == 0)
        return nullptr;
    return (value.vt & VT_BYREF) != 0 ? (value.pparray != nullptr ? *value.pparray : nullptr) : value.parray;
}

} // namespace

bool CNYXErrorMessageBehaviour::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < kRecordBytes) {
        LogLine(CMonitor::Error, "CNYXErrorMessageBehaviour::build - invalid data size recieved");
        return false;
    }
    m_record.Assign(data, kRecordBytes);
    if (m_record.Read<std::uint16_t>(0) != kVersionMarker) {
        LogLine(CMonitor::Error, "CNYXErrorMessageBehaviour::build - invalid version recieved");
        m_record.ClearFrom(0);
        return false;
    }
    return true;
}

bool CNYXErrorMessageBehaviour::stream(zuk::DString& out) {
    m_record.Write(0, kVersionMarker);
    m_record.StreamTo(out);
    return true;
}

HRESULT CNYXErrorMessageBehaviour::GetDuration(ULONG offset, VARIANT* out) const {
    if (out == nullptr)
        return E_POINTER;
    // Held in units of two.
    CVariantArg::Write(out, static_cast<std::int32_t>(m_record.Read<std::uint16_t>(offset)) * 2);
    return S_OK;
}

HRESULT CNYXErrorMessageBehaviour::PutDuration(ULONG offset, const VARIANT& value) {
    std::uint16_t duration = 0;
    const HRESULT hr = CVariantArg::Read(value, duration);
    if (SUCCEEDED(hr))
        m_record.Write<std::uint16_t>(offset, duration / 2);
    return hr;
}

HRESULT CNYXErrorMessageBehaviour::GetTable(const Table& table, VARIANT* out) const {
    if (out == nullptr)
        return E_POINTER;
    VariantInit(out);
    const int shift = std::countr_zero(table.mask);
    zuk::CIntArray values;
    for (LONG i = 0; i < table.count; ++i)
        values.Add((m_record.Read<BYTE>(table.offset + i) & table.mask) >> shift);
    SAFEARRAY* array = nullptr;
    if (zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, values)) {
        out->vt = VT_ARRAY | VT_I4;
        out->parray = array;
    }
    return S_OK;
}

HRESULT CNYXErrorMessageBehaviour::PutTable(const Table& table, const VARIANT& value) {
    zuk::CIntArray values;
    SAFEARRAY* array = ArrayOf(value);
    if (array == nullptr || !zuk::CVariantUtilities::CIntArrayFromSafeArray(values, array) ||
        values.GetSize() > table.count)
        return E_INVALIDARG;
    const int shift = std::countr_zero(table.mask);
    for (LONG i = 0; i < values.GetSize(); ++i) {
        const BYTE entry = m_record.Read<BYTE>(table.offset + i);
        const BYTE bits = static_cast<BYTE>((static_cast<unsigned>(values[i]) << shift) & table.mask);
        m_record.Write<BYTE>(table.offset + i, static_cast<BYTE>((entry & ~table.mask) | bits));
    }
    return S_OK;
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_R1(VARIANT* pVal) {
    return m_record.Get<std::uint16_t>(kR1, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_R1(VARIANT newVal) {
    return m_record.Put<std::uint16_t>(kR1, newVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_Duration1(VARIANT* pVal) {
    return GetDuration(kDuration1, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_Duration1(VARIANT newVal) {
    return PutDuration(kDuration1, newVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_R2(VARIANT* pVal) {
    return m_record.Get<std::uint16_t>(kR2, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_R2(VARIANT newVal) {
    return m_record.Put<std::uint16_t>(kR2, newVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_Duration2(VARIANT* pVal) {
    return GetDuration(kDuration2, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_Duration2(VARIANT newVal) {
    return PutDuration(kDuration2, newVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_MessagesPerDay(VARIANT* pVal) {
    return GetTable(kMessagesPerDay, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_MessagesPerDay(VARIANT newVal) {
    return PutTable(kMessagesPerDay, newVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_BusRetries(VARIANT* pVal) {
    return GetTable(kBusRetries, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_BusRetries(VARIANT newVal) {
    return PutTable(kBusRetries, newVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_BusCyclesUnitilError(VARIANT* pVal) {
    return GetTable(kBusCycles, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_BusCyclesUnitilError(VARIANT newVal) {
    return PutTable(kBusCycles, newVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_BusWaitTimes(VARIANT* pVal) {
    return GetTable(kBusWaitTimes, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_BusWaitTimes(VARIANT newVal) {
    return PutTable(kBusWaitTimes, newVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::get_MessageTargets(VARIANT* pVal) {
    return GetTable(kMessageTargets, pVal);
}

STDMETHODIMP CNYXErrorMessageBehaviour::put_MessageTargets(VARIANT newVal) {
    return PutTable(kMessageTargets, newVal);
}
