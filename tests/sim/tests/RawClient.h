// A plain socket client of the simulated device for the simulator's own tests: sends raw bytes
// and reads whole frames, so that the tests see the wire as it is.
#pragma once

#include "SimFrame.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>

namespace simtest {

using sim::Bytes;

class RawClient {
public:
    explicit RawClient(std::uint16_t port) {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { ::close(m_socket); }
    bool Connected() const { return m_connected; }
    void Send(const Bytes& bytes) {
        ASSERT_EQ(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }

    // Reads until one whole frame is in, the peer closes, or waitMs pass without a byte; wire
    // receives every byte read.
    std::optional<sim::SimFrame> ReadFrame(Bytes* wire = nullptr, int waitMs = 5000) {
        Bytes ignored;
        Bytes& received = wire ? *wire : ignored;
        received.clear();
        for (;;) {
            Bytes copy = received;
            std::size_t skipped = 0;
            if (auto frame = sim::TakeSimFrame(copy, skipped))
                return frame;
            pollfd waiting{m_socket, POLLIN, 0};
            if (::poll(&waiting, 1, waitMs) <= 0)
                return std::nullopt;
            std::uint8_t chunk[1024];
            const ssize_t got = ::recv(m_socket, chunk, sizeof(chunk), 0);
            if (got <= 0)
                return std::nullopt;
            received.insert(received.end(), chunk, chunk + got);
        }
    }

    // Whether the device closed the connection within waitMs (what it sent before is read and
    // dropped).
    bool ClosedByPeer(int waitMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd waiting{m_socket, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                return false;
            std::uint8_t chunk[1024];
            const ssize_t got = ::recv(m_socket, chunk, sizeof(chunk), 0);
            if (got <= 0)
                return true;
        }
    }
    // Sends what it can of the bytes; the device may close the connection midway.
    void SendRegardless(const Bytes& bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    int m_socket = -1;
    bool m_connected = false;
};

// One request and its answer; nothing when the device did not answer within five seconds.
inline std::optional<sim::SimFrame> Ask(RawClient& client, std::uint16_t code, const Bytes& payload) {
    client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(code, payload)));
    return client.ReadFrame();
}

} // namespace simtest
