#include "app/core/NumberText.h"

namespace vardo {

CString DecimalText(int value) {
    CString text;
    text.Format("%i", value);
    return text;
}

CString TwoDigitText(int value) {
    const CString text = DecimalText(value);
    return text.GetLength() == 1 ? "0" + text : text;
}

} // namespace vardo
