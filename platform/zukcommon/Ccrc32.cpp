#include "zukcommon/Ccrc32.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

namespace zuk {

DWORD Ccrc32::crc32block(const void* bytes, std::size_t length) {
    const auto* next = static_cast<const Bytef*>(bytes);
    // zlib takes the length as uInt; longer blocks go in pieces.
    while (next != nullptr && length > 0) {
        const uInt piece = static_cast<uInt>(std::min<std::size_t>(length, UINT_MAX));
        m_crc = static_cast<DWORD>(crc32(m_crc, next, piece));
        next += piece;
        length -= piece;
    }
    return m_crc;
}

bool Ccrc32::TestCRC() const {
    static constexpr char kCheckInput[] = "123456789";
    static constexpr DWORD kCheckValue = 0xCBF43926u;
    Ccrc32 probe;
    return probe.crc32block(kCheckInput, sizeof kCheckInput - 1) == kCheckValue;
}

} // namespace zuk
