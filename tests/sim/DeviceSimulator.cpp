#include "DeviceSimulator.h"
#include "SocketSend.h"
#include "MemoryArea.h"

#include "win/Clock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::uint16_t kEchoCommand = 100;
constexpr int kPollMs = 20;
const Bytes kGarbage{0x00, 0x55, 0xAA, 0x17, 0x0D, 0x0A};

std::optional<SimReply> Echo(const SimFrame& request, DeviceState&) {
    return SimReply{1, request.payload};
}

struct BuiltinHandler {
    std::uint16_t code;
    std::optional<SimReply> (*handler)(const SimFrame&, DeviceState&);
};

// The commands the device answers out of the box; later handlers join with one line each.
constexpr BuiltinHandler kBuiltinHandlers[] = {
    {kEchoCommand, &Echo},
    {kReadMemoryCommand, &ReadMemory},
    {kWriteMemoryCommand, &WriteMemory},
};

// Header in two pieces, then the payload in two halves.
bool SendSplit(int socket, const Bytes& wire, unsigned delayMs) {
    const std::size_t payload = wire.size() - kSimHeaderLength;
    const std::size_t cuts[] = {0, 5, kSimHeaderLength, kSimHeaderLength + payload / 2, wire.size()};
    for (std::size_t i = 0; i + 1 < std::size(cuts); ++i) {
        if (cuts[i + 1] == cuts[i])
            continue;
        if (i > 0)
            win::Clock::SleepMs(delayMs);
        if (!SendAll(socket, wire.data() + cuts[i], cuts[i + 1] - cuts[i]))
            return false;
    }
    return true;
}

} // namespace

DeviceSimulator::DeviceSimulator() {
    for (const BuiltinHandler& entry : kBuiltinHandlers)
        m_handlers[entry.code] = entry.handler;
}

DeviceSimulator::~DeviceSimulator() {
    Stop();
}

bool DeviceSimulator::Start(std::uint16_t port) {
    if (m_running)
        return false;
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listener < 0)
        return false;
    const int reuse = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 4) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_running = true;
    m_thread = std::thread(&DeviceSimulator::AcceptLoop, this);
    return true;
}

void DeviceSimulator::Stop() {
    if (!m_running.exchange(false))
        return;
    m_thread.join();
    ::close(m_listener);
    m_listener = -1;
}

void DeviceSimulator::SetServingRules(ServingRules rules) {
    std::lock_guard guard(m_lock);
    m_rules = std::move(rules);
}

void DeviceSimulator::SetHandler(std::uint16_t code, Handler handler) {
    std::lock_guard guard(m_lock);
    m_handlers[code] = std::move(handler);
}

void DeviceSimulator::InjectFault(std::uint16_t code, Fault fault) {
    std::lock_guard guard(m_lock);
    m_faults[code] = fault;
}

void DeviceSimulator::ClearFaults() {
    std::lock_guard guard(m_lock);
    m_faults.clear();
}

void DeviceSimulator::WithState(const std::function<void(DeviceState&)>& action) {
    std::lock_guard guard(m_lock);
    action(m_state);
}

std::vector<SimFrame> DeviceSimulator::Requests() const {
    std::lock_guard guard(m_lock);
    return m_requests;
}

std::size_t DeviceSimulator::SkippedBytes() const {
    std::lock_guard guard(m_lock);
    return m_skipped;
}

std::size_t DeviceSimulator::ConnectionsAccepted() const {
    std::lock_guard guard(m_lock);
    return m_connections;
}

std::size_t DeviceSimulator::OpenSessions() const {
    std::lock_guard guard(m_lock);
    return m_openSessions;
}

void DeviceSimulator::AcceptLoop() {
    while (m_running) {
        ReapSessions(false);
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        std::size_t number = 0;
        bool concurrent = false;
        bool full = false;
        {
            std::lock_guard guard(m_lock);
            concurrent = m_rules.concurrent;
            full = concurrent && m_openSessions >= m_rules.maxSessions;
            if (!full) {
                number = ++m_connections;
                m_state.connection = number;
                ++m_openSessions;
            }
        }
        if (full)
            ::close(client);
        else if (concurrent)
            StartSession(client, number);
        else
            Serve(client, number);
    }
    ReapSessions(true);
}

void DeviceSimulator::StartSession(int client, std::size_t number) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, client, number, done] {
        Serve(client, number);
        *done = true;
    });
    m_sessions.push_back(Session{std::move(thread), std::move(done)});
}

void DeviceSimulator::ReapSessions(bool all) {
    for (auto session = m_sessions.begin(); session != m_sessions.end();) {
        if (all || *session->done) {
            session->thread.join();
            session = m_sessions.erase(session);
        } else {
            ++session;
        }
    }
}

