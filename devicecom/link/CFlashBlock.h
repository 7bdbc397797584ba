// The device's 512-byte flash block as the offline sources read it: a 24-bit header whose bits
// 14 to 23 give the offset (from byte 3) of the first record that starts in the block, record
// data, and a CRC-16/XMODEM of bytes 0 to 507 in bytes 510 and 511. A record starts with one
// byte and its 32-bit time stamp; the time of a block is the time stamp of its first record.
#pragma once

#include "win/WinTypes.h"

namespace QXL_VARDO {

class CFlashBlock {
public:
    static constexpr long kLength = 512;

    // How a source reads the time of a block: which headers mean "empty", and its log texts.
    struct TimeRule {
        bool zeroHeaderIsEmpty;
        const char* emptyText;
        const char* invalidOffsetText;
    };

    static DWORD Header(const BYTE* block);
    // The CRC computed over the covered bytes and the one stored in the block.
    static WORD ComputedCrc(const BYTE* block);
    static WORD StoredCrc(const BYTE* block);
    // The time stamp of the first record; 0 (logged at level 6) for an empty block or an offset
    // that points past the record area.
    static DWORD FirstRecordTime(const BYTE* block, const TimeRule& rule);
};

} // namespace QXL_VARDO
