// Writes read-out chunks as a device's flash read sends them: a 4-byte block sequence, then flash
// blocks of 256, 512 or 528 bytes, each with its 24-bit header (used bytes, size bits, big-file
// bit, offset of the first record header), record bytes, erased (0xFF) free bytes and the
// CRC-16/XMODEM of its covered bytes. Its own CRC code, independent of the server's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace flashtest {

using Bytes = std::vector<std::uint8_t>;

// CRC-16/XMODEM: polynomial 0x1021, no reflection, no final XOR.
std::uint16_t Crc16Xmodem(const std::uint8_t* data, std::size_t count, std::uint16_t crc = 0);

// One data record: marker, time, ID, kind, size, marker, then the value bytes.
Bytes Record(std::uint32_t time, std::uint16_t id, std::uint8_t type, const Bytes& value);
Bytes FloatBytes(float value);
Bytes U32Bytes(std::uint32_t value);
Bytes Concat(const std::vector<Bytes>& parts);

class FlashChunkWriter {
public:
    explicit FlashChunkWriter(std::uint32_t blockSize = 512);

    // Payload bytes one block holds.
    std::size_t Capacity() const { return m_blockSize - 5; }

    // One block holding payload; offset counts the leading bytes that finish a record of the
    // previous block.
    void AddBlock(const Bytes& payload, std::uint16_t offset = 0);
    // Records back to back, cut into as many blocks as they need with split records and the
    // offsets that say so.
    void AddRecords(const std::vector<Bytes>& records);
    // One part of a big record: part 0 carries the record header of the assembled record.
    void AddFilePart(std::uint16_t totalSize, std::uint8_t count, std::uint8_t index, std::uint32_t identity,
                     const Bytes& recordHeader, const Bytes& value);
    // Flips one CRC bit of the last block.
    void CorruptLastCrc();

    // The chunk: sequence, then every block added since the last Take.
    std::string Take(std::uint32_t sequence);
    std::size_t BlockCount() const { return m_blocks.size(); }

private:
    Bytes Block(const Bytes& payload, std::uint16_t offset, bool bigFile) const;

    std::uint32_t m_blockSize;
    std::vector<Bytes> m_blocks;
};

} // namespace flashtest
