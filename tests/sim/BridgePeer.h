// A device that bridges one of its serial ports: it answers the few frames of a connect (echo,
// firmware version, everything else with success) and, after the bridge start (334), takes the
// connection's bytes raw. It answers every raw chunk with the same bytes in upper case, so that
// a test sees both directions, and goes back to frames at the bridge's stop token.
#pragma once

#include "SimFrame.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace sim {

class BridgePeer {
public:
    explicit BridgePeer(std::string firmwareReply) : m_firmwareReply(std::move(firmwareReply)) {}
    ~BridgePeer();
    BridgePeer(const BridgePeer&) = delete;
    BridgePeer& operator=(const BridgePeer&) = delete;

    bool Start();
    std::uint16_t Port() const { return m_port; }

    // The raw bytes received while bridging, keep-alive tokens left out; and whether the stop
    // token arrived.
    std::string Bridged() const;
    bool Stopped() const { return m_stopped; }

private:
    void Serve();
    // False when the connection is to end.
    bool Answer(int client, const SimFrame& request);

    std::string m_firmwareReply;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_bridging{false};
    std::atomic<bool> m_stopped{false};
    mutable std::mutex m_lock;
    std::string m_bridged;
    std::thread m_thread;
};

} // namespace sim
