/*
 * Stands between a program and a simulated unit on loopback and spoils what the program receives
 * once an armed request comes by. Start opens the listener and a thread that gives each connection
 * its own Serve loop; there requests go on to the unit unchanged, then OnRequest counts them and
 * decides whether the proxy has turned. What is meant for the program gathers in one queue per
 * connection, and the mode decides how it is filled and drained. Mode, count and hostile flag are
 * shared, so one connection turning turns them all.
 */
#include "HostileProxy.h"
#include "SocketSend.h"

#include "win/Clock.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

namespace {

// Bounds each wait in poll, so that the loops notice a cleared m_running soon and a trickle goes
// on while both sockets are quiet.
constexpr int kPollMs = 10;
constexpr unsigned kTrickleStepMs = 1000;
constexpr std::uint16_t kAnnouncedCode = 1;

int ConnectLoopback(std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Bytes in which no frame can begin.
Bytes Garbage() {
    Bytes bytes(HostileProxy::kGarbageBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(0x40 + i % 0x3F);
    return bytes;
}

Bytes Header(std::uint16_t length, std::uint8_t sequenceId) {
    SimFrame frame = MakeSimFrame(kAnnouncedCode, {}, sequenceId);
    // Overwritten after the frame is made with an empty payload, so the header announces bytes
    // that do not follow.
    frame.length = length;
    return EncodeSimFrame(frame);
}

// Frames as a unit may send them unasked, or as stale replies: never with the request's id.
Bytes Flood(std::uint8_t requestId) {
    // Shifts the id about half way round the range 1 to 254, which cannot land on the id itself: 1
    // gives 129, 127 gives 1, 255 gives 129.
    const auto other = static_cast<std::uint8_t>(requestId == 0 ? 128 : (requestId + 127) % 254 + 1);
    const Bytes text{'u', 'n', 'a', 's', 'k', 'e', 'd'};
    const Bytes one = EncodeSimFrame(MakeSimFrame(kAnnouncedCode, text, other));
    Bytes flood;
    flood.reserve(one.size() * HostileProxy::kFloodFrames);
    for (int i = 0; i < HostileProxy::kFloodFrames; ++i)
        flood.insert(flood.end(), one.begin(), one.end());
    return flood;
}

} // namespace

const char* HostileModeName(HostileMode mode) {
    switch (mode) {
    case HostileMode::Garbage:
        return "garbage";
    case HostileMode::Length8000:
        return "length 0x8000";
    case HostileMode::LengthFFFF:
        return "length 0xFFFF";
    case HostileMode::Trickle:
        return "1 byte a second";
    case HostileMode::CloseAfterOneByte:
        return "close after one byte";
    case HostileMode::Flood:
        return "flood of unasked frames";
    }
    return "?";
}

HostileProxy::HostileProxy(std::uint16_t unitPort) : m_unitPort(unitPort) {}

HostileProxy::~HostileProxy() {
    Stop();
}

bool HostileProxy::Start() {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The address holds port 0, so the system picks a free port and getsockname tells which;
    // Port() is meaningful only after this succeeded.
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_running = true;
    m_acceptor = std::thread([this] { AcceptLoop(); });
    return true;
}

void HostileProxy::Stop() {
    // Only the call that flips the flag goes on, so the destructor after an explicit Stop does
    // nothing.
    if (!m_running.exchange(false))
        return;
    // The acceptor ends first, so that no connection is added once the list has been taken.
    m_acceptor.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard guard(m_lock);
        // Taken out under the lock but joined outside it: a Serve thread may be waiting for m_lock
        // in OnRequest, and joining it with the lock held would never end.
        connections.swap(m_connections);
    }
    for (std::thread& connection : connections)
        connection.join();
    ::close(m_listener);
    m_listener = -1;
}

void HostileProxy::Arm(HostileMode mode, std::size_t requests, std::vector<std::uint16_t> codes) {
    std::lock_guard guard(m_lock);
    m_mode = mode;
    // With codes given, the count is put out of reach so that only a code can trigger. The count
    // is compared with m_requests, which is not reset here: it runs from the proxy's start, not
    // from this call.
    m_armedAfter = codes.empty() ? requests : SIZE_MAX;
    m_armedCodes = std::move(codes);
    m_hostile = false;
}

void HostileProxy::AcceptLoop() {
    while (m_running) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        std::lock_guard guard(m_lock);
        m_connections.emplace_back([this, client] {
            Serve(client);
            ::close(client);
        });
    }
}

