/*
 * Plays the sending side of a Y-Modem transfer as a state machine moved only by the receiver's
 * control bytes. OnControl takes one byte at a time and sends the header, the data blocks and the
 * end mark through the writer, within the same call. Blocks are rebuilt from the file each time
 * they are sent, so a repeat needs no stored copy. One block can be damaged and one repeated, each
 * a single time.
 */
#include "YModemSender.h"

#include <algorithm>
#include <cstdio>

namespace mbussim {

namespace {

constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kCan = 0x18;
constexpr std::size_t kBlockData = 1024;

// CRC-16/XMODEM, bit by bit (independent of the table of the code under test).
std::uint16_t Crc16(const std::uint8_t* data, std::size_t length) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Each byte enters at the top of the register and is then shifted through, highest bit
        // first.
        crc = static_cast<std::uint16_t>(crc ^ (data[i] << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

Bytes Frame(std::uint8_t start, int number, const Bytes& data) {
    Bytes block(data.size() + 5);
    block[0] = start;
    block[1] = static_cast<std::uint8_t>(number);
    // The complement lets the receiver check the number: block 1 is sent as 01 FE. Numbers wrap at
    // 256, so block 257 looks the same.
    block[2] = static_cast<std::uint8_t>(255 - (number & 0xFF));
    std::copy(data.begin(), data.end(), block.begin() + 3);
    const std::uint16_t crc = Crc16(data.data(), data.size());
    // The CRC covers only the data, not the three bytes before it, and goes out high byte first.
    block[data.size() + 3] = static_cast<std::uint8_t>(crc >> 8);
    block[data.size() + 4] = static_cast<std::uint8_t>(crc & 0xFF);
    return block;
}

} // namespace

YModemSender::YModemSender(std::string name, Bytes file, Writer writer)
    : m_name(std::move(name)), m_file(std::move(file)), m_write(std::move(writer)) {}

int YModemSender::BlockCount() const {
    // Rounds up: 1024 bytes make one block, 1025 make two.
    return static_cast<int>((m_file.size() + kBlockData - 1) / kBlockData);
}

Bytes YModemSender::Block(int number) const {
    if (number == 0) {
        // The header holds the name, a zero byte and the size in decimal, with zeros up to 128
        // bytes. Name and size must fit in that space.
        Bytes header(128, 0);
        char size[32];
        std::snprintf(size, sizeof size, "%zu", m_file.size());
        std::size_t p = 0;
        for (char ch : m_name)
            header[p++] = static_cast<std::uint8_t>(ch);
        // Steps over the zero that ends the name.
        ++p;
        for (const char* s = size; *s != '\0'; ++s)
            header[p++] = static_cast<std::uint8_t>(*s);
        return Frame(kSoh, 0, header);
    }
    // Data blocks count from 1, so block 2 starts at byte 1024.
    const std::size_t from = static_cast<std::size_t>(number - 1) * kBlockData;
    // The last block is filled up with 1Ah; the size in the header tells the receiver where the
    // file ends.
    Bytes data(kBlockData, 0x1A);
    for (std::size_t i = 0; i < kBlockData && from + i < m_file.size(); ++i)
        data[i] = m_file[from + i];
    return Frame(kStx, number, data);
}

void YModemSender::SendBlock(int number) {
    Bytes block = Block(number);
    if (number == corruptBlock && !m_corruptDone) {
        m_corruptDone = true;
        // The byte is changed after the CRC was computed, so the receiver's check fails. Index 100
        // lies within the data of both block sizes.
        block[100] ^= 0x5A;
    }
    m_write(block);
}

bool YModemSender::OnControl(std::uint8_t byte) {
    if (byte == kCan) {
        if (++m_cans >= 2) {
            m_cancelled = m_state != State::Done;
            m_state = State::Done;
        }
        return false;
    }
    m_cans = 0;
    switch (m_state) {
    case State::WaitHeaderRequest:
        if (byte == 'C') {
            SendBlock(0);
            m_state = State::WaitHeaderAck;
        }
        break;
    // A further 'C' here means the header did not arrive, so it is sent again like after a NAK.
    case State::WaitHeaderAck:
        if (byte == kAck)
            m_state = State::WaitDataRequest;
        else if (byte == kNak || byte == 'C')
            SendBlock(0);
        break;
    // The receiver asks a second time before data flow; other bytes are ignored meanwhile.
    case State::WaitDataRequest:
        if (byte == 'C') {
            m_block = 1;
            SendBlock(m_block);
            m_state = State::WaitBlockAck;
        }
        break;
    case State::WaitBlockAck:
        if (byte == kAck) {
            if (m_block == repeatBlock && !m_repeatDone) {
                // As if the acknowledgement had been lost: the same block once more.
                m_repeatDone = true;
                // m_block stays the same, so the next ACK moves on from this block as usual.
                SendBlock(m_block);
            } else if (m_block == BlockCount()) {
                m_write({kEot});
                m_state = State::WaitEotAck;
            } else {
                SendBlock(++m_block);
            }
        } else if (byte == kNak) {
            // A NAK repeats the current block without any limit on the number of tries.
            SendBlock(m_block);
        }
        break;
    case State::WaitEotAck:
        if (byte == kAck)
            m_state = State::Done;
        else if (byte == kNak)
            m_write({kEot});
        break;
    case State::Done:
        break;
    }
    // False tells the owner that the transfer is over, and the simulator then drops the sender.
    return m_state != State::Done;
}

} // namespace mbussim
