#include "zukcommon/CMathUtility.h"

#include <cmath>
#include <limits>

namespace zuk {

long CMathUtility::RoundValue(float value) {
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(static_cast<double>(value));
    // Compared as doubles: converting an out-of-range value to long would be undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<long>::max()))
        return std::numeric_limits<long>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<long>::min()))
        return std::numeric_limits<long>::min();
    return static_cast<long>(rounded);
}

} // namespace zuk
