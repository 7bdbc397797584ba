#include "devicecom/objects/CIO24CounterInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <cstdio>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;
using zuk::CVariantUtilities;

namespace {

constexpr LONG kIO24FixedBytes = 28;
constexpr int kMaxNames = 225;

// The array a VARIANT holds, directly or by reference; null when it holds none.
SAFEARRAY* HeldArray(const VARIANT& value) {
    if ((value.vt & VT_ARRAY) == 0)
        return nullptr;
    if ((value.vt & VT_BYREF) != 0)
        return value.pparray != nullptr ? *value.pparray : nullptr;
    return value.parray;
}

void WriteArray(VARIANT* out, VARTYPE type, SAFEARRAY* array) {
    out->vt = static_cast<VARTYPE>(VT_ARRAY | type);
    out->parray = array;
}

} // namespace

CString CIO24CounterInstruction::MaskHex(std::uint32_t mask) {
    CString text;
    text.Format("%06X", static_cast<unsigned>(mask));
    return text;
}

std::uint32_t CIO24CounterInstruction::ActiveMask() const {
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < kCounters; ++i)
        mask |= m_active[i] != 0 ? 1u << i : 0u;
    return mask;
}

void CIO24CounterInstruction::SetActiveMask(std::uint32_t mask) {
    for (std::size_t i = 0; i < kCounters; ++i)
        m_active[i] = (mask >> i) & 1;
}

bool CIO24CounterInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < kIO24FixedBytes) {
        LogLine(CMonitor::Error, "CIO24CounterInstruction::build - invalid instruction size");
        return false;
    }
    return Guarded("CIO24CounterInstruction::build - exception", false, [&] {
        SetActiveMask(CRecordCursor(data, 4).ReadAt<std::uint32_t>(0));
        std::copy_n(data + 4, kCounters, m_units.begin());
        m_names =
            CString(reinterpret_cast<const char*>(data + kIO24FixedBytes), static_cast<int>(length - kIO24FixedBytes));
        LogFormat(CMonitor::Info, "CIO24CounterInstruction::build - there are %i active counters",
                  static_cast<int>(std::count_if(m_active.begin(), m_active.end(), [](int a) { return a != 0; })));
        return true;
    });
}

bool CIO24CounterInstruction::stream(zuk::DString& out) {
    out.leere();
    BYTE mask[4] = {};
    CRecordCursor(mask, sizeof mask).Write(ActiveMask());
    out.addstr(reinterpret_cast<const char*>(mask), sizeof mask);
    out.addstr(reinterpret_cast<const char*>(m_units.data()), kCounters);
    out.addstr(m_names, m_names.GetLength());
    return true;
}

bool CIO24CounterInstruction::StoreCounters(const VARIANT& active, const VARIANT& units, BSTR names) {
    zuk::CIntArray flags;
    if (!CVariantUtilities::CIntArrayFromSafeArray(flags, HeldArray(active))) {
        LogLine(CMonitor::Error, "CIO24CounterInstruction::SetActiveCounter - invalid active counter array");
        return false;
    }
    if (static_cast<std::size_t>(flags.GetSize()) != kCounters) {
        LogLine(CMonitor::Error,
                "CIO24CounterInstruction::SetActiveCounter - invalid active counter array size (must be 24)");
        return false;
    }
    for (std::size_t i = 0; i < kCounters; ++i)
        m_active[i] = flags.GetAt(static_cast<INT_PTR>(i)) != 0 ? 1 : 0;
    zuk::DString codes;
    if (!CVariantUtilities::DStringFromSafeArray(codes, HeldArray(units))) {
        LogLine(CMonitor::Error, "CIO24CounterInstruction::SetActiveCounter - invalid units array");
        return false;
    }
    if (static_cast<std::size_t>(codes.laenge()) != kCounters) {
        LogLine(CMonitor::Error, "CIO24CounterInstruction::SetActiveCounter - invalid units array size (must be 24)");
        return false;
    }
    std::copy_n(codes.getstr(), kCounters, m_units.begin());
    m_names = CBusText::FromBstr(names);
    CBusText::Cut(m_names, kMaxNames, CMonitor::Error,
                  "CIO24CounterInstruction::SetActiveCounter - size of counter names exceeds maximum command length. "
                  "Cutting...");
    return true;
}

