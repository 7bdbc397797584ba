#include "afxwin/window/QtText.h"

#include "win/CodePage.h"

#include <algorithm>
#include <cstring>

namespace afxwin {

QString ToQString(std::string_view cp1252) {
    std::u16string text = win::Cp1252ToUtf16(cp1252);
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) {
    return win::Utf16ToCp1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

QString LabelWithoutMnemonic(std::string_view cp1252) {
    std::string plain;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        if (cp1252[i] == '&' && i + 1 < cp1252.size())
            ++i; // "&x" shows x, "&&" shows &
        plain += cp1252[i];
    }
    return ToQString(plain);
}

int CopyOutText(const QString& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    const std::string bytes = FromQString(text);
    const size_t length = std::min(bytes.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, bytes.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

QString TextOf(const char* cp1252) {
    return ToQString(cp1252 != nullptr ? cp1252 : "");
}

} // namespace afxwin
