// The field table of the unit's time record, which the configuration's time page, the assistant's
// time page, the read-out and the document share: how the unit's zone byte names a zone of the
// PC's list, which zone both pages show for the unit, and which summer-time types count as on.
#pragma once

#include <cstdint>

class CVARDOTimeZoneInfoManager;

class CVARDOTimeFields {
public:
    // The zone's index in the list from the unit's zone byte: its hexadecimal digits read as a
    // decimal number up to the first digit above 9 (0x12 is 12, 0x1A is 1, 0xA5 is 0).
    static long DisplayZoneOf(std::uint8_t byte);
    // Types 1 and 2 keep summer time; 0 and any other value do not.
    static bool SummerTimeOf(long type);
    // The zone a page shows for the record's index `displayZone` and its minutes east of UTC: that
    // index where its zone keeps these minutes. The index names a zone of the list of the PC that
    // wrote it, which need not be this PC's: otherwise the PC's own zone `pcZone` where it keeps
    // the minutes (the unit most likely stands where the installer does), else the first zone
    // that keeps them, so that a page never shows, nor sends on apply, a zone of other minutes;
    // the PC's zone when none keeps them.
    static int ShownZone(long displayZone, long minutes, CVARDOTimeZoneInfoManager& zones, int pcZone);
};
