// A proxy in front of a simulated unit that turns hostile at a chosen request: from then on the
// program gets, in place of the unit's replies, garbage, a header announcing more than any reply
// holds, the replies one byte a second, the first byte of a reply and then a closed link, or the
// replies buried in a flood of frames nobody asked for. Before that it passes every byte both
// ways untouched. Listens on a loopback port of its own; one thread per connection.
#pragma once

#include "SimFrame.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace sim {

enum class HostileMode {
    Garbage,           // bytes that hold no frame, for each request
    Length8000,        // a header of the request's id announcing 0x8000 bytes, and nothing after it
    LengthFFFF,        // the same, announcing 0xFFFF bytes
    Trickle,           // the unit's replies, one byte a second of the layers' clock
    CloseAfterOneByte, // the first byte of the reply, then both links closed
    Flood,             // before each reply a flood of frames with other sequence ids
};

const char* HostileModeName(HostileMode mode);

class HostileProxy {
public:
    // How many frames a flood holds before each reply.
    static constexpr int kFloodFrames = 500;
    static constexpr std::size_t kGarbageBytes = 256;

    explicit HostileProxy(std::uint16_t unitPort);
    ~HostileProxy();
    HostileProxy(const HostileProxy&) = delete;
    HostileProxy& operator=(const HostileProxy&) = delete;

    bool Start();
    void Stop();
    std::uint16_t Port() const { return m_port; }

    // Hostile from the request after `requests` requests have passed (0: from the first, the
    // connect), or from the first request with one of `codes` when some are given; counts over
    // all connections. Friendly again until then.
    void Arm(HostileMode mode, std::size_t requests, std::vector<std::uint16_t> codes = {});
    bool Hostile() const { return m_hostile; }
    std::size_t Requests() const { return m_requests; }
    // The most bytes waiting for the program at any time: what the proxy held, not what it sent.
    std::size_t MostQueued() const { return m_mostQueued; }

private:
    void AcceptLoop();
    void Serve(int client);
    // A request from the program: counts it, turns hostile when armed for it, and gives what goes
    // to the program for it ahead of the unit's reply.
    Bytes OnRequest(const SimFrame& request);

    const std::uint16_t m_unitPort;
    std::uint16_t m_port = 0;
    int m_listener = -1;
    std::atomic<bool> m_running{false};
    std::thread m_acceptor;
    std::mutex m_lock;
    std::vector<std::thread> m_connections;

    std::atomic<HostileMode> m_mode{HostileMode::Garbage};
    std::size_t m_armedAfter = SIZE_MAX;
    std::vector<std::uint16_t> m_armedCodes;
    std::atomic<bool> m_hostile{false};
    std::atomic<std::size_t> m_requests{0};
    std::atomic<std::size_t> m_mostQueued{0};
};

} // namespace sim
