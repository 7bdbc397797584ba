#include "mbus/serial/CModemText.h"

#include <cctype>
#include <cstring>

bool CModemText::IsDialNumber(const char* number) {
    if (number == nullptr || *number == '\0')
        return false;
    for (const char* c = number; *c != '\0'; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)) && std::strchr(" +*#,WPTwpt", *c) == nullptr)
            return false;
    return true;
}

bool CModemText::IsInitText(const char* text) {
    if (text == nullptr)
        return true;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7F || byte == '\'' || byte == '"')
            return false;
    }
    return true;
}
