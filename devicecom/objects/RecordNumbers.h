// Numbers that the instruction objects store scaled into integer record fields. A scaled value
// that came from the record (stored / 1000 as a float, say) lands a hair below or above the
// stored number; rounding gives that number back, where truncating would lose one.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The value rounded to the nearest integer, halves away from zero; NaN gives 0, and values
// beyond the 32-bit range give its ends.
inline std::int64_t RoundedToInteger(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::round(std::fmin(std::fmax(value, low), high)));
}

// The low 16 bits of the rounded value, for fields that keep only those; a value that is no
// finite number gives 0.
inline std::uint16_t LowWordOfRounded(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(std::fmod(std::round(value), 65536.0)) & 0xFFFF);
}