// Serves one connection until it ends, goes idle too long or sends what does not parse; then
// closes it and lets its session go.
void DeviceSimulator::Serve(int client, std::size_t number) {
    ServingRules rules;
    {
        std::lock_guard guard(m_lock);
        rules = m_rules;
    }
    Bytes buffer;
    std::uint8_t chunk[4096];
    auto lastHeard = std::chrono::steady_clock::now();
    while (m_running) {
        pollfd waiting{client, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) {
            if (rules.idleLimitMs > 0 &&
                std::chrono::steady_clock::now() - lastHeard >= std::chrono::milliseconds(rules.idleLimitMs))
                break;
            continue;
        }
        const ssize_t received = ::recv(client, chunk, sizeof(chunk), 0);
        if (received <= 0)
            break;
        lastHeard = std::chrono::steady_clock::now();
        buffer.insert(buffer.end(), chunk, chunk + received);
        bool open = true;
        while (open) {
            std::size_t skipped = 0;
            std::optional<SimFrame> request = TakeSimFrame(buffer, skipped);
            {
                std::lock_guard guard(m_lock);
                m_skipped += skipped;
                if (request && m_rules.keepRequests)
                    m_requests.push_back(*request);
                if (request && m_rules.requestSink)
                    m_rules.requestSink(*request);
            }
            if (skipped > 0 && rules.closeOnUnparsable)
                open = false;
            else if (!request)
                break;
            else
                open = Answer(client, *request, number);
        }
        if (!open)
            break;
    }
    ::close(client);
    std::lock_guard guard(m_lock);
    m_state.sessions.erase(number);
    for (auto& [address, subDevice] : m_state.subDevices)
        subDevice->sessions.erase(number);
    --m_openSessions;
}

std::optional<Fault> DeviceSimulator::TakeFault(std::uint16_t code) {
    const auto found = m_faults.find(code);
    if (found == m_faults.end())
        return std::nullopt;
    const Fault fault = found->second;
    if (found->second.times > 0 && --found->second.times == 0)
        m_faults.erase(found);
    return fault;
}

DeviceState* DeviceSimulator::Addressed(std::uint8_t address) {
    if (address == 0 || m_state.subDevices.empty())
        return &m_state;
    const auto found = m_state.subDevices.find(address);
    return found != m_state.subDevices.end() ? found->second.get() : nullptr;
}

bool DeviceSimulator::Answer(int client, const SimFrame& request, std::size_t number) {
    std::optional<SimReply> reply;
    std::optional<Fault> fault;
    {
        std::lock_guard guard(m_lock);
        fault = TakeFault(request.code);
        if (DeviceState* target = Addressed(request.address)) {
            // The handlers see the session of the connection they answer.
            m_state.connection = number;
            target->connection = number;
            const auto handler = m_handlers.find(request.code);
            // A command the device does not know is answered with code 0 and no payload.
            reply = handler != m_handlers.end() ? handler->second(request, *target) : SimReply{0, {}};
        }
    }
    const auto has = [&fault](FaultKind kind) { return fault && fault->kind == kind; };
    if (has(FaultKind::CutConnection))
        return false;
    if (has(FaultKind::Trickle))
        return Trickle(client, fault->delayMs);
    if (has(FaultKind::GarbageFlood))
        return Flood(client);
    if (!reply || has(FaultKind::NoAnswer))
        return true;

    SimFrame answer =
        MakeSimFrame(reply->code, reply->payload, request.sequenceId, request.address, request.ownAddress);
    if (has(FaultKind::WrongCrc))
        answer.crc = static_cast<std::uint16_t>(answer.crc ^ 0x5A5A);
    if (has(FaultKind::WrongSequenceId))
        answer.sequenceId = static_cast<std::uint8_t>(answer.sequenceId % 254 + 1);
    if (has(FaultKind::OversizeLength)) {
        answer.length = 0x8001;
        answer.payload.clear();
    }
    Bytes wire = EncodeSimFrame(answer);
    if (has(FaultKind::ShortPayload))
        wire.resize(kSimHeaderLength + answer.payload.size() / 2);
    if (has(FaultKind::GarbageBeforeHeader))
        wire.insert(wire.begin(), kGarbage.begin(), kGarbage.end());
    if (has(FaultKind::LateAnswer))
        win::Clock::SleepMs(fault->delayMs);
    if (has(FaultKind::SplitFrame))
        return SendSplit(client, wire, fault->delayMs);
    return SendAll(client, wire);
}

bool DeviceSimulator::Trickle(int client, unsigned delayMs) const {
    for (std::size_t next = 0; m_running; ++next) {
        win::Clock::SleepMs(delayMs);
        if (!SendAll(client, &kGarbage[next % kGarbage.size()], 1))
            break;
    }
    return false;
}

bool DeviceSimulator::Flood(int client) const {
    Bytes load;
    while (load.size() < 4096)
        load.insert(load.end(), kGarbage.begin(), kGarbage.end());
    while (m_running) {
        pollfd waiting{client, POLLOUT, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        if ((waiting.revents & (POLLERR | POLLHUP)) != 0)
            break;
        if (::send(client, load.data(), load.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN)
            break;
    }
    return false;
}

} // namespace sim
