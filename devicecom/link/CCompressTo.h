// The compressed container: a byte buffer cut into pieces of 16392 bytes, each packed by zlib into
// one block (u16 packed length, u16 plain length, the zlib stream), then an end marker
// (0xFFFF, 0x0101) and the CRC-32 of all plain bytes. All fields are little-endian.
#pragma once

#include "zukcommon/DString.h"

namespace QXL_VARDO {

class CCompressTo {
public:
    static constexpr long kPieceLength = 16392;
    static constexpr long kMaxBlockLength = 24000;

    virtual ~CCompressTo() = default;

    // Packs the source from its read position on and appends the container to target. False for
    // an empty source, a failing zlib or a CRC that cannot be trusted.
    bool compress(zuk::DString& source, zuk::DString& target);
    // Replaces target by the unpacked bytes of the container. False for an empty or malformed
    // container, a zlib error or a CRC that does not match the unpacked bytes; target then holds
    // the blocks unpacked before the failure.
    bool unCompress(zuk::DString& target, zuk::DString& container);
};

} // namespace QXL_VARDO
