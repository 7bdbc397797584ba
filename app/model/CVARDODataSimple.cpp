#include "app/model/CVARDODataSimple.h"

CString CVARDODataSimple::Text(const double& payload) {
    return Decimal(payload);
}