Bytes HostileProxy::OnRequest(const SimFrame& request) {
    std::lock_guard guard(m_lock);
    const std::size_t before = m_requests++;
    const bool armedCode = std::find(m_armedCodes.begin(), m_armedCodes.end(), request.code) != m_armedCodes.end();
    // `before` is the number of requests already passed: armed with 2, the requests that see 0 and
    // 1 pass and the third, seeing 2, turns the proxy. The flag then stays set until the next Arm.
    if (!m_hostile && (before == m_armedAfter || armedCode))
        m_hostile = true;
    if (!m_hostile)
        return {};
    switch (m_mode) {
    case HostileMode::Garbage:
        return Garbage();
    case HostileMode::Length8000:
        return Header(0x8000, request.sequenceId);
    case HostileMode::LengthFFFF:
        return Header(0xFFFF, request.sequenceId);
    case HostileMode::Flood:
        return Flood(request.sequenceId);
    case HostileMode::Trickle:
    case HostileMode::CloseAfterOneByte:
        // These two modes add nothing of their own; Serve spoils the unit's real reply while
        // sending it.
        break;
    }
    return {};
}

void HostileProxy::Serve(int client) {
    const int unit = ConnectLoopback(m_unitPort);
    if (unit < 0)
        return;
    Bytes requests;
    Bytes toProgram;
    ULONGLONG nextTrickle = 0;
    std::uint8_t chunk[4096];
    bool open = true;
    while (m_running && open) {
        pollfd waiting[2] = {{client, POLLIN, 0}, {unit, POLLIN, 0}};
        ::poll(waiting, 2, kPollMs);
        if (waiting[0].revents != 0) {
            const ssize_t received = ::recv(client, chunk, sizeof(chunk), 0);
            if (received <= 0 || !SendAll(unit, chunk, static_cast<std::size_t>(received)))
                break;
            requests.insert(requests.end(), chunk, chunk + received);
            std::size_t skipped = 0;
            // One recv may bring part of a request or several at once, so the bytes are kept
            // across passes and each complete frame is taken in turn. As this same thread also
            // reads the unit, the bytes from OnRequest are queued before the reply to that
            // request.
            while (std::optional<SimFrame> request = TakeSimFrame(requests, skipped)) {
                const Bytes ahead = OnRequest(*request);
                toProgram.insert(toProgram.end(), ahead.begin(), ahead.end());
            }
        }
        if (waiting[1].revents != 0) {
            const ssize_t received = ::recv(unit, chunk, sizeof(chunk), 0);
            if (received <= 0)
                break;
            // In these modes the queue already holds the substitute for the reply. The unit's
            // bytes are still read, so that its socket does not fill up.
            const bool dropsReplies =
                m_hostile && (m_mode == HostileMode::Garbage || m_mode == HostileMode::Length8000 ||
                              m_mode == HostileMode::LengthFFFF);
            if (!dropsReplies)
                toProgram.insert(toProgram.end(), chunk, chunk + received);
        }
        // Measured before anything is sent, so it includes what this pass added.
        m_mostQueued = std::max(m_mostQueued.load(), toProgram.size());
        if (toProgram.empty())
            continue;
        if (m_hostile && m_mode == HostileMode::CloseAfterOneByte) {
            SendAll(client, toProgram.data(), 1);
            break;
        }
        if (m_hostile && m_mode == HostileMode::Trickle) {
            // nextTrickle starts at 0, so the first byte leaves at once and each later one at
            // least a step after the one before. Until then the loop keeps reading both sockets
            // and the queue may grow.
            if (win::Clock::TickCount64() < nextTrickle)
                continue;
            nextTrickle = win::Clock::TickCount64() + kTrickleStepMs;
            open = SendAll(client, toProgram.data(), 1);
            toProgram.erase(toProgram.begin());
            continue;
        }
        open = SendAll(client, toProgram);
        toProgram.clear();
    }
    ::close(unit);
    // Closed on both sides, so that the program sees the end of its link at once.
    ::shutdown(client, SHUT_RDWR);
}

} // namespace sim
