/*
 * Runs one side of a pseudo-terminal: Start opens the pair and launches a thread whose loop passes
 * incoming bytes to OnBytes, and Write sends bytes back. Write has a lock of its own, so different
 * threads can send without mixing their bytes.
 */
#include "PtyEndpoint.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace mbussim {

namespace {

// Raw mode switches off echo, line editing and CR/LF translation, which would alter binary frames.
void MakeRaw(int fd) {
    termios settings{};
    if (tcgetattr(fd, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(fd, TCSANOW, &settings);
    }
}

} // namespace

PtyEndpoint::PtyEndpoint() = default;

PtyEndpoint::~PtyEndpoint() {
    Stop();
}

bool PtyEndpoint::Start() {
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        return false;
    MakeRaw(m_master);
    MakeRaw(m_slave);
    m_slavePath = name;
    m_running = true;
    m_reader = std::thread([this] { ReadLoop(); });
    return true;
}

void PtyEndpoint::Stop() {
    // The thread is joined before the descriptors close, since it polls m_master. A second call
    // finds nothing left to do.
    m_running = false;
    if (m_reader.joinable())
        m_reader.join();
    if (m_master >= 0)
        close(m_master);
    if (m_slave >= 0)
        close(m_slave);
    m_master = m_slave = -1;
}

void PtyEndpoint::Write(const Bytes& bytes) {
    std::lock_guard<std::mutex> lock(m_writeLock);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(m_master, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

void PtyEndpoint::ReadLoop() {
    std::uint8_t buffer[4096];
    while (m_running) {
        pollfd p{m_master, POLLIN, 0};
        // The 20 ms timeout lets the loop notice that Stop cleared m_running.
        if (poll(&p, 1, 20) <= 0 || (p.revents & POLLIN) == 0)
            continue;
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        if (n > 0)
            OnBytes(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace mbussim
