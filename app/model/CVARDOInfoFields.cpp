#include "app/model/CVARDOInfoFields.h"

#include <cstdlib>

CString CVARDOInfoFields::CardSize(const CString& blocks) {
    const float half = static_cast<float>(std::atof(blocks) / 2.0);
    const float size = static_cast<float>(half / 1000.0);
    CString text;
    text.Format("%.1f", static_cast<double>(size));
    return text;
}
