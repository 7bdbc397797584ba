#include "devicecom/api/CWTX16Utils.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"

#include <vector>

using namespace QXL_VARDO;

namespace {

constexpr BYTE kFlag = 0x7E;
constexpr BYTE kEscape = 0x7D;
constexpr BYTE kEscapeBit = 0x20;
constexpr long kMaximumPayload = 512;
constexpr long kMaximumFrame = 1024;
// Two flags, address, control, one length byte and the checksum.
constexpr std::size_t kShortestFrame = 8;

// CRC-16/X-25: reflected polynomial 0x8408, start 0xFFFF, result complemented.
WORD FrameCheck(const BYTE* bytes, std::size_t count) {
    WORD crc = 0xFFFF;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? static_cast<WORD>((crc >> 1) ^ 0x8408) : static_cast<WORD>(crc >> 1);
    }
    return static_cast<WORD>(~crc);
}

void AppendStuffed(zuk::DString& out, BYTE byte) {
    if (byte == kFlag || byte == kEscape)
        out << kEscape << static_cast<BYTE>(byte ^ kEscapeBit);
    else
        out << byte;
}

} // namespace

bool CWTX16Utils::MakeFrame(zuk::DString& data, WORD address, BYTE control) const {
    const long length = data.laenge();
    if (length > kMaximumPayload) {
        LogLine(CMonitor::Error, "CWTX16Utils::MakeFrame - frame too long");
        return false;
    }
    zuk::DString body;
    AppendLittleEndian(body, address);
    body << control;
    if (length <= 255) {
        body << static_cast<BYTE>(length);
    } else {
        body << BYTE{0};
        AppendLittleEndian(body, static_cast<WORD>(length));
    }
    body.addstr(data.getstr(), length);
    const WORD crc = FrameCheck(reinterpret_cast<const BYTE*>(body.getstr()), static_cast<std::size_t>(body.laenge()));
    AppendLittleEndian(body, crc);
    const BYTE* bytes = reinterpret_cast<const BYTE*>(body.getstr());
    zuk::DString frame;
    frame << kFlag;
    for (long i = 0; i < body.laenge(); ++i)
        AppendStuffed(frame, bytes[i]);
    frame << kFlag;
    data = frame;
    return true;
}

bool CWTX16Utils::DeCodeFrame(zuk::DString& data, WORD& address, BYTE& control) const {
    if (data.laenge() > kMaximumFrame) {
        LogLine(CMonitor::Error, "CWTX16Utils::DeCodeFrame - frame too long");
        return false;
    }
    const BYTE* received = reinterpret_cast<const BYTE*>(data.getstr());
    std::vector<BYTE> bytes;
    for (long i = 0; i < data.laenge(); ++i) {
        if (received[i] != kEscape)
            bytes.push_back(received[i]);
        else if (++i < data.laenge())
            bytes.push_back(static_cast<BYTE>(received[i] ^ kEscapeBit));
    }
    data.leere();
    const std::size_t n = bytes.size();
    if (n < kShortestFrame) {
        LogLine(CMonitor::Error, "CWTX16Utils::DeCodeFrame - invalid frame size");
        return false;
    }
    CRecordCursor fields(bytes.data(), static_cast<ULONG>(n));
    if (FrameCheck(bytes.data() + 1, n - 4) != fields.ReadAt<WORD>(static_cast<ULONG>(n - 3))) {
        LogLine(CMonitor::Error, "CWTX16Utils::DeCodeFrame - invalid crc recieved");
        return false;
    }
    address = fields.ReadAt<WORD>(1);
    control = bytes[3];
    std::size_t length = bytes[4];
    std::size_t start = 5;
    if (length == 0) {
        length = fields.ReadAt<WORD>(5);
        start = 7;
    }
    // The payload lies between the header and the checksum.
    if (start > n - 3 || length > n - 3 - start) {
        LogLine(CMonitor::Error, "CWTX16Utils::DeCodeFrame - invalid frame size");
        return false;
    }
    data.putstr(reinterpret_cast<const char*>(bytes.data() + start), static_cast<long>(length));
    return true;
}
