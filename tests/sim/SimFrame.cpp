/*
 * Turns frames into bytes and back, and computes their checksum. MakeSimFrame fills in a
 * consistent frame, EncodeSimFrame writes out the fields as they stand, and TakeSimFrame cuts
 * frames from a growing receive buffer without comparing the CRC, which is left to its caller.
 */
#include "SimFrame.h"

#include "LittleEndian.h"

#include <algorithm>

namespace sim {

std::uint16_t SimCrc16(const std::uint8_t* bytes, std::size_t count) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Each byte enters at the top of the register. From zero, the byte 0x01 gives 0x0100,
        // seven shifts make it 0x8000, and the eighth drops that bit and leaves 0x1021. No bytes
        // at all give 0.
        crc ^= static_cast<std::uint16_t>(bytes[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc =
                (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021) : static_cast<std::uint16_t>(crc << 1);
    }
    return crc;
}

std::uint16_t SimCrc16(const Bytes& bytes) {
    return SimCrc16(bytes.data(), bytes.size());
}

Bytes EncodeSimFrame(const SimFrame& frame) {
    Bytes out{kSimMarker, frame.address, frame.ownAddress, frame.reserved};
    PutLe<std::uint16_t>(out, frame.code);
    PutLe<std::uint16_t>(out, frame.length);
    out.push_back(frame.sequenceId);
    PutLe<std::uint16_t>(out, frame.crc);
    out.push_back(kSimMarker);
    out.insert(out.end(), frame.payload.begin(), frame.payload.end());
    return out;
}

SimFrame MakeSimFrame(std::uint16_t code, Bytes payload, std::uint8_t sequenceId, std::uint8_t address,
                      std::uint8_t ownAddress) {
    SimFrame frame;
    frame.address = address;
    frame.ownAddress = ownAddress;
    frame.code = code;
    // The field has 16 bits, so a payload may have at most 65535 bytes. Length and CRC must be
    // taken before the payload is moved away below.
    frame.length = static_cast<std::uint16_t>(payload.size());
    frame.sequenceId = sequenceId;
    frame.crc = SimCrc16(payload);
    frame.payload = std::move(payload);
    return frame;
}

std::optional<SimFrame> TakeSimFrame(Bytes& buffer, std::size_t& skipped) {
    for (;;) {
        const auto marker = std::find(buffer.begin(), buffer.end(), kSimMarker);
        // With no marker in the buffer, find returns the end: everything is counted as skipped and
        // erased. The count is added to the caller's total, not reset.
        skipped += static_cast<std::size_t>(marker - buffer.begin());
        buffer.erase(buffer.begin(), marker);
        if (buffer.size() < kSimHeaderLength)
            return std::nullopt;
        if (buffer[kSimHeaderLength - 1] != kSimMarker) {
            // Only the false marker is dropped, since a real frame may begin within the eleven
            // bytes after it.
            buffer.erase(buffer.begin());
            ++skipped;
            continue;
        }
        SimFrame frame;
        frame.address = buffer[1];
        frame.ownAddress = buffer[2];
        frame.reserved = buffer[3];
        // The whole header is there: its words read.
        frame.code = *GetLe<std::uint16_t>(buffer, 4);
        frame.length = *GetLe<std::uint16_t>(buffer, 6);
        frame.sequenceId = buffer[8];
        frame.crc = *GetLe<std::uint16_t>(buffer, 9);
        // The header stays in the buffer, so the next call, with more bytes received, parses it
        // again from the start.
        if (buffer.size() < kSimHeaderLength + frame.length)
            return std::nullopt;
        const auto payloadBegin = buffer.begin() + kSimHeaderLength;
        frame.payload.assign(payloadBegin, payloadBegin + frame.length);
        buffer.erase(buffer.begin(), payloadBegin + frame.length);
        return frame;
    }
}

} // namespace sim
