// Several values per time stamp (field-bus readings).
#pragma once

#include "app/model/CVARDODataSeries.h"

#include <vector>

class CVARDODataMultipleValues : public CVARDODataSeries<CVARDODataMultipleValues, std::vector<double>> {
public:
    static constexpr const char* kClassName = "CVARDODataMultipleValues";
    static constexpr const char* kDateIndexText = "CVARDOData::CVARDODataMultipleValues - Invalid Index";
    static constexpr const char* kValueIndexText = "CVARDODataMultipleValues::GetValueAt - Invalid Index";
    // Each value as "%.6f " with a decimal comma: 1.5 and 2 give "1,500000 2,000000 ".
    static CString Text(const std::vector<double>& payload);
};
