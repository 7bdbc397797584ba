/*
 * Gives the serial tests a pseudo-terminal pair whose near end is mapped to a COM name, while the
 * far end is driven through a plain descriptor. Start opens that descriptor and must succeed
 * before bytes are written or read; the destructor closes it.
 */
#include "SerialTestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace serial_test {

bool LinePair::Start() {
    sim::PtyPair::UseTemporaryRegistry();
    if (!m_pair.Start() || !sim::PtyPair::MapCom(kCom, m_pair.Near()))
        return false;
    m_far = ::open(m_pair.Far().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    ::tcgetattr(m_far, &settings);
    // Raw mode keeps the terminal from echoing input, translating CR and LF or holding bytes back
    // until a line is complete.
    cfmakeraw(&settings);
    ::tcsetattr(m_far, TCSANOW, &settings);
    return m_far >= 0;
}

LinePair::~LinePair() {
    if (m_far >= 0)
        ::close(m_far);
}

void LinePair::WriteFar(const std::string& bytes) {
    [[maybe_unused]] auto written = ::write(m_far, bytes.data(), bytes.size());
}

// Returns what has arrived when the limit passes, which may be less than wanted; a single read can
// also bring more.
std::string LinePair::ReadFar(std::size_t wanted, std::chrono::milliseconds limit) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (received.size() < wanted && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{m_far, POLLIN, 0};
        if (::poll(&waiting, 1, 10) > 0) {
            char buffer[512];
            const ssize_t got = ::read(m_far, buffer, sizeof buffer);
            if (got > 0)
                received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    return received;
}

} // namespace serial_test
