#include "app/model/CVARDOTimeFields.h"

#include "app/core/CVARDORegistryTimeZoneInfo.h"
#include "app/core/CVARDOTimeZoneInfoManager.h"

long CVARDOTimeFields::DisplayZoneOf(std::uint8_t byte) {
    long zone = 0;
    for (int shift = 4; shift >= 0 && ((byte >> shift) & 0x0F) <= 9; shift -= 4)
        zone = zone * 10 + ((byte >> shift) & 0x0F);
    return zone;
}

bool CVARDOTimeFields::SummerTimeOf(long type) {
    return type == 1 || type == 2;
}

int CVARDOTimeFields::ShownZone(long displayZone, long minutes, CVARDOTimeZoneInfoManager& zones, int pcZone) {
    const auto keepsMinutes = [&](long index) {
        const CVARDORegistryTimeZoneInfo* zone = index >= 0 && index < zones.GetCount()
                                                     ? zones.GetRegistryTimeZoneInfoFromIndex(static_cast<int>(index))
                                                     : nullptr;
        // Biases count minutes west of UTC, the unit minutes east.
        return zone != nullptr && -zone->m_tzi.Bias == minutes;
    };
    if (keepsMinutes(displayZone))
        return static_cast<int>(displayZone);
    if (keepsMinutes(pcZone))
        return pcZone;
    for (int index = 0; index < zones.GetCount(); ++index)
        if (keepsMinutes(index))
            return index;
    return pcZone;
}
