// Helpers of the M-Bus tests: hex text to bytes, and the shared fixture folder.
#pragma once

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace mbustest {

using Bytes = std::vector<unsigned char>;

// "68 03 03 68": hex numbers of one or two digits between blanks; a longer run of digits is read
// as pairs ("6803").
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    std::istringstream tokens{std::string(text)};
    for (std::string token; tokens >> token;) {
        const std::size_t odd = token.size() % 2;
        if (odd != 0)
            bytes.push_back(static_cast<unsigned char>(std::stoul(token.substr(0, 1), nullptr, 16)));
        for (std::size_t i = odd; i < token.size(); i += 2)
            bytes.push_back(static_cast<unsigned char>(std::stoul(token.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string SharedFolder() {
    const char* configured = std::getenv("ZUK_TEST_DATA");
    return configured != nullptr ? configured : ZUK_SOURCE_DIR "/../shared";
}

inline std::string FixtureFolder(const char* kind) {
    return SharedFolder() + "/fixtures/mbus/" + kind;
}

} // namespace mbustest
