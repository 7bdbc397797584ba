// Several values with their units per time stamp (Modbus, S-Bus, CL-Bus, LON, VE24 counter and
// h,x-calculation readings).
#pragma once

#include "app/model/CVARDODataSeries.h"

#include <utility>
#include <vector>

class CVARDODataMultipleValuesUnits
    : public CVARDODataSeries<CVARDODataMultipleValuesUnits, std::vector<std::pair<double, CString>>> {
public:
    static constexpr const char* kClassName = "CVARDODataMultipleValuesUnits";
    static constexpr const char* kDateIndexText = "CVARDOData::CVARDODataMultipleValuesUnits - Invalid Index";
    static constexpr const char* kValueIndexText = "CVARDODataMultipleValuesUnits::GetValueAt - Invalid Index";
    // Each value as "%.6f " with a decimal comma, then "[unit] ": "12,500000 [kWh] ".
    static CString Text(const std::vector<std::pair<double, CString>>& payload);
};
