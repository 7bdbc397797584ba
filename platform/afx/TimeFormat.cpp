/*
 * Expands a time format one conversion at a time and copies the other text through, so that the
 * '#' flag is dealt with here before strftime_l sees the conversion.
 */
#include "afx/TimeFormat.h"

#include <clocale>
#include <locale.h>

namespace afx {
namespace {

locale_t CLocale() {
    // Built once, on first use, and kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

std::string FormatOne(const std::tm& time, const std::string& conversion) {
    char buffer[256];
    const std::size_t length = strftime_l(buffer, sizeof buffer, conversion.c_str(), &time, CLocale());
    return std::string(buffer, length);
}

std::string WithoutLeadingZeros(std::string text) {
    // "05" becomes "5", and "00" becomes "0", so a zero value still prints a digit.
    const auto first = text.find_first_not_of('0');
    if (first == std::string::npos)
        return text.empty() ? text : "0";
    return text.substr(first);
}

} // namespace

CString FormatTime(const std::tm& time, const char* format) {
    std::string out;
    // A null format gives an empty string.
    for (const char* p = format; p && *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const bool noZeros = p[1] == '#';
        if (noZeros)
            ++p;
        if (p[1] == '\0') {
            out += '%'; // a lone '%' at the end stays as written
            break;
        }
        const std::string text = FormatOne(time, std::string{'%', *++p});
        out += noZeros ? WithoutLeadingZeros(text) : text;
    }
    return CString(out);
}

} // namespace afx
