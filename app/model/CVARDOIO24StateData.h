// Several states with their texts per time stamp (VE24 state readings).
#pragma once

#include "app/model/CVARDODataSeries.h"

#include <utility>
#include <vector>

class CVARDOIO24StateData : public CVARDODataSeries<CVARDOIO24StateData, std::vector<std::pair<int, CString>>> {
public:
    static constexpr const char* kClassName = "CVARDOIO24StateData";
    static constexpr const char* kDateIndexText = "CVARDOData::CVARDOIO24StateData - Invalid Index";
    static constexpr const char* kValueIndexText = "CVARDOIO24StateData::GetValueAt - Invalid Index";
    // Each state as "%i ", then "[text] ".
    static CString Text(const std::vector<std::pair<int, CString>>& payload);
};
