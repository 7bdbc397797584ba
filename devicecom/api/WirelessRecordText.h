// Texts of the radio device records that the wireless receiver reads: the address bytes that a
// protocol uses and the zero-padded entry name.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <cstring>

namespace wireless {

constexpr std::size_t kAddressSize = 20;
constexpr std::size_t kNameSize = 17;

// Address bytes in use: 4 for EnOcean (1), 6 for wireless M-Bus (2), all 20 otherwise.
inline std::size_t UsedAddressBytes(BYTE protocol) {
    return protocol == 1 ? 4 : protocol == 2 ? 6 : kAddressSize;
}

// Each used byte as two upper-case hexadecimal digits and a blank.
inline CString AddressText(const BYTE* address, BYTE protocol) {
    CString text;
    for (std::size_t i = 0; i < UsedAddressBytes(protocol); ++i) {
        CString group;
        group.Format("%02X ", address[i]);
        text += group;
    }
    return text;
}

// The text of a zero-padded field up to its first zero byte.
inline CString FieldText(const BYTE* field, std::size_t width) {
    const void* zero = std::memchr(field, 0, width);
    const std::size_t length = zero == nullptr ? width : static_cast<const BYTE*>(zero) - field;
    return CString(reinterpret_cast<const char*>(field), static_cast<int>(length));
}

} // namespace wireless
