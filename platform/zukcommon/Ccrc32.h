// The standard CRC-32 (polynomial 0x04C11DB7 reflected, as zlib and the checksum files use it),
// accumulated over any number of blocks.
#pragma once

#include "win/WinTypes.h"

#include <cstddef>

namespace zuk {

class Ccrc32 {
public:
    // Adds the bytes to the running CRC and gives the CRC of everything added so far.
    DWORD crc32block(const void* bytes, std::size_t length);
    DWORD getCRC() const { return m_crc; }
    // Self-check of the algorithm against the standard check value; false means the CRCs of
    // this object cannot be trusted.
    bool TestCRC() const;

private:
    DWORD m_crc = 0;
};

} // namespace zuk
