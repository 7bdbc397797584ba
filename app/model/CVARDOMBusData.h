// Several formatted values with their units per time stamp (M-Bus readings).
#pragma once

#include "app/model/CVARDODataSeries.h"

#include <utility>
#include <vector>

class CVARDOMBusData : public CVARDODataSeries<CVARDOMBusData, std::vector<std::pair<CString, CString>>> {
public:
    static constexpr const char* kClassName = "CVARDOMBusData";
    static constexpr const char* kDateIndexText = "CVARDOData::CVARDOMBusData - Invalid Index";
    static constexpr const char* kValueIndexText = "CVARDOMBusData::GetValueAt - Invalid Index";
    // Each value text with a decimal comma unless its unit is exactly "Date", then "[unit] ".
    static CString Text(const std::vector<std::pair<CString, CString>>& payload);
};
