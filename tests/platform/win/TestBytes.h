// The 256 byte values in order, for the tests that carry every byte through a conversion or a file.
#pragma once

#include <string>

namespace win_test {

inline std::string AllBytes() {
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return bytes;
}

} // namespace win_test
