#include "devicecom/objects/CHxDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <string>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr int kValuesBytes = 40;

// The names ValueByName accepts: a value of the record, or one of the two critical humidity
// members (index -1 and -2).
constexpr int kCriticalTemp = -1;
constexpr int kHxCriticalHumidity = -2;
struct NamedValue {
    const char* name;
    int value;
};
constexpr NamedValue kNames[] = {
    {"DP1", CHxDataCollection::DewPoint1},
    {"DP2", CHxDataCollection::DewPoint2},
    {"DB1", CHxDataCollection::DryBulb1},
    {"DB2", CHxDataCollection::DryBulb2},
    {"RH1", CHxDataCollection::RelHumidity1},
    {"RH2", CHxDataCollection::RelHumidity2},
    {"X1", CHxDataCollection::HumRatio1},
    {"X2", CHxDataCollection::HumRatio2},
    {"E1", CHxDataCollection::Enthalpy1},
    {"E2", CHxDataCollection::Enthalpy2},
    {"CT", kCriticalTemp},
    {"CH", kHxCriticalHumidity},
};

} // namespace

bool CHxDataCollection::SetFrame(const unsigned char* data, int length) {
    if (data == nullptr || length < kValuesBytes) {
        LogLine(CMonitor::Error, "CHxDataCollection::SetFrame invalid data size");
        return false;
    }
    CRecordCursor record(data, static_cast<ULONG>(length));
    for (float& value : m_values)
        record.Read(value);
    // Each trailing field is read only when the record holds all of its bytes.
    record.Read(m_criticalHumidityTemp);
    record.Read(m_criticalHumidity);
    return true;
}

HRESULT CHxDataCollection::GetValue(Value value, VARIANT* pVal) const {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_values[value]);
    return S_OK;
}

STDMETHODIMP CHxDataCollection::get_DryBulb1(VARIANT* pVal) {
    return GetValue(DryBulb1, pVal);
}
STDMETHODIMP CHxDataCollection::get_DryBulb2(VARIANT* pVal) {
    return GetValue(DryBulb2, pVal);
}
STDMETHODIMP CHxDataCollection::get_RelHumidity1(VARIANT* pVal) {
    return GetValue(RelHumidity1, pVal);
}
STDMETHODIMP CHxDataCollection::get_RelHumidity2(VARIANT* pVal) {
    return GetValue(RelHumidity2, pVal);
}
STDMETHODIMP CHxDataCollection::get_HumRatio1(VARIANT* pVal) {
    return GetValue(HumRatio1, pVal);
}
STDMETHODIMP CHxDataCollection::get_HumRatio2(VARIANT* pVal) {
    return GetValue(HumRatio2, pVal);
}
STDMETHODIMP CHxDataCollection::get_Enthalpy1(VARIANT* pVal) {
    return GetValue(Enthalpy1, pVal);
}
STDMETHODIMP CHxDataCollection::get_Enthalpy2(VARIANT* pVal) {
    return GetValue(Enthalpy2, pVal);
}
STDMETHODIMP CHxDataCollection::get_DewPointTemp1(VARIANT* pVal) {
    return GetValue(DewPoint1, pVal);
}
STDMETHODIMP CHxDataCollection::get_DewPointTemp2(VARIANT* pVal) {
    return GetValue(DewPoint2, pVal);
}

STDMETHODIMP CHxDataCollection::get_ValueByName(BSTR Name, VARIANT* pVal) {
    const std::string name = com::Cp1252FromBstr(Name);
    for (const NamedValue& entry : kNames) {
        if (name != entry.name)
            continue;
        if (entry.value == kCriticalTemp)
            return get_CriticalHumidityTemp(pVal);
        if (entry.value == kHxCriticalHumidity)
            return get_CriticalHumidity(pVal);
        return GetValue(static_cast<Value>(entry.value), pVal);
    }
    return E_INVALIDARG;
}

STDMETHODIMP CHxDataCollection::get_CriticalHumidityTemp(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_criticalHumidityTemp);
    return S_OK;
}

STDMETHODIMP CHxDataCollection::get_CriticalHumidity(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    if (m_criticalHumidity == kNotAvailable)
        return S_FALSE;
    CVariantArg::Write(pVal, static_cast<float>(m_criticalHumidity / 100.0));
    return S_OK;
}
