// The device simulator's request log as the tests leave it beside the files they write: one line
// per request, its code and a tab, then its payload in hex; the payload of a code that carries a
// secret in clear is given by its length only ("len=N").
#pragma once

#include "SimFrame.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace sim {

inline std::string Hex(const Bytes& bytes) {
    static const char* kDigits = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

// The codes whose payload carries a secret in clear or what opens one: the log-in's request and
// answer, the e-mail settings, the password records.
inline constexpr std::initializer_list<std::uint16_t> kSecretCodes = {98, 99, 123, 445, 410, 411};

// One request's line, with its line end.
inline std::string RequestLogLine(const SimFrame& request,
                                  std::initializer_list<std::uint16_t> secretCodes = kSecretCodes) {
    const bool secret = std::find(secretCodes.begin(), secretCodes.end(), request.code) != secretCodes.end();
    return std::to_string(request.code) + '\t' +
           (secret ? "len=" + std::to_string(request.payload.size()) : Hex(request.payload)) + '\n';
}

inline void WriteRequestLog(const std::string& path, const std::vector<SimFrame>& requests,
                            std::initializer_list<std::uint16_t> secretCodes = kSecretCodes) {
    std::ofstream log(path);
    for (const SimFrame& request : requests)
        log << RequestLogLine(request, secretCodes);
}

} // namespace sim
