// The monitor's receiver: the listening end of zuk::CMonitor's socket (a SOCK_SEQPACKET socket
// at zuk::CMonitor::SocketPath of the window name, so one message is one log line). A server
// thread accepts senders of the monitor's own user; each gets a reader thread that hands every
// message to the sink, at most a few dozen at once (a further sender is refused with a line). All
// threads wait in poll on their socket and on the stop event. A server that cannot go on says so
// with a line.
#pragma once

#include "afx/CString.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ILogSink;

class NYXNamedPipeThread {
public:
    // Exit codes of the server thread.
    enum { ExitStopped = 0, ExitNoPipe = 1, ExitNoReader = 2, ExitRunning = -1 };

    NYXNamedPipeThread();
    ~NYXNamedPipeThread();
    NYXNamedPipeThread(const NYXNamedPipeThread&) = delete;
    NYXNamedPipeThread& operator=(const NYXNamedPipeThread&) = delete;

    // Starts the server thread; false when already running, without a sink or without a name.
    bool Start(const CString& pipeName, ILogSink* sink);
    // Makes every thread end and waits for them, running the user-interface thread's queue
    // meanwhile; afterwards no thread of the receiver touches the sink. A second call does nothing.
    void Stop();

    // The server thread's exit code once it has ended, else ExitRunning.
    int ServerExitCode() const { return m_serverExitCode.load(); }
    // The user id a sender must have (the monitor's own by default); tests pose as another user.
    void SetAcceptedUser(unsigned uid) { m_acceptedUid = uid; }
    // Tests pose as a system that can start no more threads.
    void RefuseReaderStarts() { m_refuseReaderStarts = true; }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<bool> done; // guarded by m_lock; set as the thread ends
    };

    int ServerThread();
    // True while the reader is still in the table.
    bool InstanceThread(int client, unsigned id);
    // Hands on the client's messages until it hangs up, a read fails or the receiver stops.
    void ReadMessages(int client);
    // Hands on the messages queued now; false when the client has gone, a read failed or the
    // receiver stops.
    bool ReadQueued(int client, std::vector<char>& buffer);
    int OpenListener(const std::string& path);
    // False when the server must end (a reader could not be started).
    bool AcceptClient(int listener);
    bool EndReader(unsigned id);
    std::size_t RunningReaders() const;
    void Report(const std::string& line);
    bool Stopping() const { return m_stopping.load(); }
    // Enters a thread running `body` in the table; false when it could not be started. `body`
    // answers false when its thread has left the table (and so may no longer touch this object).
    bool Launch(unsigned id, std::function<bool()> body);
    void WaitForEnd(Worker& worker);

    std::mutex m_lock;                  // guards the thread table
    std::condition_variable m_finished; // a thread has ended
    std::map<unsigned, Worker> m_threads;
    unsigned m_nextId = 1;
    int m_stopEvent = -1; // eventfd, readable once the receiver stops
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_serverExitCode{ExitRunning};
    std::string m_pipeName;
    std::string m_socketPath; // what the server bound, removed when it ends
    ILogSink* m_sink = nullptr;
    unsigned m_acceptedUid;
    std::atomic<bool> m_refuseReaderStarts{false};
};
