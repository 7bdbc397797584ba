// Numbers as the device writes them into payloads: low byte first, floats as their IEEE bits.
#pragma once

#include "SimFrame.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

namespace sim {

template <class T> void PutLe(Bytes& bytes, T value) {
    using Raw = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, std::uint32_t, T>>;
    static_assert(sizeof(Raw) == sizeof(T));
    const Raw raw = std::bit_cast<Raw>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
}

// The value at offset, or nothing when the payload is too short.
template <class T> std::optional<T> GetLe(const Bytes& bytes, std::size_t offset) {
    using Raw = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, std::uint32_t, T>>;
    if (offset + sizeof(T) > bytes.size())
        return std::nullopt;
    Raw raw = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        raw = static_cast<Raw>(raw | static_cast<Raw>(bytes[offset + i]) << (8 * i));
    return std::bit_cast<T>(raw);
}

// A counter reading as the device sends it: the whole part as an unsigned 32-bit number and the
// fraction as a float, each into its own buffer (the all-counters reply lists the whole parts
// before the fractions).
inline void PutCounterParts(Bytes& whole, Bytes& fraction, double reading) {
    const double truncated = std::trunc(reading);
    PutLe<std::uint32_t>(whole, static_cast<std::uint32_t>(truncated));
    PutLe<float>(fraction, static_cast<float>(reading - truncated));
}

// A counter reading with its fraction right behind the whole part.
inline void PutCounter(Bytes& bytes, double reading) {
    PutCounterParts(bytes, bytes, reading);
}

// A whole number written as decimal text (the form of channel and entry numbers in requests).
inline std::optional<long> DecimalText(const Bytes& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::size_t used = 0;
    try {
        const long value = std::stol(text, &used);
        return used == text.size() ? std::optional<long>(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace sim
