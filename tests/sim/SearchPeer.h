// A device answering the network search by UDP on one loopback address, port 2084: a search
// datagram ("sfVARDO") gets the configured answer, a write datagram ("wrVARDO" and a record) is
// kept for the test to read.
#pragma once

#include "SimFrame.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

class SearchPeer {
public:
    static constexpr std::uint16_t kPort = 2084;

    SearchPeer() = default;
    ~SearchPeer();
    SearchPeer(const SearchPeer&) = delete;
    SearchPeer& operator=(const SearchPeer&) = delete;

    // Binds address:port (for example "127.0.0.2"); false when the port cannot be had.
    bool Start(const std::string& address, std::uint16_t port = kPort);
    // From now on the answers go by broadcast to `broadcast` on the port the peer hears on, from a
    // port of the system's choice, as a unit outside the searcher's subnet answers; only loopback
    // (127.255.255.255) or a network the test made may be given.
    void AnswerByBroadcast(const std::string& broadcast);
    void Stop();

    // The datagrams sent for every search, in order.
    void SetAnswers(std::vector<Bytes> answers);
    // Every write datagram received, whole.
    std::vector<Bytes> Writes() const;
    std::size_t Searches() const;

private:
    void Run();
    void SendBroadcast(const Bytes& answer) const;

    int m_socket = -1;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<Bytes> m_answers;
    std::vector<Bytes> m_writes;
    std::size_t m_searches = 0;
    std::uint16_t m_port = kPort;
    std::string m_broadcast; // empty: answers go back to the sender
};

} // namespace sim
