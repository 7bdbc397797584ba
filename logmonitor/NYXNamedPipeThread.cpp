#include "NYXNamedPipeThread.h"

#include "ILogSink.h"
#include "afx/CException.h"
#include "afxwin/window/CWinThread.h"
#include "zukcommon/CMonitor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kPipeFailed = ">> CreateNamedPipe failed";
// The receiver's own lines stay within 36 characters, so that every filter level shows them.
constexpr const char* kReceiverEnded = ">> Receiver ended: restart";
// The senders read at once: the system's programs on one machine stay far below it, and one
// that opens connections without end costs no more than this many threads.
constexpr std::size_t kMostSenders = 32;
constexpr int kBacklog = 64;
// How long Stop waits for a thread before it runs the user-interface queue again.
constexpr std::chrono::milliseconds kPumpInterval{10};

void CloseDescriptor(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// A socket file left at `path`: true when nobody answers on it (a monitor that ended without
// removing it), so it may be replaced; false for a live monitor's socket or anything that is
// not a socket.
bool StaleSocket(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    if (!S_ISSOCK(status.st_mode))
        return false;
    const int probe = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const sockaddr_un address = AddressOf(path);
    const bool answered = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    ::close(probe);
    return !answered && error == ECONNREFUSED && ::unlink(path.c_str()) == 0;
}

// Waits until `fd` is readable or the stop event is set; false on the stop (or a failed wait).
bool WaitReadable(int fd, int stopEvent, short& events) {
    pollfd waits[2] = {{fd, POLLIN | POLLRDHUP, 0}, {stopEvent, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(waits, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || waits[1].revents != 0)
            return false;
        events = waits[0].revents;
        return true;
    }
}

} // namespace

NYXNamedPipeThread::NYXNamedPipeThread() : m_acceptedUid(static_cast<unsigned>(::geteuid())) {}

NYXNamedPipeThread::~NYXNamedPipeThread() {
    Stop();
}

bool NYXNamedPipeThread::Start(const CString& pipeName, ILogSink* sink) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_threads.empty() || m_stopEvent >= 0 || sink == nullptr || pipeName.IsEmpty())
        return false;
    m_pipeName = static_cast<LPCSTR>(pipeName);
    m_sink = sink;
    m_stopEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stopEvent < 0)
        return false;
    m_stopping = false;
    m_serverExitCode = ExitRunning;
    if (!Launch(m_nextId++, [this] {
            m_serverExitCode = ServerThread();
            return true;
        })) {
        CloseDescriptor(m_stopEvent);
        return false;
    }
    return true;
}

// Called with m_lock held.
bool NYXNamedPipeThread::Launch(unsigned id, std::function<bool()> body) {
    Worker& worker = m_threads[id];
    worker.done = std::make_shared<bool>(false);
    try {
        worker.thread = std::thread([this, body = std::move(body), done = worker.done] {
            if (!body())
                return;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                *done = true;
            }
            m_finished.notify_all();
        });
    } catch (const std::system_error&) {
        m_threads.erase(id);
        return false;
    }
    return true;
}

void NYXNamedPipeThread::Stop() {
    if (m_stopEvent < 0)
        return;
    m_stopping = true;
    const std::uint64_t one = 1;
    while (::write(m_stopEvent, &one, sizeof one) < 0 && errno == EINTR) {
    }
    // Readers enter the table only while the stop is not set, so this holds every thread
    // that will ever run.
    std::map<unsigned, Worker> threads;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        threads.swap(m_threads);
    }
    for (auto& entry : threads)
        WaitForEnd(entry.second);
    CloseDescriptor(m_stopEvent);
    m_sink = nullptr;
}

void NYXNamedPipeThread::WaitForEnd(Worker& worker) {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!*worker.done) {
        lock.unlock();
        AfxPeekAndPump();
        lock.lock();
        m_finished.wait_for(lock, kPumpInterval, [&worker] { return *worker.done; });
    }
    lock.unlock();
    worker.thread.join();
}

void NYXNamedPipeThread::Report(const std::string& line) {
    m_sink->AddMessage(line.c_str(), static_cast<unsigned>(line.size()));
}

// The listening socket at `path`, or -1. A live monitor's socket is never taken over; a stale
// one is replaced.
int NYXNamedPipeThread::OpenListener(const std::string& path) {
    sockaddr_un unused{};
    if (path.empty() || path.size() >= sizeof unused.sun_path || !zuk::CMonitor::PrivateSocketFolder(path, true) ||
        !StaleSocket(path))
        return -1;
    const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return -1;
    const sockaddr_un address = AddressOf(path);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(listener);
        return -1;
    }
    if (::chmod(path.c_str(), 0600) != 0 || ::listen(listener, kBacklog) != 0) {
        ::unlink(path.c_str());
        ::close(listener);
        return -1;
    }
    return listener;
}

