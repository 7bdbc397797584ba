#include "com/Guid.h"

#include <cstdio>

namespace com {

std::string GuidToString(REFGUID guid) {
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2,
                  guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                  guid.Data4[6], guid.Data4[7]);
    return text;
}

std::optional<GUID> GuidFromString(std::string_view text) {
    // Only the braced form: a bare 36-digit text is not an identifier string on this platform.
    if (text.size() != 38 || text.front() != '{')
        return std::nullopt;
    return detail::ParseGuid(text);
}

} // namespace com

namespace {

// Identifier texts are pure ASCII; anything wider cannot be one.
std::optional<GUID> GuidFromOleText(LPCOLESTR text) {
    if (text == nullptr)
        return std::nullopt;
    std::string narrow;
    for (; *text != 0 && narrow.size() <= 38; ++text) {
        if (*text > 0x7F)
            return std::nullopt;
        narrow.push_back(static_cast<char>(*text));
    }
    return com::GuidFromString(narrow);
}

} // namespace

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int bufferLength) {
    const std::string text = com::GuidToString(guid);
    const int needed = static_cast<int>(text.size()) + 1;
    if (buffer == nullptr || bufferLength < needed)
        return 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        buffer[i] = static_cast<OLECHAR>(text[i]);
    buffer[text.size()] = 0;
    return needed;
}

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) {
    if (clsid == nullptr)
        return E_INVALIDARG;
    const std::optional<GUID> guid = GuidFromOleText(text);
    if (!guid)
        return CO_E_CLASSSTRING;
    *clsid = *guid;
    return NOERROR;
}
