// The field table of the temperature sensor record, which its configuration page and the
// assistant's page share: the cable lengths offered for an input, the unit's mark of a failed
// measurement and the slope of the Pt1000 element that a cable's offset compensates.
#pragma once

#include <span>

class CVARDOTempSensorFields {
public:
    // The unit answers a failed measurement with a value at or below this.
    static constexpr double kFailedReading = -998.0;
    // The mean slope of a Pt1000 element between 20 and 30 °C in ohms per kelvin (IEC 60751:
    // 1077.935 ohms at 20 °C, 1116.729 ohms at 30 °C).
    static constexpr double kPt1000OhmPerKelvin = (1116.729 - 1077.935) / 10.0;

    // The cable lengths in metres, as the length lists offer them.
    static std::span<const char* const> CableLengths();
};