int NYXNamedPipeThread::ServerThread() {
    const std::string path = zuk::CMonitor::SocketPath(m_pipeName);
    int listener = OpenListener(path);
    if (listener < 0) {
        Report(kPipeFailed);
        return ExitNoPipe;
    }
    struct stat bound {};
    ::stat(path.c_str(), &bound);
    int exitCode = ExitStopped;
    short events = 0;
    while (WaitReadable(listener, m_stopEvent, events)) {
        if (!AcceptClient(listener)) {
            exitCode = ExitNoReader;
            break;
        }
    }
    // Nothing is received from now on: the window says so, rather than looking as if it listened.
    if (exitCode == ExitNoReader)
        Report(kReceiverEnded);
    // The path goes with the server, unless another monitor has taken it over meanwhile.
    struct stat now {};
    if (::stat(path.c_str(), &now) == 0 && now.st_ino == bound.st_ino && now.st_dev == bound.st_dev)
        ::unlink(path.c_str());
    ::close(listener);
    return exitCode;
}

// Called with m_lock held: the readers in the table that have not ended (the server is there too).
std::size_t NYXNamedPipeThread::RunningReaders() const {
    std::size_t running = 0;
    for (const auto& [id, worker] : m_threads)
        running += *worker.done ? 0 : 1;
    return running > 0 ? running - 1 : 0;
}

bool NYXNamedPipeThread::AcceptClient(int listener) {
    int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0)
        return true; // the sender gave up before it was taken, or nothing was waiting
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != m_acceptedUid) {
        const unsigned long uid = size == sizeof peer ? static_cast<unsigned long>(peer.uid) : 0xFFFFFFFFUL;
        ::close(client);
        Report(">> Refused sender uid " + std::to_string(uid));
        return true;
    }
    std::unique_lock<std::mutex> guard(m_lock);
    if (Stopping()) {
        ::close(client);
        return true;
    }
    if (RunningReaders() >= kMostSenders) {
        guard.unlock();
        ::close(client);
        Report(">> Refused sender: " + std::to_string(kMostSenders) + " open");
        return true;
    }
    const unsigned id = m_nextId++;
    if (m_refuseReaderStarts || !Launch(id, [this, client, id] { return InstanceThread(client, id); })) {
        ::close(client);
        return false;
    }
    return true;
}

// One sender's messages, whole, into a buffer of the largest message the logger sends; a longer
// one is reported with its real length after its first bytes. An exception of the class library
// while reading or handing on ends the reader after one line; Stop then takes its table entry.
bool NYXNamedPipeThread::InstanceThread(int client, unsigned id) {
    bool ownEnd = true;
    try {
        ReadMessages(client);
    } catch (CException* error) {
        char text[501] = {};
        error->GetErrorMessage(text, sizeof text);
        error->Delete();
        Report(std::string(">> NYXNamedPipeThread::InstanceThread - Exception occured ") + text);
        ownEnd = false;
    }
    ::close(client);
    return !ownEnd || !EndReader(id);
}

void NYXNamedPipeThread::ReadMessages(int client) {
    const int passCredentials = 1;
    ::setsockopt(client, SOL_SOCKET, SO_PASSCRED, &passCredentials, sizeof passCredentials);
    std::vector<char> buffer(zuk::CMonitor::MaxMessageBytes);
    short events = 0;
    while (WaitReadable(client, m_stopEvent, events) && ReadQueued(client, buffer)) {
    }
}

// A message carries its sender's credentials, so an empty one reads as 0 bytes with them, while
// the sender's hang-up reads as 0 bytes without: messages queued before the hang-up, empty ones
// too, are all read. All that is queued is read before the next wait, which would cost a call
// of its own for each message of a busy sender.
bool NYXNamedPipeThread::ReadQueued(int client, std::vector<char>& buffer) {
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    while (!Stopping()) {
        iovec part{buffer.data(), buffer.size()};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t length = ::recvmsg(client, &message, MSG_TRUNC | MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (length < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return true;
            Report(">> Error Readfile " + std::to_string(errno));
            return false;
        }
        if (length == 0 && message.msg_controllen == 0)
            return false; // the sender has gone and nothing of it is left
        const std::size_t real = static_cast<std::size_t>(length);
        m_sink->AddMessage(buffer.data(), static_cast<unsigned>(std::min(real, buffer.size())));
        if (real > buffer.size())
            Report(">> Message cut: " + std::to_string(real) + " bytes");
    }
    return false;
}

// A reader that ends on its own leaves the table (true); at a stop, Stop waits for it instead.
bool NYXNamedPipeThread::EndReader(unsigned id) {
    if (Stopping())
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    auto entry = m_threads.find(id);
    if (Stopping() || entry == m_threads.end())
        return false;
    entry->second.thread.detach();
    m_threads.erase(entry);
    return true;
}
