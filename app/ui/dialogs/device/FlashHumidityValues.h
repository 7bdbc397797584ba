// The eleven values of a logged humidity (h-x) record, in the order the flash read-outs store
// them, each with the unit it is shown with.
#pragma once

#include "devicecom/typelib/VARDOinterface_i.h"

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

} // namespace flashreadout
