/*
 * Builds flash blocks in memory and hands them out as one chunk. The free functions make the
 * pieces, records and little-endian numbers, and the Add methods pack them into payloads. Each
 * payload goes through Block, which adds header, padding and checksum, and the finished block
 * joins a list. Take puts the sequence number in front of that list and empties it, so one writer
 * can produce several chunks in turn.
 */
#include "FlashChunkWriter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace flashtest {

std::uint16_t Crc16Xmodem(const std::uint8_t* data, std::size_t count, std::uint16_t crc) {
    for (std::size_t i = 0; i < count; ++i) {
        // Each byte enters at the top of the register, because the polynomial is applied from the
        // highest bit down. Passing an earlier result as crc continues the sum over a further
        // piece.
        crc ^= static_cast<std::uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                      : static_cast<std::uint16_t>(crc << 1);
    }
    return crc;
}

Bytes U32Bytes(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// Copies the bit pattern rather than converting the number: 1.0 is 0x3F800000 and becomes 00 00 80
// 3F.
Bytes FloatBytes(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return U32Bytes(bits);
}

Bytes Concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The header takes 10 bytes, so a float record is 14 bytes long. The size field is a single byte
// and can express at most 255 value bytes.
Bytes Record(std::uint32_t time, std::uint16_t id, std::uint8_t type, const Bytes& value) {
    Bytes record{0xC3};
    const Bytes t = U32Bytes(time);
    record.insert(record.end(), t.begin(), t.end());
    record.push_back(static_cast<std::uint8_t>(id));
    record.push_back(static_cast<std::uint8_t>(id >> 8));
    record.push_back(type);
    record.push_back(static_cast<std::uint8_t>(value.size()));
    record.push_back(0xC3);
    record.insert(record.end(), value.begin(), value.end());
    return record;
}

FlashChunkWriter::FlashChunkWriter(std::uint32_t blockSize) : m_blockSize(blockSize) {
    if (blockSize != 256 && blockSize != 512 && blockSize != 528)
        throw std::invalid_argument("block size");
}

Bytes FlashChunkWriter::Block(const Bytes& payload, std::uint16_t offset, bool bigFile) const {
    if (payload.size() > Capacity())
        throw std::invalid_argument("payload too long");
    Bytes block(m_blockSize, 0xFF);
    // The used count includes the three header bytes, and the offset starts at bit 14. In a
    // 512-byte block, 14 payload bytes with offset 5 give 0x14011, stored as 11 40 01. The largest
    // count, 526, stays below bit 11, where the flags begin.
    std::uint32_t header = static_cast<std::uint32_t>(payload.size() + 3) | std::uint32_t{offset} << 14;
    if (m_blockSize == 256)
        header |= 1u << 11;
    if (m_blockSize == 528)
        header |= 1u << 13;
    if (bigFile)
        header |= 1u << 12;
    block[0] = static_cast<std::uint8_t>(header);
    block[1] = static_cast<std::uint8_t>(header >> 8);
    block[2] = static_cast<std::uint8_t>(header >> 16);
    std::copy(payload.begin(), payload.end(), block.begin() + 3);
    // Covered bytes per size: 256 bytes 0-253; 512 bytes 0-507; 528 bytes 0-254 and 270-524.
    std::uint16_t crc = 0;
    if (m_blockSize == 256) {
        crc = Crc16Xmodem(block.data(), 254);
    } else if (m_blockSize == 512) {
        crc = Crc16Xmodem(block.data(), 508);
    } else {
        crc = Crc16Xmodem(block.data(), 255);
        // Continues from the first sum, so both ranges share one checksum and the bytes between
        // them do not count.
        crc = Crc16Xmodem(block.data() + 270, 255, crc);
    }
    block[m_blockSize - 2] = static_cast<std::uint8_t>(crc);
    block[m_blockSize - 1] = static_cast<std::uint8_t>(crc >> 8);
    return block;
}

void FlashChunkWriter::AddBlock(const Bytes& payload, std::uint16_t offset) {
    m_blocks.push_back(Block(payload, offset, false));
}

void FlashChunkWriter::AddRecords(const std::vector<Bytes>& records) {
    Bytes payload;
    std::uint16_t offset = 0;
    for (const Bytes& record : records) {
        std::size_t written = 0;
        while (written < record.size()) {
            const std::size_t room = Capacity() - payload.size();
            const std::size_t part = std::min(room, record.size() - written);
            payload.insert(payload.end(), record.begin() + written, record.begin() + written + part);
            written += part;
            if (payload.size() == Capacity()) {
                AddBlock(payload, offset);
                payload.clear();
                // What is left of the split record leads the next block, capped at a full block
                // when the record runs on beyond it. With 256-byte blocks and 14-byte records, 17
                // records fill 238 of 251 bytes, the next one is split 13 and 1, and the offset
                // becomes 1. A record that ends exactly with the block gives 0.
                offset = static_cast<std::uint16_t>(std::min(record.size() - written, Capacity()));
            }
        }
    }
    if (!payload.empty())
        AddBlock(payload, offset);
}

void FlashChunkWriter::AddFilePart(std::uint16_t totalSize, std::uint8_t count, std::uint8_t index,
                                   std::uint32_t identity, const Bytes& recordHeader, const Bytes& value) {
    // Eight bytes of part data precede the record bytes, so a 256-byte block leaves 243 for header
    // and value together. Anything longer makes Block throw.
    Bytes payload{static_cast<std::uint8_t>(totalSize), static_cast<std::uint8_t>(totalSize >> 8), count, index};
    const Bytes id = U32Bytes(identity);
    payload.insert(payload.end(), id.begin(), id.end());
    payload.insert(payload.end(), recordHeader.begin(), recordHeader.end());
    payload.insert(payload.end(), value.begin(), value.end());
    m_blocks.push_back(Block(payload, 0, true));
}

void FlashChunkWriter::CorruptLastCrc() {
    // Needs at least one block added since the last Take. A second call flips the bit back.
    m_blocks.back()[m_blockSize - 1] ^= 0x01;
}

std::string FlashChunkWriter::Take(std::uint32_t sequence) {
    Bytes chunk = U32Bytes(sequence);
    for (const Bytes& block : m_blocks)
        chunk.insert(chunk.end(), block.begin(), block.end());
    m_blocks.clear();
    return std::string(chunk.begin(), chunk.end());
}

} // namespace flashtest
