#include "BridgePeer.h"
#include "SocketSend.h"

#include <arpa/inet.h>
#include <cctype>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::uint16_t kEcho = 100;
constexpr std::uint16_t kFirmware = 101;
constexpr std::uint16_t kBridgeStart = 334;
constexpr int kPollMs = 20;
// The bridge's in-band tokens, written here apart from the bridge's own code.
const std::string kStopToken = "__skvjUCOrdsr/1_[]__";
const std::string kKeepAliveToken = "__lngfZNHoxdms_[5]_";

} // namespace

BridgePeer::~BridgePeer() {
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

bool BridgePeer::Start() {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listener < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_running = true;
    m_thread = std::thread(&BridgePeer::Serve, this);
    return true;
}

std::string BridgePeer::Bridged() const {
    std::lock_guard guard(m_lock);
    return m_bridged;
}

void BridgePeer::Serve() {
    int client = -1;
    while (m_running && client < 0) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) > 0)
            client = ::accept(m_listener, nullptr, nullptr);
    }
    Bytes buffer;
    std::uint8_t chunk[4096];
    while (m_running) {
        pollfd waiting{client, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0)
            continue;
        const ssize_t received = ::recv(client, chunk, sizeof(chunk), 0);
        if (received <= 0)
            break;
        if (m_bridging) {
            std::string raw(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(received));
            if (raw == kStopToken) {
                m_bridging = false;
                m_stopped = true;
                continue;
            }
            if (raw == kKeepAliveToken)
                continue;
            {
                std::lock_guard guard(m_lock);
                m_bridged += raw;
            }
            for (char& c : raw)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            SendAll(client, reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
            continue;
        }
        buffer.insert(buffer.end(), chunk, chunk + received);
        std::size_t skipped = 0;
        while (std::optional<SimFrame> request = TakeSimFrame(buffer, skipped))
            if (!Answer(client, *request))
                m_running = false;
    }
    if (client >= 0)
        ::close(client);
}

bool BridgePeer::Answer(int client, const SimFrame& request) {
    if (request.code == kBridgeStart) {
        m_bridging = true;
        return true;
    }
    Bytes payload;
    if (request.code == kEcho)
        payload = request.payload;
    else if (request.code == kFirmware)
        payload.assign(m_firmwareReply.begin(), m_firmwareReply.end());
    const Bytes wire =
        EncodeSimFrame(MakeSimFrame(1, payload, request.sequenceId, request.address, request.ownAddress));
    return SendAll(client, wire.data(), wire.size());
}

} // namespace sim
