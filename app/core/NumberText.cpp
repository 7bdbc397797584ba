#include "app/core/NumberText.h"

#include <charconv>

namespace vardo {

// "%i" without the formatter: the workspace's readers and writers ask for thousands of these
// per device.
CString DecimalText(int value) {
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    return CString(digits, static_cast<int>(end.ptr - digits));
}

CString FloatText(float value, int decimals) {
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    float back = 0.0f;
    std::from_chars(text, end, back);
    if (back != value)
        end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return CString(text, static_cast<int>(end - text));
}

CString TwoDigitText(int value) {
    const CString text = DecimalText(value);
    return text.GetLength() == 1 ? "0" + text : text;
}

CString ClockText(const COleDateTime& time, const char* format) {
    if (time.GetStatus() != COleDateTime::valid || time.m_dt == 0.0)
        return CString();
    return time.Format(format);
}

} // namespace vardo
