#include "app/records/CVARDOData.h"

CString CVARDOData::Decimal(double value, const char* suffix) {
    CString text;
    text.Format("%.6f", value);
    text.Replace('.', ',');
    return text + suffix;
}
