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

    // Binds address:2084 (for example "127.0.0.2"); false when the port cannot be had.
    bool Start(const std::string& address);
    void Stop();

    // The datagrams sent for every search, in order.
    void SetAnswers(std::vector<Bytes> answers);
    // Every write datagram received, whole.
    std::vector<Bytes> Writes() const;
    std::size_t Searches() const;

private:
    void Run();

    int m_socket = -1;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<Bytes> m_answers;
    std::vector<Bytes> m_writes;
    std::size_t m_searches = 0;
};

} // namespace sim
