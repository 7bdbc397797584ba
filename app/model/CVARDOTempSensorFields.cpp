#include "app/model/CVARDOTempSensorFields.h"

namespace {

constexpr const char* kTempCableLengths[] = {"0",  "1",  "2",  "3",  "5",  "10", "15", "20",
                                             "30", "40", "50", "60", "70", "80", "90", "100"};

} // namespace

std::span<const char* const> CVARDOTempSensorFields::CableLengths() {
    return kTempCableLengths;
}
