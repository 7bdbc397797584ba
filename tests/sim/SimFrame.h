// The device frame as the simulated device sees it: a 12-byte header between two '#' bytes
// (address, own address, reserved, code, payload length, sequence id, CRC-16/XMODEM of the
// payload; 16-bit fields low byte first), then the payload. Written apart from the link's own
// frame code so that the two check each other.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

struct SimFrame {
    std::uint8_t address = 0;
    std::uint8_t ownAddress = 0;
    std::uint8_t reserved = 0;
    std::uint16_t code = 0;
    std::uint16_t length = 0; // as the header says; the payload may differ in a faulty frame
    std::uint8_t sequenceId = 0;
    std::uint16_t crc = 0;
    Bytes payload;
};

constexpr std::size_t kSimHeaderLength = 12;
constexpr std::uint8_t kSimMarker = '#';

// CRC-16/XMODEM, bit by bit.
std::uint16_t SimCrc16(const std::uint8_t* bytes, std::size_t count);
std::uint16_t SimCrc16(const Bytes& bytes);

// Header and payload as they go on the wire; length and CRC are taken from the frame as given,
// so that a test can write a faulty frame.
Bytes EncodeSimFrame(const SimFrame& frame);

// A frame with length and CRC computed from the payload.
SimFrame MakeSimFrame(std::uint16_t code, Bytes payload, std::uint8_t sequenceId = 0, std::uint8_t address = 0,
                      std::uint8_t ownAddress = 0);

// Takes one frame from the front of a receive buffer. Bytes before the first '#' and headers whose
// twelfth byte is not '#' are skipped (counted in skipped); without a whole frame the buffer keeps
// what may still become one and the result is empty.
std::optional<SimFrame> TakeSimFrame(Bytes& buffer, std::size_t& skipped);

} // namespace sim
