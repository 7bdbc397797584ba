/*
 * Runs the external sb program as a child process and relays its output to the pseudo-terminal and
 * the receiver's bytes back to it. Two pipes link the child; the pump thread carries one direction
 * and the pty's reader thread the other through OnBytes. Finish collects the child, then stops the
 * pump and closes the pipes.
 */
#include "SbBridge.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace mbussim {

namespace {

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;

} // namespace

SbBridge::~SbBridge() {
    // Finish comes first because the pump writes to the pty that Stop closes. With 0 seconds, a
    // child still running is killed at once.
    Finish(0);
    Stop();
}

bool SbBridge::Start(const std::string& file) {
    // A sender that has ended must not take the test down with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // in carries bytes to the child's standard input, out brings its standard output back.
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return false;
    m_pid = fork();
    if (m_pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execlp("sb", "sb", "--ymodem", "-k", "-q", file.c_str(), static_cast<char*>(nullptr));
        // Reached only if sb could not be started; Finish then returns 127.
        _exit(127);
    }
    // The parent drops the child's ends; if it kept out[1], the pump would never see the end of
    // the stream.
    close(in[0]);
    close(out[1]);
    {
        std::lock_guard<std::mutex> guard(m_toSenderLock);
        m_toSender = in[1];
    }
    m_fromSender = out[0];
    if (!PtyEndpoint::Start())
        return false;
    m_pumping = true;
    m_pump = std::thread([this] { PumpSender(); });
    return true;
}

int SbBridge::Finish(int seconds) {
    int status = -1;
    if (m_pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int result = 0;
        // The child is checked every 20 ms up to the deadline, and at least once.
        while ((result = waitpid(m_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            usleep(20000);
        if (result == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            status = -1;
        } else {
            status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // A later call, such as the destructor's, skips the wait and returns -1.
        m_pid = -1;
    }
    m_pumping = false;
    if (m_pump.joinable())
        m_pump.join();
    {
        std::lock_guard<std::mutex> guard(m_toSenderLock);
        if (m_toSender >= 0)
            close(m_toSender);
        m_toSender = -1;
    }
    if (m_fromSender >= 0)
        close(m_fromSender);
    m_fromSender = -1;
    return status;
}

void SbBridge::OnBytes(const std::uint8_t* data, std::size_t length) {
    Bytes bytes(data, data + length);
    for (std::uint8_t& b : bytes) {
        // Only ACK bytes are counted, and the count starts at 1, so the default 0 never matches.
        if (b == kAck && ++m_acks == nakAcknowledgement)
            b = kNak;
    }
    std::lock_guard<std::mutex> guard(m_toSenderLock);
    if (m_toSender >= 0 && write(m_toSender, bytes.data(), bytes.size()) < 0)
        return;
}

void SbBridge::PumpSender() {
    std::uint8_t buffer[4096];
    while (m_pumping) {
        pollfd p{m_fromSender, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0)
            continue;
        const ssize_t n = read(m_fromSender, buffer, sizeof buffer);
        if (n <= 0)
            return;
        Bytes bytes(buffer, buffer + n);
        // The offset counts from the start of the stream: with 1000 bytes passed on and 100 just
        // read, offset 1029 damages index 29 of this chunk. Since m_sent only grows, the byte is
        // hit once.
        if (corruptOffset >= m_sent && corruptOffset < m_sent + n)
            bytes[static_cast<std::size_t>(corruptOffset - m_sent)] ^= 0x5A;
        m_sent += n;
        Write(bytes);
    }
}

} // namespace mbussim
