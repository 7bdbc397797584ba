/*
 * Sends one M-Bus telegram over a serial line and collects the single answer frame. Open must come
 * first; Exchange then writes the telegram, gathers bytes through ReadSome until FrameSize says
 * the frame is complete, and has IsFrame check it. The two static builders produce telegrams with
 * the same layout and check sum that IsFrame expects.
 */
#include "MBusLine.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

// How long a meter may take to start its answer, and the pause that ends a damaged one: real
// time, as the meters behind the line answer in it, and short of the answer time of the device
// link even when a test runs the program's clock faster.
constexpr int kAnswerStartMs = 200;
constexpr int kInterByteMs = 50;
constexpr std::uint8_t kSingleAck = 0xE5;
constexpr std::uint8_t kShortStart = 0x10;
constexpr std::uint8_t kLongStart = 0x68;
constexpr std::uint8_t kStop = 0x16;

std::optional<speed_t> SpeedOf(long baud) {
    switch (baud) {
    case 300:
        return B300;
    case 2400:
        return B2400;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    default:
        return std::nullopt;
    }
}

// Adds the bytes from `from` up to but not including `to`, modulo 256: 0x7B and 0xFE give 0x79.
std::uint8_t SumOf(const Bytes& bytes, std::size_t from, std::size_t to) {
    std::uint8_t sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
    return sum;
}

} // namespace

Bytes MBusLine::ShortTelegram(std::uint8_t c, std::uint8_t a) {
    return {kShortStart, c, a, static_cast<std::uint8_t>(c + a), kStop};
}

Bytes MBusLine::LongTelegram(std::uint8_t c, std::uint8_t a, std::uint8_t ci, const Bytes& userData) {
    // The length counts c, a and ci besides the user data, but not the four bytes before them or
    // the check sum and stop byte: 10 bytes of data give length 13 and a telegram of 19.
    const auto length = static_cast<std::uint8_t>(userData.size() + 3);
    Bytes telegram;
    telegram.reserve(userData.size() + 9);
    telegram.assign({kLongStart, length, length, kLongStart, c, a, ci});
    for (const std::uint8_t byte : userData)
        telegram.push_back(byte);
    // The sum starts at index 4, behind the second start byte, and must be added before the stop
    // byte.
    telegram.push_back(SumOf(telegram, 4, telegram.size()));
    telegram.push_back(kStop);
    return telegram;
}

MBusLine::MBusLine(const std::string& path) : m_path(path) {}

MBusLine::~MBusLine() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool MBusLine::Open(long baud) {
    const std::optional<speed_t> speed = SpeedOf(baud);
    if (!speed)
        return false;
    // The rate is checked before this, so a wrong one is refused even with nothing connected. m_fd
    // stays -1, which makes Exchange give nothing.
    if (m_path.empty())
        return true;
    m_fd = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0)
        return false;
    // Raw mode keeps the terminal layer from altering binary bytes, and the flush drops old input
    // that would otherwise be taken for the start of the next answer.
    termios settings{};
    if (::tcgetattr(m_fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, *speed);
    ::tcflush(m_fd, TCIOFLUSH);
    return ::tcsetattr(m_fd, TCSANOW, &settings) == 0;
}

std::optional<Bytes> MBusLine::Exchange(const Bytes& telegram) {
    if (m_fd < 0)
        return std::nullopt;
    std::size_t written = 0;
    while (written < telegram.size()) {
        const ssize_t n = ::write(m_fd, telegram.data() + written, telegram.size() - written);
        if (n <= 0)
            return std::nullopt;
        written += static_cast<std::size_t>(n);
    }
    Bytes received;
    if (!ReadSome(received, kAnswerStartMs))
        return std::nullopt;
    // The size can be unknown until the second byte is in, so it is worked out anew after each
    // read. A pause longer than the inter-byte time gives the answer up.
    while (FrameSize(received) == 0 || received.size() < FrameSize(received)) {
        if (!ReadSome(received, kInterByteMs))
            return std::nullopt;
    }
    // Cuts off bytes that came in behind the frame; IsFrame relies on this exact size.
    received.resize(FrameSize(received));
    if (!IsFrame(received))
        return std::nullopt;
    return received;
}

bool MBusLine::ReadSome(Bytes& received, int waitMs) {
    pollfd waiting{m_fd, POLLIN, 0};
    if (::poll(&waiting, 1, waitMs) <= 0 || (waiting.revents & POLLIN) == 0)
        return false;
    std::uint8_t chunk[512];
    const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
    if (n <= 0)
        return false;
    received.insert(received.end(), chunk, chunk + n);
    return true;
}

// The size the first bytes announce; 0 while unknown. A byte that starts no frame announces
// itself alone, so that the check refuses it.
std::size_t MBusLine::FrameSize(const Bytes& received) {
    if (received.empty())
        return 0;
    switch (received[0]) {
    case kShortStart:
        return 5;
    case kLongStart:
        // Six bytes lie outside the length: 0x68 0x03 announces 9 bytes in all. The sum is wider
        // than a byte, so length 255 gives 261.
        return received.size() >= 2 ? received[1] + 6u : 0;
    default:
        return 1;
    }
}

bool MBusLine::IsFrame(const Bytes& frame) {
    // FrameSize gives 1 for any unknown first byte, so this is where noise is told from the
    // acknowledgement.
    if (frame.size() == 1)
        return frame[0] == kSingleAck;
    const std::size_t end = frame.size() - 2;
    if (frame[0] == kShortStart)
        return frame[4] == kStop && frame[3] == SumOf(frame, 1, 3);
    return frame[1] == frame[2] && frame[3] == kLongStart && frame.back() == kStop &&
           frame[end] == SumOf(frame, 4, end);
}

} // namespace sim
