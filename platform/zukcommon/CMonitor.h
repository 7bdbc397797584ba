// The process-wide logger. send() queues the text with its time and thread; a sender thread
// formats each line in the log monitor's column layout and hands it to the log monitor's socket
// and, when the environment sets ZUK_LOG_STDERR=1, to stderr. Callers never wait for the monitor
// and never see a failure: a full queue drops lines and reports how many once it has drained.
//
// Line layout (the columns the monitor cuts by byte position):
//   bytes  0-10  date "DD.MM.YYYY "       bytes 20-25  thread "NNNNN " (last 5 digits of the id)
//   bytes 11-19  time "HH:MM:SS "         bytes 26-35  level word, e.g. "INFO:", padded with blanks
//   bytes 36-    the text
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win/WinTypes.h"

namespace zuk {

class CMonitor {
public:
    enum Level { Emergency = 0, Alert, Critical, Error, Warning, Notice, Info, Debug };

    // Byte length of the date, time, thread and level columns ahead of the text.
    static constexpr std::size_t PrefixBytes = 36;
    // Longest message put on the socket; a receiver reads with a buffer of this size. Longer
    // texts are cut to fit.
    static constexpr std::size_t MaxMessageBytes = 65536;
    // Lines waiting for the sender thread; beyond this, send() drops lines.
    static constexpr std::size_t QueueCapacity = 10000;

    // Never null; usable before initialize().
    static CMonitor* getMonitor();

    // Sets the registry base key for the process and reads the monitor's pipe name, the value
    // "WindowName" of the sub-key "Monitoring". Without it, lines go only to stderr.
    static void initialize(const char* registryPath);

    // Queues one line; never throws and never blocks on the monitor.
    void send(int level, const char* text) noexcept;
    // Logs a failure at level 2 with the system's text for the error code:
    // "<text><number> - <system text> (<code>)".
    void CriticalFromSystem(const char* text, long number, unsigned long errorCode) noexcept;
    // Delivers every queued line and ends the sender thread; a later send() starts it again.
    void cleanup() noexcept;

    // Async-signal-safe: writes one line at level 2 to stderr and, when connected, to the
    // monitor's socket, without locks or allocation. For the crash handler.
    void emergency(const char* text) noexcept;

    // The socket path of a monitor pipe name: "<runtime folder>/zuk-log/<name>", where the
    // runtime folder is $XDG_RUNTIME_DIR (else /tmp/zuk-<uid>). A name that is empty, "." or
    // "..", or that holds '/', gives an empty path: names never reach other folders.
    static std::string SocketPath(const std::string& pipeName);
    // True when the folder of a socket path is a real folder of this user that nobody else may
    // enter, in a runtime folder of this user that nobody else may write to, so that no other
    // user can put a socket there or move one away. With `create`, missing folders are made with
    // mode 0700 first.
    static bool PrivateSocketFolder(const std::string& socketPath, bool create);
    // The level word of the monitor for 0 to 7 ("EMERGENCY" ... "DEBUG"); others give "DEBUG".
    static const char* LevelName(int level) noexcept;

    CMonitor(const CMonitor&) = delete;
    CMonitor& operator=(const CMonitor&) = delete;

private:
    // One line as send() leaves it; the sender thread formats it.
    struct Pending {
        long long wallNanoseconds = 0; // real time of send(), since 1970
        unsigned threadId = 0;
        int level = 0;
        std::string text;
    };

    CMonitor();
    ~CMonitor() = default;

    // One place of the queue. A sender owns it from claiming its position until it stores
    // position + 1 in `sequence`; the sender thread then owns it until it stores position +
    // QueueCapacity, which frees it for the sender of that later position.
    struct alignas(64) Cell {
        std::atomic<unsigned long long> sequence{0};
        Pending pending;
    };

    void formatPending(const Pending& pending, std::string& line);
    void push(int level, const char* text);
    bool takeLine(std::string& line);
    std::size_t deliverQueued();
    bool queueEmpty() const;
    void wakeSender();
    void gather();
    void ensureThread();
    void setPipeName(const std::string& name);
    void startThreadLocked();
    void run();
    std::string pipeName();
    std::size_t sendLinesAtOnce(std::size_t count, const std::string& pipeName);
    void deliver(const std::string& line, const std::string& pipeName);
    bool sendToSocket(const std::string& line, const std::string& pipeName);
    bool connectSocket(const std::string& pipeName);
    void closeSocket();
    void reportDropped();

    // Thread start and stop, and the pipe name.
    std::mutex m_mutex;
    std::thread m_thread;
    std::string m_pipeName;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_running{false};

    // The queue: a ring of QueueCapacity cells that senders claim in turn without a lock, so that
    // each sender copies its text while others copy theirs. Lines leave in the order of their
    // positions. The cells keep their text buffers for reuse.
    std::unique_ptr<Cell[]> m_cells;
    alignas(64) std::atomic<unsigned long long> m_tail{0}; // the next position a sender claims
    alignas(64) std::atomic<unsigned long long> m_head{0}; // the positions below are delivered
    unsigned long long m_taken = 0;                        // sender thread: the next position it reads
    // Rung when the queue goes from empty to non-empty; the sender thread waits on it.
    alignas(64) std::atomic<unsigned> m_doorbell{0};
    // Signalled when the queue passes its high-water mark while the sender thread gathers lines.
    std::condition_variable m_highWater;

    std::atomic<unsigned long> m_dropped{0};
    std::atomic<long> m_utcOffsetSeconds{0};
    const bool m_toStderr;

    // Sender-thread state.
    std::vector<std::string> m_lines; // the formatted lines of one write to the socket
    std::string m_line;
    long long m_stampSecond = -1; // the second whose local date and time m_stamp holds
    char m_stamp[20] = {};        // "DD.MM.YYYY HH:MM:SS "
    std::atomic<int> m_socket{-1};
    std::string m_connectedPipe;
    // The last pipe name that could not be reached, and when: asked again after an interval.
    std::string m_lastTriedPipe;
    DWORD m_lastConnectTick = 0;
    bool m_stalled = false;
};

} // namespace zuk
