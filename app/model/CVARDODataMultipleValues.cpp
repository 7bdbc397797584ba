#include "app/model/CVARDODataMultipleValues.h"

CString CVARDODataMultipleValues::Text(const std::vector<double>& payload) {
    CString text;
    for (double value : payload)
        text += Decimal(value, " ");
    return text;
}
