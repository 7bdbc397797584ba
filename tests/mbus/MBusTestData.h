// Helpers of the M-Bus tests: hex text to bytes, and the shared fixture folder.
#pragma once

#include "Hex.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace mbustest {

using Bytes = std::vector<unsigned char>;

inline Bytes Hex(std::string_view text) {
    return testsupport::BytesFromHexNumbers(text);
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
