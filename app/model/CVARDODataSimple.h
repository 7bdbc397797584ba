// One value per time stamp (single-value instructions); starts with room for 100 entries.
#pragma once

#include "app/model/CVARDODataSeries.h"

class CVARDODataSimple : public CVARDODataSeries<CVARDODataSimple, double> {
public:
    CVARDODataSimple() { InitAllData(); }

    static constexpr const char* kClassName = "CVARDODataSimple";
    static constexpr const char* kDateIndexText = "CVARDODataSimple::CVARDODataSimple - Invalid Index";
    static constexpr const char* kValueIndexText = "CVARDODataSimple::GetValueAt - Invalid Index";
    // "%.6f" with a decimal comma: 21.5 gives "21,500000".
    static CString Text(const double& payload);
};
