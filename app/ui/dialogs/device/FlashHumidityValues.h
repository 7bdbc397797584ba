// The eleven values of a logged humidity (h-x) record, in the order the flash read-outs store
// them, each with the unit it is shown with.
#pragma once

#include "afx/CString.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <utility>
#include <vector>

namespace flashreadout {

using HumidityGetter = HRESULT (IHxDataCollection::*)(VARIANT*);

struct HumidityValue {
    HumidityGetter get;
    const char* unit;
};

inline constexpr HumidityValue kHumidityValues[] = {
    {&IHxDataCollection::get_DryBulb1, "\xB0"
                                       "C"},
    {&IHxDataCollection::get_DryBulb2, "\xB0"
                                       "C"},
    {&IHxDataCollection::get_RelHumidity1, "%"},
    {&IHxDataCollection::get_RelHumidity2, "%"},
    {&IHxDataCollection::get_HumRatio1, "kg/kg"},
    {&IHxDataCollection::get_HumRatio2, "kg/kg"},
    {&IHxDataCollection::get_Enthalpy1, "kj/kg"},
    {&IHxDataCollection::get_Enthalpy2, "kj/kg"},
    {&IHxDataCollection::get_DewPointTemp1, "\xB0"
                                            "C"},
    {&IHxDataCollection::get_DewPointTemp2, "\xB0"
                                            "C"},
    {&IHxDataCollection::get_CriticalHumidityTemp, "\xB0"
                                                   "C"}};

// A humidity record's values with their units; none when the record holds no h-x data.
inline std::vector<std::pair<double, CString>> HumidityValues(IData& record) {
    std::vector<std::pair<double, CString>> values;
    CComPtr<IHxDataCollection> data;
    com::ThrowIfFailed(record.GetHxData(&data));
    for (const auto& hx : kHumidityValues) {
        if (!data)
            break;
        CComVariant value;
        com::ThrowIfFailed(((*data).*hx.get)(&value));
        com::ThrowIfFailed(value.ChangeType(VT_R4));
        values.emplace_back(static_cast<double>(value.fltVal), CString(hx.unit));
    }
    return values;
}

} // namespace flashreadout
