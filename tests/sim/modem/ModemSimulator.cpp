#include "ModemSimulator.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace sim {
namespace {

constexpr int kPollMs = 10;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

void WriteAll(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t put = ::write(fd, bytes, count);
        if (put < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (put <= 0)
            return;
        bytes += put;
        count -= static_cast<std::size_t>(put);
    }
}

int ConnectLoopback(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

ModemSimulator::ModemSimulator(ModemBehaviour behaviour) : m_behaviour(std::move(behaviour)) {}

ModemSimulator::~ModemSimulator() {
    Stop();
}

bool ModemSimulator::OpenLine(const std::string& path) {
    m_lineFd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_lineFd < 0)
        return false;
    termios settings{};
    ::tcgetattr(m_lineFd, &settings);
    cfmakeraw(&settings);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    ::tcsetattr(m_lineFd, TCSANOW, &settings);
    m_running = true;
    if (m_behaviour.startsConnected)
        Connect(-1);
    m_thread = std::thread([this] { Serve(m_lineFd); });
    return true;
}

bool ModemSimulator::ListenTcp() {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_running = true;
    m_thread = std::thread([this] { AcceptLoop(); });
    return true;
}

void ModemSimulator::AcceptLoop() {
    while (m_running) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        Serve(client);
        ::close(client);
        CloseRelay();
        m_dataMode = false;
    }
}

void ModemSimulator::Stop() {
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    CloseRelay();
    for (int* fd : {&m_lineFd, &m_listener}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void ModemSimulator::SetBehaviour(const ModemBehaviour& behaviour) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_behaviour = behaviour;
}

void ModemSimulator::Ring() {
    m_ringRequest = true;
}

void ModemSimulator::DropCarrier() {
    m_dropRequest = true;
}

void ModemSimulator::SendToLine(const std::string& bytes) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_toLine += bytes;
}

std::vector<std::string> ModemSimulator::Commands() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_commands;
}

bool ModemSimulator::WaitForCommands(std::size_t count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (Commands().size() >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    return false;
}

void ModemSimulator::Reply(int line, const std::string& text) {
    const std::string framed = "\r\n" + text + "\r\n";
    WriteAll(line, framed.data(), framed.size());
}

void ModemSimulator::CloseRelay() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_relay >= 0)
        ::close(m_relay);
    m_relay = -1;
}

void ModemSimulator::Connect(int line) {
    std::uint16_t port = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        port = m_behaviour.devicePort;
    }
    const int relay = port != 0 ? ConnectLoopback(port) : -1;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_relay = relay;
    }
    m_dataMode = true;
    if (line >= 0)
        Reply(line, "CONNECT 9600");
}

void ModemSimulator::HandleCommand(int line, const std::string& command) {
    ModemBehaviour behaviour;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_commands.push_back(command);
        behaviour = m_behaviour;
    }
    const std::string upper = Upper(command);
    if (behaviour.mute)
        return;
    if (behaviour.refused.count(upper) != 0)
        return Reply(line, "ERROR");
    if (StartsWith(upper, "ATD")) {
        m_dialled = true;
        switch (behaviour.dial) {
        case ModemBehaviour::Dial::Connect:
            return Connect(line);
        case ModemBehaviour::Dial::NoCarrier:
            return Reply(line, "NO CARRIER");
        case ModemBehaviour::Dial::Busy:
            return Reply(line, "BUSY");
        case ModemBehaviour::Dial::Error:
            return Reply(line, "ERROR");
        case ModemBehaviour::Dial::Silent:
            return;
        }
    }
    if (StartsWith(upper, "ATH")) {
        CloseRelay();
        if (m_dialled && behaviour.callBackAfterMs >= 0)
            m_callBackAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(behaviour.callBackAfterMs);
        m_dialled = false;
        return Reply(line, "OK");
    }
    if (upper == "ATA") {
        if (!m_ringing)
            return Reply(line, "NO CARRIER");
        m_ringing = false;
        return Connect(line);
    }
    if (StartsWith(upper, "AT"))
        return Reply(line, behaviour.lowerCaseOk ? "ok" : "OK");
    Reply(line, "ERROR");
}

void ModemSimulator::HandleLineBytes(int line, const char* bytes, std::size_t count) {
    const std::string chunk(bytes, count);
    if (m_dataMode) {
        // The escape, as a modem sees it: "+++" alone between pauses.
        if (chunk == "+++") {
            ++m_escapes;
            m_dataMode = false;
            return Reply(line, "OK");
        }
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_relay >= 0)
            WriteAll(m_relay, bytes, count);
        return;
    }
    m_pending += chunk;
    for (;;) {
        if (StartsWith(m_pending, "+++")) {
            ++m_escapes;
            m_pending.erase(0, 3);
        }
        const std::size_t end = m_pending.find_first_of("\r\n");
        if (end == std::string::npos)
            return;
        const std::string command = m_pending.substr(0, end);
        m_pending.erase(0, end + 1);
        if (!command.empty())
            HandleCommand(line, command);
        if (m_dataMode) {
            // Bytes after the command that connected belong to the call.
            const std::string rest = std::move(m_pending);
            m_pending.clear();
            if (!rest.empty() && rest.find_first_not_of("\r\n") != std::string::npos)
                HandleLineBytes(line, rest.data(), rest.size());
            return;
        }
    }
}

void ModemSimulator::Serve(int line) {
    char buffer[4096];
    while (m_running) {
        if (m_ringRequest.exchange(false) || (!m_dataMode && std::chrono::steady_clock::now() >= m_callBackAt)) {
            m_callBackAt = std::chrono::steady_clock::time_point::max();
            m_ringing = true;
            Reply(line, "RING");
        }
        if (m_dropRequest.exchange(false) && m_dataMode) {
            CloseRelay();
            m_dataMode = false;
            Reply(line, "NO CARRIER");
        }
        int relay = -1;
        std::string toLine;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            relay = m_relay;
            toLine.swap(m_toLine);
        }
        WriteAll(line, toLine.data(), toLine.size());
        pollfd waits[2] = {{line, POLLIN, 0}, {relay, POLLIN, 0}};
        if (::poll(waits, relay >= 0 ? 2 : 1, kPollMs) <= 0)
            continue;
        if ((waits[0].revents & POLLIN) != 0) {
            const ssize_t got = ::read(line, buffer, sizeof buffer);
            if (got == 0)
                return; // the TCP peer left
            if (got > 0)
                HandleLineBytes(line, buffer, static_cast<std::size_t>(got));
        } else if ((waits[0].revents & (POLLHUP | POLLERR)) != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        if (relay >= 0 && (waits[1].revents & (POLLIN | POLLHUP)) != 0) {
            const ssize_t got = ::read(relay, buffer, sizeof buffer);
            if (got > 0) {
                WriteAll(line, buffer, static_cast<std::size_t>(got));
            } else {
                CloseRelay();
                if (m_dataMode.exchange(false))
                    Reply(line, "NO CARRIER");
            }
        }
    }
}

} // namespace sim
