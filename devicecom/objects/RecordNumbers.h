// Numbers that the instruction objects store scaled into integer record fields.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The value truncated toward zero; NaN gives 0, and values beyond the 32-bit range give its
// ends, so that no caller's number makes the conversion undefined.
inline std::int64_t TruncatedToInteger(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::trunc(std::fmin(std::fmax(value, low), high)));
}
