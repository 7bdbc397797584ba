// What a received log message becomes in the monitor: its level, read from the level column,
// decides whether it is shown at all, and the columns the user chose are copied ahead of its
// text. The sender's layout (zuk::CMonitor) fixes the columns by byte position.
#pragma once

#include <cstddef>
#include <string>

class CLogLineFormat {
public:
    // Messages up to this length are plain text: no columns, no level, never dropped.
    static constexpr std::size_t kPlainTextBytes = 36;

    bool showDate = false;
    bool showTime = true;
    bool showThread = false;
    bool showLevel = true;
    int threshold = 6; // the highest level shown

    // The level of a message's level column (10 bytes from byte 26): 0 to 7 by its first two
    // characters, 7 when they begin no level word.
    static int LevelOf(const char* levelColumn, std::size_t length);

    // The shown line of `length` bytes of `text`, ending in CR LF; false when its level is above
    // the threshold. A NUL byte ends each column's copy.
    bool Format(const char* text, std::size_t length, std::string& line) const;
};
