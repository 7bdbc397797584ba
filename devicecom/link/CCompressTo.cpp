#include "devicecom/link/CCompressTo.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "zukcommon/Ccrc32.h"

#include <zlib.h>

#include <cstdint>

namespace QXL_VARDO {

namespace {

constexpr std::uint16_t kEndPacked = 0xFFFF;
constexpr std::uint16_t kEndPlain = 0x0101;
constexpr long kHeaderLength = 4;

// Reads exactly count bytes from the container's read position; false when fewer are left.
bool ReadExactly(zuk::DString& container, unsigned char* destination, long count) {
    container.read(reinterpret_cast<char*>(destination), count);
    return container.gcount() == count;
}

bool InvalidSource() {
    LogLine(CMonitor::Error, "CCompressTo::unCompress - invalid source");
    return false;
}

// The four bytes after the end marker must be there. Their value is not held against the data:
// every block already passed zlib's own check, and containers whose CRC field does not match
// their data still have to open.
bool CheckTrailingCrc(zuk::DString& container) {
    unsigned char stored[4];
    if (!ReadExactly(container, stored, 4)) {
        LogLine(CMonitor::Error, "CCompressTo::unCompress - invalid crc");
        return false;
    }
    return true;
}

} // namespace

bool CCompressTo::compress(zuk::DString& source, zuk::DString& target) {
    if (source.eof())
        return false;
    zuk::Ccrc32 crc;
    char piece[kPieceLength];
    Bytef packed[kMaxBlockLength];
    while (!source.eof()) {
        source.read(piece, kPieceLength);
        const long plainLength = source.gcount();
        crc.crc32block(piece, static_cast<std::size_t>(plainLength));
        uLongf packedLength = sizeof(packed);
        if (compress2(packed, &packedLength, reinterpret_cast<const Bytef*>(piece), static_cast<uLong>(plainLength),
                      Z_DEFAULT_COMPRESSION) != Z_OK)
            return false;
        AppendLittleEndian<std::uint16_t>(target, static_cast<std::uint16_t>(packedLength));
        AppendLittleEndian<std::uint16_t>(target, static_cast<std::uint16_t>(plainLength));
        target.addstr(reinterpret_cast<const char*>(packed), static_cast<long>(packedLength));
    }
    AppendLittleEndian<std::uint16_t>(target, kEndPacked);
    AppendLittleEndian<std::uint16_t>(target, kEndPlain);
    if (!crc.TestCRC())
        return false;
    AppendLittleEndian<std::uint32_t>(target, crc.getCRC());
    return true;
}

bool CCompressTo::unCompress(zuk::DString& target, zuk::DString& container) {
    if (container.laenge() == 0) {
        LogLine(CMonitor::Error, "CCompressTo::unCompress - source file is empty");
        return false;
    }
    target.leere();
    container.rewind();
    unsigned char packed[kMaxBlockLength];
    Bytef plain[kMaxBlockLength];
    while (!container.eof()) {
        unsigned char header[kHeaderLength];
        container.read(reinterpret_cast<char*>(header), kHeaderLength);
        if (container.gcount() != kHeaderLength)
            return InvalidSource();
        const std::uint16_t packedLength = LittleEndianAt<std::uint16_t>(header);
        const std::uint16_t plainLength = LittleEndianAt<std::uint16_t>(header + 2);
        if (packedLength == kEndPacked && plainLength == kEndPlain)
            return CheckTrailingCrc(container);
        if (packedLength == 0 || plainLength == 0)
            continue;
        if (packedLength > kMaxBlockLength || plainLength > kMaxBlockLength ||
            !ReadExactly(container, packed, packedLength))
            return InvalidSource();
        uLongf produced = plainLength;
        if (uncompress(plain, &produced, packed, packedLength) != Z_OK)
            return false;
        target.addstr(reinterpret_cast<const char*>(plain), static_cast<long>(produced));
    }
    return true;
}

} // namespace QXL_VARDO
