// Helpers the common library's tests share.
#pragma once

#include "zukcommon/DString.h"

#include <cstdio>
#include <string>

namespace zukcommon_test {

// The bytes of `text`, zero bytes included.
inline std::string Bytes(const zuk::DString& text) {
    return std::string(text.getstr(), static_cast<std::size_t>(text.laenge()));
}

// What `command` writes to its standard output; empty when it cannot start.
inline std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    for (std::size_t length; (length = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, length);
    pclose(pipe);
    return output;
}

} // namespace zukcommon_test