STDMETHODIMP CIO24CounterInstruction::SetActiveCounter(VARIANT saActive, VARIANT saUnits, BSTR CounterNames,
                                                       VARIANT* bResult) {
    const bool stored = StoreCounters(saActive, saUnits, CounterNames);
    if (bResult != nullptr)
        CVariantArg::Write(bResult, stored);
    return S_OK;
}

STDMETHODIMP CIO24CounterInstruction::GetActiveCounters(VARIANT* saActive, VARIANT* saUnits, BSTR* CounterNames) {
    if (saActive == nullptr || saUnits == nullptr || CounterNames == nullptr)
        return E_POINTER;
    zuk::CIntArray flags;
    for (std::int32_t flag : m_active)
        flags.Add(flag);
    SAFEARRAY* activeArray = nullptr;
    SAFEARRAY* unitArray = nullptr;
    CVariantUtilities::SafeArrayFromCIntArray(&activeArray, flags);
    CVariantUtilities::SafeArrayFromDString(&unitArray,
                                            zuk::DString(reinterpret_cast<const char*>(m_units.data()), kCounters));
    WriteArray(saActive, VT_I4, activeArray);
    WriteArray(saUnits, VT_UI1, unitArray);
    *CounterNames = com::BstrFromCp1252(static_cast<const char*>(m_names));
    return S_OK;
}

STDMETHODIMP CIO24CounterInstruction::get_ActiveCountersHex(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = com::BstrFromCp1252(static_cast<const char*>(MaskHex(ActiveMask())));
    return S_OK;
}

STDMETHODIMP CIO24CounterInstruction::put_ActiveCountersHex(BSTR newVal) {
    unsigned mask = 0;
    if (std::sscanf(com::Cp1252FromBstr(newVal).c_str(), "%x", &mask) != 1)
        mask = 0;
    SetActiveMask(mask);
    return S_OK;
}

HRESULT CIO24CounterInstruction::Channel(const VARIANT& pos, const char* logText, std::size_t& channel) {
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(pos, position);
    if (FAILED(hr))
        return hr;
    if (position < 0 || static_cast<std::size_t>(position) >= kCounters) {
        LogLine(CMonitor::Error, logText);
        return S_FALSE;
    }
    channel = static_cast<std::size_t>(position);
    return S_OK;
}

STDMETHODIMP CIO24CounterInstruction::SetActiveAt(VARIANT pos, VARIANT vActive) {
    std::size_t channel = 0;
    HRESULT hr = Channel(pos, "CIO24CounterInstruction::SetActiveAt - invalid index", channel);
    if (hr != S_OK)
        return hr;
    bool active = false;
    hr = put(active, vActive);
    if (SUCCEEDED(hr))
        m_active[channel] = active ? 1 : 0;
    return hr;
}

STDMETHODIMP CIO24CounterInstruction::SetUnitAt(VARIANT vPos, VARIANT vUnitCode) {
    std::size_t channel = 0;
    const HRESULT hr = Channel(vPos, "CIO24CounterInstruction::SetUnitAt - invalid index", channel);
    return hr != S_OK ? hr : put(m_units[channel], vUnitCode);
}

STDMETHODIMP CIO24CounterInstruction::GetActiveAt(VARIANT vPos, VARIANT* Active) {
    if (Active == nullptr)
        return E_POINTER;
    std::size_t channel = 0;
    const HRESULT hr = Channel(vPos, "CIO24CounterInstruction::GetActiveAt - invalid index", channel);
    return hr != S_OK ? hr : get(m_active[channel] != 0, Active);
}

STDMETHODIMP CIO24CounterInstruction::GetUnitAt(VARIANT vPos, VARIANT* UnitCode) {
    if (UnitCode == nullptr)
        return E_POINTER;
    std::size_t channel = 0;
    const HRESULT hr = Channel(vPos, "CIO24CounterInstruction::GetUnitAt - invalid index", channel);
    return hr != S_OK ? hr : get(m_units[channel], UnitCode);
}
