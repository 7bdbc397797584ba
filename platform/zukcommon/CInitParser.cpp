#include "zukcommon/CInitParser.h"

#include <string>

namespace zuk {

namespace {

// The next line from the read position, without its line end; false at the end of the text.
bool ReadLine(DString& text, std::string& line) {
    if (text.eof())
        return false;
    line.clear();
    char byte = 0;
    while (!text.eof()) {
        text.read(&byte, 1);
        if (byte == '\n')
            break;
        line.push_back(byte);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

CString Trimmed(const std::string& part) {
    CString trimmed(part);
    trimmed.Trim(" \t");
    return trimmed;
}

} // namespace

bool CInitParser::GetNextToken(DString& text, CString& key, CString& value, CString& rest) {
    key.Empty();
    value.Empty();
    rest.Empty();
    std::string line;
    while (ReadLine(text, line)) {
        const std::size_t separator = line.find('=');
        if (separator == std::string::npos)
            continue;
        key = Trimmed(line.substr(0, separator));
        value = Trimmed(line.substr(separator + 1));
        const long position = text.readPosition();
        rest = CString(text.getstr() + position, static_cast<int>(text.laenge() - position));
        return true;
    }
    return false;
}

} // namespace zuk
