// Numeric helpers.
#pragma once

namespace zuk {

class CMathUtility {
public:
    // The nearest integer, halves away from zero; values beyond the range of long give its
    // limits and NaN gives 0.
    static long RoundValue(float value);
};

} // namespace zuk
