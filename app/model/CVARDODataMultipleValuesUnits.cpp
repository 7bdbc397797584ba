#include "app/model/CVARDODataMultipleValuesUnits.h"

CString CVARDODataMultipleValuesUnits::Text(const std::vector<std::pair<double, CString>>& payload) {
    CString text;
    for (const auto& [value, unit] : payload)
        text += Decimal(value, " [") + unit + "] ";
    return text;
}
