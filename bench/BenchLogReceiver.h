// The log monitor's end of the logging socket for the benchmarks: points the process's logger at
// a pipe of its own (in a temporary runtime and configuration folder), accepts the logger's
// connection and reads every line, so that the cost of logging is inside the figures.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

class BenchLogReceiver {
public:
    // Called on the receiving thread for each line's text (the columns cut off).
    using LineCheck = std::function<void(std::string_view text)>;

    explicit BenchLogReceiver(const std::string& pipeName, LineCheck check = {});
    ~BenchLogReceiver();
    BenchLogReceiver(const BenchLogReceiver&) = delete;
    BenchLogReceiver& operator=(const BenchLogReceiver&) = delete;

    // Waits until count lines in all have arrived, at most timeoutSeconds; false on time-out.
    bool WaitForLines(std::size_t count, double timeoutSeconds);
    // Waits until the logger has closed its end (after CMonitor::cleanup), at most
    // timeoutSeconds, and gives the count of lines read.
    std::size_t LinesAfterClose(double timeoutSeconds);
    std::size_t Lines() const { return m_lines.load(); }

private:
    void Serve();
    void ReadLines(int client);

    std::string m_folder;
    int m_listener = -1;
    std::atomic<int> m_client{-1};
    LineCheck m_check;
    std::atomic<std::size_t> m_lines{0};
    std::atomic<std::size_t> m_wanted{0}; // the count a waiter waits for; woken only then
    bool m_closed = false;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::thread m_thread;
};
