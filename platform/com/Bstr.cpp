/*
 * Allocates, measures and frees length-prefixed strings, and converts them to and from
 * Windows-1252. The allocating functions all end in AllocateBytes, and the others step back from
 * the text pointer to the prefix.
 */
#include "com/Bstr.h"

#include "win/CodePage.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using LengthPrefix = std::uint32_t;

// The prefix sits right before the characters, so that a BSTR passes as a plain text pointer.
LengthPrefix* PrefixOf(BSTR text) {
    return reinterpret_cast<LengthPrefix*>(reinterpret_cast<char*>(text) - sizeof(LengthPrefix));
}

// Two characters take a 10-byte block: 4 for the prefix, which holds 4, then 4 of text and 2 of
// terminator. The returned pointer is 4 bytes into the block.
BSTR AllocateBytes(const void* bytes, std::size_t byteLength) {
    // The prefix is 32 bits; the terminator takes two more bytes.
    if (byteLength > std::numeric_limits<LengthPrefix>::max() - sizeof(LengthPrefix) - sizeof(OLECHAR))
        return nullptr;
    char* block = static_cast<char*>(std::malloc(sizeof(LengthPrefix) + byteLength + sizeof(OLECHAR)));
    if (block == nullptr)
        return nullptr;
    const auto prefix = static_cast<LengthPrefix>(byteLength);
    std::memcpy(block, &prefix, sizeof prefix);
    char* data = block + sizeof(LengthPrefix);
    if (bytes != nullptr)
        std::memcpy(data, bytes, byteLength);
    else
        std::memset(data, 0, byteLength);
    // Written bytewise, since an odd byte length puts the terminator at an odd address.
    std::memset(data + byteLength, 0, sizeof(OLECHAR));
    return reinterpret_cast<BSTR>(data);
}

} // namespace

BSTR SysAllocString(LPCOLESTR text) {
    if (text == nullptr)
        return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(std::char_traits<OLECHAR>::length(text)));
}

BSTR SysAllocStringLen(LPCOLESTR text, UINT length) {
    // Widened before multiplying: with a 64-bit size_t, length 0x80000000 is refused as too large
    // instead of wrapping to 0.
    return AllocateBytes(text, std::size_t{length} * sizeof(OLECHAR));
}

BSTR SysAllocStringByteLen(LPCSTR bytes, UINT byteLength) {
    return AllocateBytes(bytes, byteLength);
}

void SysFreeString(BSTR text) {
    // malloc returned the prefix's address, so that is what free must get.
    if (text != nullptr)
        std::free(PrefixOf(text));
}

UINT SysStringByteLen(BSTR text) {
    return text == nullptr ? 0 : *PrefixOf(text);
}

UINT SysStringLen(BSTR text) {
    // An odd last byte is not counted: 5 bytes give 2 characters.
    return SysStringByteLen(text) / sizeof(OLECHAR);
}

namespace com {

std::u16string_view BstrView(BSTR text) {
    return {text == nullptr ? u"" : text, SysStringLen(text)};
}

BSTR BstrFromCp1252(std::string_view text) {
    const std::u16string wide = win::Cp1252ToUtf16(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string Cp1252FromBstr(BSTR text) {
    return win::Utf16ToCp1252(BstrView(text));
}

} // namespace com
