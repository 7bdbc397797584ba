#include "zukcommon/CMonitor.h"

#include "zukcommon/CRegistryKey.h"
#include "afx/CString.h"
#include "win/Clock.h"
#include "win/Message.h"

#include <algorithm>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

namespace zuk {

namespace {

// The monitor's level words, indexed by level; the monitor tells levels apart by the first two
// characters of the level column.
constexpr const char* kLevelWords[] = {"EMERGENCY", "ALERT", "CRITICAL", "ERROR", "WARNING", "NOTICE", "INFO", "DEBUG"};
constexpr int kLevelCount = static_cast<int>(sizeof(kLevelWords) / sizeof(kLevelWords[0]));

// A monitor that is not running is asked again at most this often, so that a program logging
// heavily without a monitor does not try to connect for every line.
constexpr DWORD kReconnectIntervalMs = 1000;
// How long the sender waits for a monitor that does not take lines before dropping one.
constexpr DWORD kSendTimeoutMs = 1000;
// Lines handed to the socket in one system call.
constexpr std::size_t kLinesPerWrite = 64;
// A queued text buffer larger than this is given back after delivery rather than kept for reuse.
constexpr std::size_t kKeptTextCapacity = 1024;
// Once woken, the sender thread lets lines gather this long before it drains the queue, so that a
// burst of lines costs one wake-up rather than one per line; a queue past the high-water mark
// ends the wait at once.
constexpr std::chrono::microseconds kGatherTime{1000};
constexpr std::size_t kHighWaterMark = CMonitor::QueueCapacity / 2;
constexpr long long kNanosecondsPerSecond = 1000000000LL;

struct LineFields {
    int day, month, year, hour, minute, second;
    unsigned threadId;
    int level;
};

// Digits written by hand: this runs in the crash handler too, where printf is not allowed.
char* PutDigits(char* out, unsigned long value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

constexpr std::size_t kStampBytes = 20; // "DD.MM.YYYY HH:MM:SS "

// Writes the kStampBytes bytes of the date and time columns.
void FormatStamp(char* out, const LineFields& f) {
    char* p = out;
    p = PutDigits(p, f.day, 2);
    *p++ = '.';
    p = PutDigits(p, f.month, 2);
    *p++ = '.';
    p = PutDigits(p, f.year, 4);
    *p++ = ' ';
    p = PutDigits(p, f.hour, 2);
    *p++ = ':';
    p = PutDigits(p, f.minute, 2);
    *p++ = ':';
    p = PutDigits(p, f.second, 2);
    *p = ' ';
}

// Writes the thread and level columns, CMonitor::PrefixBytes - kStampBytes bytes.
void FormatThreadAndLevel(char* out, unsigned threadId, int level) {
    char* p = PutDigits(out, threadId % 100000, 5);
    *p++ = ' ';
    std::memset(p, ' ', 10);
    const char* word = CMonitor::LevelName(level);
    const std::size_t wordLength = std::strlen(word);
    std::memcpy(p, word, wordLength);
    p[wordLength] = ':';
}

// Writes exactly CMonitor::PrefixBytes bytes.
void FormatPrefix(char* out, const LineFields& f) {
    FormatStamp(out, f);
    FormatThreadAndLevel(out + kStampBytes, f.threadId, f.level);
}

unsigned KernelThreadId() noexcept {
    return static_cast<unsigned>(syscall(SYS_gettid));
}

// The kernel's id of the calling thread, asked once per thread.
unsigned CurrentThreadId() noexcept {
    thread_local const unsigned id = KernelThreadId();
    return id;
}

// Civil date of a day count since 1970-01-01 (proleptic Gregorian), without library calls.
void CivilFromDays(long days, int& year, int& month, int& day) noexcept {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

void WriteAll(int fd, const char* bytes, std::size_t length) noexcept {
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

bool EnvironmentFlagSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

bool IsUsablePipeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

long LocalUtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

// The system's text for a Win32 error code, without its line end.
std::string SystemText(DWORD errorCode) {
    char buffer[512];
    const DWORD length = FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, errorCode,
                                       MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer, sizeof buffer, nullptr);
    std::string text(buffer, length);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text.empty() ? "unknown error" : text;
}

} // namespace

// The crash handler cannot call localtime; it reads the offset taken here instead.
CMonitor::CMonitor()
    : m_cells(std::make_unique<Cell[]>(QueueCapacity)), m_utcOffsetSeconds(LocalUtcOffsetSeconds()),
      m_toStderr(EnvironmentFlagSet("ZUK_LOG_STDERR")) {
    for (std::size_t i = 0; i < QueueCapacity; ++i)
        m_cells[i].sequence.store(i, std::memory_order_relaxed);
}

CMonitor* CMonitor::getMonitor() {
    // Never destroyed: destructors of other static objects may still log at exit.
    static CMonitor* const instance = [] {
        auto* monitor = new CMonitor();
        std::atexit([] { getMonitor()->cleanup(); });
        return monitor;
    }();
    return instance;
}

void CMonitor::initialize(const char* registryPath) {
    CRegistryKey::set_BaseKey(registryPath);
    CRegistryKey key("Monitoring");
    CString windowName;
    if (!key.get("WindowName", windowName))
        windowName.Empty();
    getMonitor()->setPipeName(windowName.GetString());
}

const char* CMonitor::LevelName(int level) noexcept {
    return level >= 0 && level < kLevelCount ? kLevelWords[level] : kLevelWords[Debug];
}

std::string CMonitor::SocketPath(const std::string& pipeName) {
    if (!IsUsablePipeName(pipeName))
        return {};
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime != nullptr && *runtime == '/'
                                   ? std::string(runtime)
                                   : "/tmp/zuk-" + std::to_string(static_cast<unsigned long>(getuid()));
    return folder + "/zuk-log/" + pipeName;
}

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A real folder of this user whose mode has none of the bits of `forbidden`.
bool IsOwnFolder(const std::string& folder, mode_t forbidden) {
    struct stat status {};
    if (folder.empty() || ::lstat(folder.c_str(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & forbidden) == 0;
}

} // namespace

bool CMonitor::PrivateSocketFolder(const std::string& socketPath, bool create) {
    const std::string folder = FolderOf(socketPath);
    const std::string runtime = FolderOf(folder);
    if (create) {
        ::mkdir(runtime.c_str(), 0700);
        ::mkdir(folder.c_str(), 0700);
    }
    // Nobody else may write to the runtime folder (to move the socket folder away) nor enter
    // the socket folder.
    return IsOwnFolder(runtime, S_IWGRP | S_IWOTH) && IsOwnFolder(folder, 077);
}

// The local date and time are worked out once per second: lines come in bursts.
void CMonitor::formatPending(const Pending& pending, std::string& line) {
    long long second = pending.wallNanoseconds / kNanosecondsPerSecond;
    if (pending.wallNanoseconds % kNanosecondsPerSecond < 0)
        --second;
    if (second != m_stampSecond) {
        const std::time_t when = static_cast<std::time_t>(second);
        std::tm local{};
        localtime_r(&when, &local);
        const LineFields fields{
            local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, 0, 0};
        FormatStamp(m_stamp, fields);
        m_stampSecond = second;
    }
    line.resize(PrefixBytes + pending.text.size());
    std::memcpy(line.data(), m_stamp, kStampBytes);
    FormatThreadAndLevel(line.data() + kStampBytes, pending.threadId, pending.level);
    if (!pending.text.empty())
        std::memcpy(line.data() + PrefixBytes, pending.text.data(), pending.text.size());
}

void CMonitor::send(int level, const char* text) noexcept {
    try {
        push(level, text);
        // After the push: a sender thread that is just ending either takes the line or is
        // followed by a new one (cleanup looks at the queue once it has ended).
        if (!m_running.load())
            ensureThread();
    } catch (...) {
        ++m_dropped;
    }
}

// Claims the next position of the ring and copies the text into its cell, reusing the cell's
// buffer; only the claim is shared with other senders. Only the step from an empty queue rings
// the sender thread, and the high-water mark cuts its gathering short: while lines wait, it is
// awake or about to look again.
void CMonitor::push(int level, const char* text) {
    const long long now = win::Clock::WallNanoseconds();
    const unsigned threadId = CurrentThreadId();
    const std::size_t textLength = text != nullptr ? std::strlen(text) : 0;
    const std::size_t kept = std::min(textLength, MaxMessageBytes - PrefixBytes);
    unsigned long long position = m_tail.load(std::memory_order_relaxed);
    Cell* cell = nullptr;
    for (;;) {
        cell = &m_cells[position % QueueCapacity];
        const unsigned long long sequence = cell->sequence.load(std::memory_order_acquire);
        if (sequence == position) {
            if (m_tail.compare_exchange_weak(position, position + 1))
                break;
        } else if (sequence < position) {
            // The cell still holds the line of one lap before: the queue is full.
            ++m_dropped;
            return;
        } else {
            position = m_tail.load(std::memory_order_relaxed);
        }
    }
    Pending& pending = cell->pending;
    pending.wallNanoseconds = now;
    pending.threadId = threadId;
    pending.level = level;
    pending.text.assign(text != nullptr ? text : "", kept);
    cell->sequence.store(position + 1, std::memory_order_release);
    const unsigned long long queued = position + 1 - m_head.load();
    if (queued == 1)
        wakeSender();
    else if (queued == kHighWaterMark)
        m_highWater.notify_one();
}

void CMonitor::wakeSender() {
    m_doorbell.fetch_add(1);
    m_doorbell.notify_one();
}

// The line of the next position, formatted, when its sender has finished writing it; the cell
// is free again once this returns true.
bool CMonitor::takeLine(std::string& line) {
    Cell& cell = m_cells[m_taken % QueueCapacity];
    if (cell.sequence.load(std::memory_order_acquire) != m_taken + 1)
        return false;
    formatPending(cell.pending, line);
    if (cell.pending.text.capacity() > kKeptTextCapacity)
        std::string().swap(cell.pending.text);
    cell.sequence.store(m_taken + QueueCapacity, std::memory_order_release);
    ++m_taken;
    return true;
}

// Delivers the lines that are ready, kLinesPerWrite at a time; the number delivered.
std::size_t CMonitor::deliverQueued() {
    if (m_lines.size() < kLinesPerWrite)
        m_lines.resize(kLinesPerWrite);
    std::string pipe;
    std::size_t total = 0;
    for (;;) {
        std::size_t count = 0;
        while (count < kLinesPerWrite && takeLine(m_lines[count]))
            ++count;
        m_head.store(m_taken);
        if (count == 0)
            return total;
        if (total == 0) {
            pipe = pipeName();
            m_stalled = false;
        }
        for (std::size_t k = sendLinesAtOnce(count, pipe); k < count; ++k)
            deliver(m_lines[k], pipe);
        total += count;
    }
}

void CMonitor::gather() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_highWater.wait_for(lock, kGatherTime,
                         [this] { return m_stopping || m_tail.load() - m_head.load() >= kHighWaterMark; });
}

bool CMonitor::queueEmpty() const {
    return m_tail.load() == m_head.load();
}

std::string CMonitor::pipeName() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pipeName;
}

void CMonitor::ensureThread() {
    std::lock_guard<std::mutex> lock(m_mutex);
    startThreadLocked();
}

void CMonitor::CriticalFromSystem(const char* text, long number, unsigned long errorCode) noexcept {
    try {
        std::string line = text != nullptr ? text : "";
        line += std::to_string(number);
        line += " - ";
        line += SystemText(static_cast<DWORD>(errorCode));
        line += " (" + std::to_string(errorCode) + ")";
        send(Critical, line.c_str());
    } catch (...) {
        ++m_dropped;
    }
}

void CMonitor::cleanup() noexcept {
    std::thread sender;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            return;
        m_stopping = true;
        sender = std::move(m_thread);
    }
    wakeSender();
    m_highWater.notify_all();
    if (sender.get_id() == std::this_thread::get_id()) {
        sender.detach();
        return;
    }
    sender.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = false;
    m_running = false;
    // A line sent while the sender thread ended gets a new one.
    if (!queueEmpty())
        startThreadLocked();
}

void CMonitor::emergency(const char* text) noexcept {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const long local = static_cast<long>(now.tv_sec) + m_utcOffsetSeconds.load();
    LineFields fields{};
    long days = local / 86400;
    long secondsOfDay = local % 86400;
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    CivilFromDays(days, fields.year, fields.month, fields.day);
    fields.hour = static_cast<int>(secondsOfDay / 3600);
    fields.minute = static_cast<int>(secondsOfDay / 60 % 60);
    fields.second = static_cast<int>(secondsOfDay % 60);
    fields.threadId = KernelThreadId(); // no thread-local storage in the crash handler
    fields.level = Critical;

    char line[512];
    FormatPrefix(line, fields);
    std::size_t length = PrefixBytes;
    for (const char* p = text; p != nullptr && *p != '\0' && length < sizeof line - 1; ++p)
        line[length++] = *p;
    const int socket = m_socket.load();
    if (socket >= 0)
        ::send(socket, line, length, MSG_DONTWAIT | MSG_NOSIGNAL);
    line[length++] = '\n';
    WriteAll(STDERR_FILENO, line, length);
}

void CMonitor::setPipeName(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pipeName = name;
}

void CMonitor::startThreadLocked() {
    if (m_thread.joinable() || m_stopping)
        return;
    m_thread = std::thread([this] { run(); });
    m_running = true;
}

// Waits for the doorbell only when the queue is empty, and then drains everything it finds.
void CMonitor::run() {
    for (;;) {
        const unsigned rung = m_doorbell.load();
        if (deliverQueued() > 0) {
            reportDropped();
            continue;
        }
        if (!queueEmpty()) {
            // A sender has claimed the next position and is still copying its text.
            std::this_thread::yield();
            continue;
        }
        if (m_stopping)
            break;
        m_doorbell.wait(rung);
        gather();
    }
    closeSocket();
}

// One system call for many lines while the monitor is connected and takes them; the lines it
// does not take go the line-by-line way, with its waits and reconnection.
std::size_t CMonitor::sendLinesAtOnce(std::size_t count, const std::string& pipeName) {
    const int socket = m_socket.load();
    if (m_toStderr || m_stalled || socket < 0 || m_connectedPipe != pipeName)
        return 0;
    iovec parts[kLinesPerWrite];
    mmsghdr messages[kLinesPerWrite] = {};
    for (std::size_t k = 0; k < count; ++k) {
        parts[k] = {m_lines[k].data(), m_lines[k].size()};
        messages[k].msg_hdr.msg_iov = &parts[k];
        messages[k].msg_hdr.msg_iovlen = 1;
    }
    int sent = 0;
    do
        sent = ::sendmmsg(socket, messages, static_cast<unsigned>(count), MSG_DONTWAIT | MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent > 0 ? static_cast<std::size_t>(sent) : 0;
}

void CMonitor::reportDropped() {
    if (!queueEmpty())
        return;
    const unsigned long dropped = m_dropped.exchange(0);
    if (dropped == 0)
        return;
    const Pending report{win::Clock::WallNanoseconds(), CurrentThreadId(), Warning,
                         "CMonitor::send - " + std::to_string(dropped) + " log lines dropped"};
    formatPending(report, m_line);
    deliver(m_line, pipeName());
}

void CMonitor::deliver(const std::string& line, const std::string& pipeName) {
    if (m_toStderr) {
        const std::string withEnd = line + '\n';
        WriteAll(STDERR_FILENO, withEnd.data(), withEnd.size());
    }
    if (pipeName.empty())
        return;
    if (m_stalled) {
        // The monitor took no line for a whole time-out: the rest of this batch is dropped
        // at once, so that cleanup() never waits once per line.
        ++m_dropped;
        return;
    }
    const bool wasConnected = m_socket.load() >= 0 && m_connectedPipe == pipeName;
    if (sendToSocket(line, pipeName) || !wasConnected)
        return;
    // The monitor may have restarted: one fresh connection for the same line. Without a
    // monitor the line is gone, as a line written to a pipe nobody serves.
    closeSocket();
    sendToSocket(line, pipeName);
}

bool CMonitor::sendToSocket(const std::string& line, const std::string& pipeName) {
    if (m_socket.load() >= 0 && m_connectedPipe != pipeName)
        closeSocket();
    if (m_socket.load() < 0 && !connectSocket(pipeName))
        return false;
    const int socket = m_socket.load();
    for (;;) {
        if (::send(socket, line.data(), line.size(), MSG_DONTWAIT | MSG_NOSIGNAL) >= 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        pollfd waitFor{socket, POLLOUT, 0};
        const auto timeout =
            std::chrono::duration_cast<std::chrono::milliseconds>(win::Clock::RealDuration(kSendTimeoutMs));
        if (::poll(&waitFor, 1, static_cast<int>(timeout.count())) <= 0) {
            // The monitor takes no lines: drop this one but keep the connection.
            ++m_dropped;
            m_stalled = true;
            return true;
        }
    }
}

bool CMonitor::connectSocket(const std::string& pipeName) {
    const DWORD now = win::Clock::TickCount();
    if (pipeName == m_lastTriedPipe && now - m_lastConnectTick < kReconnectIntervalMs)
        return false;
    m_lastTriedPipe = pipeName;
    m_lastConnectTick = now;

    const std::string path = SocketPath(pipeName);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path || !PrivateSocketFolder(path, false))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // The lines go only to a monitor of this user, whatever lies at the path.
    ucred peer{};
    socklen_t peerSize = sizeof peer;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 || peer.uid != ::geteuid()) {
        ::close(socket);
        return false;
    }
    m_connectedPipe = pipeName;
    m_lastTriedPipe.clear();
    m_socket = socket;
    return true;
}

void CMonitor::closeSocket() {
    const int socket = m_socket.exchange(-1);
    if (socket >= 0)
        ::close(socket);
    m_connectedPipe.clear();
}

} // namespace zuk
