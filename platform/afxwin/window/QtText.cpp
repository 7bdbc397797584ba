#include "afxwin/window/QtText.h"

#include "win/CodePage.h"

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

} // namespace afxwin
