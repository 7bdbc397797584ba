/*
 * Runs a UDP responder on a thread of its own: Start binds the socket and launches Run, which
 * polls until Stop clears m_running. The answers, the kept writes, the search count and the
 * broadcast address are shared with the calling thread under m_lock. The socket and port are set
 * before the thread starts, and Stop closes the socket only after joining it, so Run uses both
 * without the lock.
 */
#include "SearchPeer.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

namespace {
constexpr int kPollMs = 20;
const std::string kSearch = "sfVARDO";
const std::string kWrite = "wrVARDO";
constexpr const char* kLoopback = "127.0.0.1";
// An array, not a pointer, so that sizeof gives the name's length with its zero byte (3) to
// setsockopt.
constexpr char kLoopbackDevice[] = "lo";

bool StartsWith(const std::uint8_t* bytes, std::size_t length, const std::string& prefix) {
    return length >= prefix.size() && std::memcmp(bytes, prefix.data(), prefix.size()) == 0;
}
} // namespace

SearchPeer::~SearchPeer() {
    Stop();
}

// Call it only while the peer is stopped: assigning to m_thread while it is still joinable would
// end the program.
bool SearchPeer::Start(const std::string& address, std::uint16_t port) {
    m_port = port;
    m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (m_socket < 0)
        return false;
    const int on = 1;
    ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    bool parsed = ::inet_pton(AF_INET, address.c_str(), &local.sin_addr) == 1;
    // The loopback address stands for the loopback network: a socket bound to the address would
    // not hear the network's broadcast, so it is bound to the loopback interface instead.
    if (parsed && address == kLoopback) {
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        parsed = ::setsockopt(m_socket, SOL_SOCKET, SO_BINDTODEVICE, kLoopbackDevice, sizeof kLoopbackDevice) == 0;
    }
    if (!parsed || ::bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0) {
        ::close(m_socket);
        m_socket = -1;
        return false;
    }
    m_running = true;
    m_thread = std::thread(&SearchPeer::Run, this);
    return true;
}

void SearchPeer::Stop() {
    // Only the call that turns the flag from true to false joins and closes. The destructor's Stop
    // therefore does nothing after an explicit one, or when Start failed.
    if (!m_running.exchange(false))
        return;
    m_thread.join();
    ::close(m_socket);
    m_socket = -1;
}

void SearchPeer::AnswerByBroadcast(const std::string& broadcast) {
    std::lock_guard guard(m_lock);
    m_broadcast = broadcast;
}

// Run calls this with m_lock held, which covers the read of m_broadcast; taking the lock here
// again would deadlock, as std::mutex is not recursive. The new socket is never bound, hence the
// port of the system's choice.
void SearchPeer::SendBroadcast(const Bytes& answer) const {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(m_port);
    ::inet_pton(AF_INET, m_broadcast.c_str(), &target.sin_addr);
    ::sendto(socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&target), sizeof(target));
    ::close(socket);
}

void SearchPeer::SetAnswers(std::vector<Bytes> answers) {
    std::lock_guard guard(m_lock);
    m_answers = std::move(answers);
}

std::vector<Bytes> SearchPeer::Writes() const {
    std::lock_guard guard(m_lock);
    return m_writes;
}

std::size_t SearchPeer::Searches() const {
    std::lock_guard guard(m_lock);
    return m_searches;
}

void SearchPeer::Run() {
    std::uint8_t datagram[2048];
    while (m_running) {
        pollfd waiting{m_socket, POLLIN, 0};
        // The timeout bounds how long Stop waits for an idle thread: the flag is looked at again
        // after at most about 20 ms.
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        sockaddr_in sender{};
        socklen_t senderLength = sizeof(sender);
        const ssize_t received =
            ::recvfrom(m_socket, datagram, sizeof(datagram), 0, reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (received <= 0)
            continue;
        const auto length = static_cast<std::size_t>(received);
        // Held until the last answer is sent. A test that has received an answer and then calls
        // Searches thus gets a count that includes that search, and SetAnswers never changes the
        // list halfway through a reply.
        std::lock_guard guard(m_lock);
        if (StartsWith(datagram, length, kWrite)) {
            m_writes.emplace_back(datagram, datagram + length);
        } else if (StartsWith(datagram, length, kSearch)) {
            ++m_searches;
            for (const Bytes& answer : m_answers) {
                if (!m_broadcast.empty())
                    SendBroadcast(answer);
                else
                    ::sendto(m_socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&sender),
                             senderLength);
            }
        }
    }
}

} // namespace sim
