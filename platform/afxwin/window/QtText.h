// Text at the Qt boundary: the layer's text is cp1252, Qt's is Unicode.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace afxwin {

QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& text);
// A Win32 label as Qt shows it: "&&" is a literal ampersand, a single '&' marks the mnemonic.
// Without mnemonic support (plain labels) the marks are dropped.
QString LabelWithoutMnemonic(std::string_view cp1252);
// Copies `text` as cp1252 into a caller's buffer of `size` bytes, cut to fit and terminated;
// answers the length copied (0 for no buffer).
int CopyOutText(const QString& text, char* buffer, int size);
// The text of a caller's record (null: empty).
QString TextOf(const char* cp1252);

} // namespace afxwin
