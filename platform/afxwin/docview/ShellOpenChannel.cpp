#include "afxwin/docview/ShellOpenChannel.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace afxwin {
namespace {

// A command is one file path with a few characters around it.
constexpr std::size_t kLongestCommand = 16384;
// How long the listener waits for a command once a peer connected.
constexpr int kReadMs = 2000;
constexpr char kTaken = '1';
constexpr char kRefused = '0';

// The socket's address: a file in the user's runtime folder, else (no folder, or a path too long
// for an address) a name in the abstract namespace that holds the user's id.
sockaddr_un AddressOf(const std::string& name, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string safe = name;
    for (char& c : safe)
        if (c == '/')
            c = '_';
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string path = runtime != nullptr && *runtime != '\0' ? std::string(runtime) + "/" + safe + ".shell" : "";
    if (!path.empty() && path.size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        return address;
    }
    const std::string abstract = safe.substr(0, 64) + ".shell-" + std::to_string(::getuid());
    std::memcpy(address.sun_path + 1, abstract.c_str(), abstract.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + abstract.size());
    return address;
}

bool SameUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool WaitFor(int socket, short events, int ms) {
    pollfd entry{socket, events, 0};
    return ::poll(&entry, 1, ms) == 1 && (entry.revents & events) != 0;
}

// The command up to its terminating zero (or the peer's end), within the read deadline.
bool ReadCommand(int socket, std::string& command) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadMs);
    char buffer[1024];
    while (command.size() <= kLongestCommand) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !WaitFor(socket, POLLIN, static_cast<int>(left.count())))
            return false;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return got == 0 && !command.empty();
        const char* end = static_cast<const char*>(std::memchr(buffer, '\0', static_cast<std::size_t>(got)));
        command.append(buffer, end != nullptr ? static_cast<std::size_t>(end - buffer) : static_cast<std::size_t>(got));
        if (end != nullptr)
            return true;
    }
    return false;
}

} // namespace

// Accepts peers on a thread of its own and hands each command to the UI thread, which answers
// the peer and closes its connection.
class ShellOpenChannel::Listener {
public:
    Listener(int socket, std::string path, Acceptor accept, Executor execute)
        : m_socket(socket), m_path(std::move(path)), m_accept(std::move(accept)), m_execute(std::move(execute)) {
        if (::pipe2(m_wake, O_CLOEXEC) == 0)
            m_thread = std::thread([this] { Run(); });
    }
    ~Listener() {
        if (m_thread.joinable()) {
            const char stop = 0;
            [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &stop, 1);
            m_thread.join();
        }
        for (int fd : {m_wake[0], m_wake[1], m_socket})
            if (fd >= 0)
                ::close(fd);
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    bool Running() const { return m_thread.joinable(); }

private:
    void Run() {
        for (;;) {
            pollfd entries[2] = {{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            if (::poll(entries, 2, -1) < 0 && errno != EINTR)
                return;
            if (entries[1].revents != 0)
                return;
            if ((entries[0].revents & POLLIN) == 0)
                continue;
            const int peer = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (peer < 0)
                continue;
            std::string command;
            if (!SameUser(peer) || !ReadCommand(peer, command)) {
                ::close(peer);
                continue;
            }
            // The peer learns the answer before the command runs: opening a file may ask the
            // user first, for as long as the user takes.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [peer, command, accept = m_accept, execute = m_execute] {
                    const bool taken = accept(command);
                    const char answer = taken ? kTaken : kRefused;
                    [[maybe_unused]] const ssize_t sent = ::send(peer, &answer, 1, MSG_NOSIGNAL);
                    ::close(peer);
                    if (taken)
                        execute(command);
                },
                Qt::QueuedConnection);
        }
    }

    int m_socket = -1;
    int m_wake[2] = {-1, -1};
    std::string m_path;
    Acceptor m_accept;
    Executor m_execute;
    std::thread m_thread;
};

ShellOpenChannel::ShellOpenChannel(const std::string& name) : m_name(name) {}

ShellOpenChannel::~ShellOpenChannel() = default;

bool ShellOpenChannel::Listen(Acceptor accept, Executor execute) {
    if (m_listener != nullptr)
        return true;
    if (QCoreApplication::instance() == nullptr)
        return false;
    socklen_t length = 0;
    const sockaddr_un address = AddressOf(m_name, length);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const std::string path = address.sun_path[0] != '\0' ? address.sun_path : "";
    // A socket file left by an instance that ended without taking it away is replaced; a live
    // instance's is kept.
    if (!path.empty()) {
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool live = probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        if (probe >= 0)
            ::close(probe);
        if (live) {
            ::close(socket);
            return false;
        }
        ::unlink(path.c_str());
    }
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(socket, 8) != 0) {
        ::close(socket);
        return false;
    }
    m_listener = std::make_unique<Listener>(socket, path, std::move(accept), std::move(execute));
    if (!m_listener->Running())
        m_listener.reset();
    return m_listener != nullptr;
}

bool ShellOpenChannel::Send(const std::string& name, const std::string& command, int deadlineMs) {
    socklen_t length = 0;
    const sockaddr_un address = AddressOf(name, length);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return false;
        char answer = kRefused;
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 && SameUser(socket) &&
            ::send(socket, command.c_str(), command.size() + 1, MSG_NOSIGNAL) ==
                static_cast<ssize_t>(command.size() + 1)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (WaitFor(socket, POLLIN, std::max<int>(0, static_cast<int>(left.count()))) &&
                ::recv(socket, &answer, 1, 0) != 1)
                answer = kRefused;
        }
        ::close(socket);
        if (answer == kTaken)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // The first instance may still be starting, or show a dialog: ask again shortly.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace afxwin
