#include "devicecom/objects/CNYX_PIDDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <array>
#include <string>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr int kMaxValues = 15;

// Names of the first values, by index.
constexpr std::array<const char*, 10> kValueNames = {
    "ControlPos", "CurrentPos", "P0", "P", "I", "D", "ActualDiff", "SetPoint", "CurrentValue", "Percentage",
};

} // namespace

bool CNYX_PIDDataCollection::SetPIDData(const unsigned char* data, int length) {
    m_values.clear();
    if (data == nullptr || length < 4 || length > 4 * kMaxValues || length % 4 != 0) {
        LogLine(CMonitor::Error, "CNYX_PIDDataCollection::SetPIDData - ivalid data size");
        return false;
    }
    CRecordCursor record(data, static_cast<ULONG>(length));
    float value = 0.0f;
    while (record.Read(value))
        m_values.push_back(value);
    return true;
}

STDMETHODIMP CNYX_PIDDataCollection::get_DataCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_values.size()));
    return S_OK;
}

HRESULT CNYX_PIDDataCollection::ValueAt(LONG index, VARIANT* pVal) const {
    if (pVal == nullptr)
        return E_POINTER;
    if (index < 0 || index >= static_cast<LONG>(m_values.size()))
        return E_INVALIDARG;
    CVariantArg::Write(pVal, m_values[static_cast<std::size_t>(index)]);
    return S_OK;
}

STDMETHODIMP CNYX_PIDDataCollection::get_ValueAt(VARIANT Index, VARIANT* pVal) {
    std::int32_t index = 0;
    const HRESULT hr = CVariantArg::Read(Index, index);
    return FAILED(hr) ? hr : ValueAt(index, pVal);
}

STDMETHODIMP CNYX_PIDDataCollection::get_ValueByName(BSTR Name, VARIANT* pVal) {
    const std::string name = com::Cp1252FromBstr(Name);
    for (std::size_t i = 0; i < kValueNames.size(); ++i) {
        if (name == kValueNames[i])
            return ValueAt(static_cast<LONG>(i), pVal);
    }
    return E_INVALIDARG;
}
