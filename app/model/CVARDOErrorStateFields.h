// The field table of the unit's error state, which the configuration's status page and the
// assistant's page share: the bounds of each output's duration in seconds. The unit keeps half the
// duration in a 16-bit word, so an odd one comes back one less.
#pragma once

#include <cstdint>

class CVARDOErrorStateFields {
public:
    static constexpr std::int32_t kShortestDuration = 0;
    static constexpr std::int32_t kLongestDuration = 130000;
};
