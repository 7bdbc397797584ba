// The far end of a pseudo-terminal: the code under test opens SlavePath() as its serial line,
// this side reads what it writes on a thread of its own and answers through Write.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mbussim {

using Bytes = std::vector<std::uint8_t>;

class PtyEndpoint {
public:
    PtyEndpoint();
    virtual ~PtyEndpoint();
    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;

    // Opens the pair (both ends raw) and starts the reader; false when no pty can be had.
    bool Start();
    // Ends the reader; called by the destructor, and by a derived destructor before its members go.
    void Stop();
    const std::string& SlavePath() const { return m_slavePath; }
    void Write(const Bytes& bytes);

protected:
    // Called on the reader thread with every chunk the code under test wrote.
    virtual void OnBytes(const std::uint8_t* data, std::size_t length) = 0;

private:
    void ReadLoop();

    int m_master = -1;
    int m_slave = -1; // kept open so that the master side never sees a hang-up between opens
    std::string m_slavePath;
    std::thread m_reader;
    std::atomic<bool> m_running{false};
    std::mutex m_writeLock;
};

} // namespace mbussim
