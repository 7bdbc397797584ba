/*
 * Serves Windows-style COMM calls on a Linux terminal device. Read, Write and WaitEvent fill an
 * Operation and pass it to Start, which tries it once in the caller's thread through Progress;
 * what cannot finish yet goes on m_pending, and Serve tries it again whenever its poll returns.
 * Finish ends an operation on either thread and announces it through m_completed and the
 * OVERLAPPED event. m_portLock guards the list, the latched events and the queue count, and Serve
 * lets go of it only around poll. Line settings take another path, from a DCB through BuildTermios
 * to tcsetattr.
 */
#include "win/SerialPort.h"

#include "win/Synch.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace win {

using RealClock = Clock::RealClock;

// One read, write or event wait. The buffer, data, events and overlapped pointers are borrowed
// from the caller and are written or read until Finish has run, possibly on the service thread. It
// is held by shared_ptr because a blocked Start still reads the result after Serve has erased the
// operation from m_pending.
struct SerialPort::Operation {
    enum class Kind { Read, Write, Wait };
    Kind kind = Kind::Read;
    char* buffer = nullptr;
    const char* data = nullptr;
    DWORD size = 0;
    DWORD done = 0;
    LPDWORD events = nullptr;
    LPOVERLAPPED overlapped = nullptr;
    // Taken where the operation is constructed, which is the calling thread; CancelOwn compares it
    // later.
    std::thread::id owner = std::this_thread::get_id();
    // Read time-outs, from the port's COMMTIMEOUTS when the read starts.
    bool immediate = false;   // return what is buffered
    bool returnOnAny = false; // return once any byte is in
    RealClock::time_point totalDeadline = RealClock::time_point::max();
    // 0 means no limit on the gap between bytes.
    DWORD intervalMs = 0;
    RealClock::time_point lastByte{};
    // Tells a blocked Start that its own operation is done, as m_completed is shared by all
    // operations of the port.
    bool finished = false;
    DWORD status = ERROR_SUCCESS;
};

namespace {

struct BaudCode {
    DWORD rate;
    speed_t code;
};
constexpr BaudCode kBaudCodes[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

struct SizeCode {
    BYTE bits;
    tcflag_t code;
};
constexpr SizeCode kSizeCodes[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};

// How soon a wait for EV_RXCHAR looks again while unread input is queued. poll would report such
// input at once each time, so polling for it would spin.
constexpr auto kUnreadDataTick = std::chrono::milliseconds(2);

// Sorts errno values into what the opener of a port can tell apart: no such port, a port in use or
// forbidden, and anything else.
DWORD ErrorOf(int error) {
    switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case ENOTDIR:
    case EIO: // a terminal without hardware behind it, as /dev/ttyS<n> without a UART
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EBUSY:
    case EWOULDBLOCK:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_GEN_FAILURE;
    }
}

BOOL Failed(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// A speed outside the table reads as 9600.
DWORD RateOf(speed_t code) {
    for (const BaudCode& entry : kBaudCodes)
        if (entry.code == code)
            return entry.rate;
    return 9600;
}

DCB DcbOf(const termios& settings) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    dcb.fBinary = 1;
    dcb.BaudRate = RateOf(cfgetospeed(&settings));
    dcb.ByteSize = 8;
    // CS5 is zero on Linux, so the size is found by comparing the masked field; testing for set
    // bits would miss it.
    for (const SizeCode& entry : kSizeCodes)
        if ((settings.c_cflag & CSIZE) == entry.code)
            dcb.ByteSize = entry.bits;
    if ((settings.c_cflag & PARENB) != 0)
        dcb.Parity = (settings.c_cflag & PARODD) != 0 ? ODDPARITY : EVENPARITY;
    dcb.StopBits = (settings.c_cflag & CSTOPB) != 0 ? TWOSTOPBITS : ONESTOPBIT;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    return dcb;
}

// Changes the given settings in place, so flags that neither cfmakeraw nor the DCB covers keep the
// device's values. Returns false before touching them when the rate, size, parity or stop bits
// have no counterpart.
bool BuildTermios(const DCB& dcb, termios& settings) {
    const BaudCode* rate = std::find_if(std::begin(kBaudCodes), std::end(kBaudCodes),
                                        [&dcb](const BaudCode& entry) { return entry.rate == dcb.BaudRate; });
    const SizeCode* size = std::find_if(std::begin(kSizeCodes), std::end(kSizeCodes),
                                        [&dcb](const SizeCode& entry) { return entry.bits == dcb.ByteSize; });
    if (rate == std::end(kBaudCodes) || size == std::end(kSizeCodes) || dcb.Parity > SPACEPARITY ||
        dcb.StopBits > TWOSTOPBITS)
        return false;
    // Has to come first: it forces eight bits without parity and clears input flags that the lines
    // below set again from the DCB.
    cfmakeraw(&settings);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    settings.c_cflag |= CLOCAL | CREAD | size->code;
    // Indexed by dcb.Parity in the order none, odd, even, mark, space; the range check above keeps
    // the index inside the table. EVENPARITY is 2 and gives PARENB alone. CMSPAR makes the parity
    // bit constant, 1 with PARODD (mark) and 0 without it (space).
    constexpr tcflag_t kParityFlags[] = {0, PARENB | PARODD, PARENB, PARENB | PARODD | CMSPAR, PARENB | CMSPAR};
    settings.c_cflag |= kParityFlags[dcb.Parity];
    // termios knows one or two stop bits only, so ONE5STOPBITS is set as two.
    if (dcb.StopBits != ONESTOPBIT)
        settings.c_cflag |= CSTOPB;
    // CRTSCTS is a single flag for both directions, so either request turns on the whole RTS/CTS
    // handshake.
    if (dcb.fOutxCtsFlow != 0 || dcb.fRtsControl == RTS_CONTROL_HANDSHAKE)
        settings.c_cflag |= CRTSCTS;
    settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | INPCK);
    settings.c_iflag |= (dcb.fOutX != 0 ? IXON : 0) | (dcb.fInX != 0 ? IXOFF : 0) | (dcb.fParity != 0 ? INPCK : 0);
    settings.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar != 0 ? dcb.XonChar : 0x11);
    settings.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar != 0 ? dcb.XoffChar : 0x13);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    cfsetispeed(&settings, rate->code);
    cfsetospeed(&settings, rate->code);
    return true;
}

// Gives a time-out for poll: -1 (no limit) for the "never" deadline and 0 for one already past.
// Rounding up matters: 0.3 ms left becomes 1, where 0 would make Serve spin until the deadline.
// The cap of 1000000 ms keeps the value inside an int; a longer wait just takes another turn of
// Serve's loop.
int MillisecondsUntil(RealClock::time_point deadline) {
    if (deadline == RealClock::time_point::max())
        return -1;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - RealClock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1000000));
}

} // namespace

SerialPort* SerialPort::Open(const std::string& devicePath, bool overlapped) {
    // O_NONBLOCK keeps the open from waiting for a carrier and later keeps read and write from
    // blocking while m_portLock is held. O_NOCTTY stops the line from becoming the process's
    // controlling terminal.
    int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetLastError(ErrorOf(errno));
        return nullptr;
    }
    termios settings{};
    DWORD failure = ERROR_SUCCESS;
    // The lock belongs to this open file description, so a second Open of the same device fails
    // even within one process. Closing m_fd releases it.
    if (!::isatty(fd) || ::tcgetattr(fd, &settings) != 0)
        failure = ERROR_FILE_NOT_FOUND;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) // not shared, as Windows opens a port
        failure = ERROR_ACCESS_DENIED;
    // Created last, so a failure on any earlier step leaves only fd to close.
    int wakeFd = failure == ERROR_SUCCESS ? ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK) : -1;
    if (failure == ERROR_SUCCESS && wakeFd < 0)
        failure = ERROR_GEN_FAILURE;
    if (failure != ERROR_SUCCESS) {
        ::close(fd);
        SetLastError(failure);
        return nullptr;
    }
    // Raw mode is applied before DcbOf reads the settings, so a fresh port reports eight bits
    // without parity, while speed and stop bits are those the device already had. VMIN and VTIME
    // of 0 make a read return at once, with 0 when nothing is queued.
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &settings);
    auto* port = new SerialPort(fd, wakeFd, overlapped, SerialLineSimulator::For(devicePath));
    port->m_dcb = DcbOf(settings);
    SetLastError(ERROR_SUCCESS);
    return port;
}

SerialPort* SerialPort::FromHandle(HANDLE handle) {
    const DWORD error = GetLastError();
    // The cast also yields null for a handle to another kind of kernel object.
    auto* port = dynamic_cast<SerialPort*>(KernelObject::FromHandle(handle));
    SetLastError(error);
    return port;
}

SerialPort::SerialPort(int fd, int wakeFd, bool overlapped, std::shared_ptr<SerialLineSimulator::Lines> lines)
    : m_fd(fd), m_wakeFd(wakeFd), m_overlapped(overlapped), m_lines(std::move(lines)) {
    if (m_lines)
        m_lines->Attach([this](DWORD events, DWORD errors) { OnLines(events, errors); });
    // Started last, when the members that Serve uses are set up.
    m_service = std::thread([this] { Serve(); });
}

// Line reports are detached first, then the service thread is told to stop and joined, and only
// then are the descriptors closed, because Serve polls both of them.
SerialPort::~SerialPort() {
    if (m_lines)
        m_lines->Detach();
    {
        std::lock_guard<std::mutex> guard(m_portLock);
        m_stopping = true;
        m_pending.clear(); // their owners' events may be gone already: nobody is told
    }
    // Without this, Serve could sit in a poll that has no time-out and the join would not return.
    Wake();
    m_service.join();
    ::close(m_wakeFd);
    ::close(m_fd);
}

BOOL SerialPort::GetState(DCB& dcb) {
    std::lock_guard<std::mutex> guard(m_portLock);
    // Returns the DCB as last set rather than one read back from termios, which has no place for
    // some of its fields.
    dcb = m_dcb;
    return TRUE;
}

// m_dcb changes only after the device has taken the settings, so a refused DCB leaves GetState's
// answer as it was.
BOOL SerialPort::SetState(const DCB& dcb) {
    if (!ApplyTermios(dcb))
        return Failed(ERROR_INVALID_PARAMETER);
    SetControlLines(dcb);
    std::lock_guard<std::mutex> guard(m_portLock);
    m_dcb = dcb;
    m_dcb.DCBlength = sizeof m_dcb;
    return TRUE;
}

bool SerialPort::ApplyTermios(const DCB& dcb) {
    termios settings{};
    if (::tcgetattr(m_fd, &settings) != 0 || !BuildTermios(dcb, settings))
        return false;
    if (::tcsetattr(m_fd, TCSANOW, &settings) == 0)
        return true;
    // A pseudo-terminal has no parity and drops the parity bits, which the C library reports as
    // a failure; all else is set, and such a line works without parity.
    constexpr tcflag_t kParityBits = PARENB | PARODD | CMSPAR;
    termios applied{};
    // errno is tested first because the tcgetattr after it may overwrite it.
    return errno == EINVAL && ::tcgetattr(m_fd, &applied) == 0 &&
           (applied.c_cflag & ~kParityBits) == (settings.c_cflag & ~kParityBits);
}

// DTR and RTS as the control modes ask; a line without them (a pseudo-terminal) ignores this.
void SerialPort::SetControlLines(const DCB& dcb) {
    // Simulated lines take the place of the driver's, so the device's own are left alone.
    if (m_lines)
        return;
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    ::ioctl(m_fd, dcb.fDtrControl != DTR_CONTROL_DISABLE ? TIOCMBIS : TIOCMBIC, &dtr);
    // The other RTS modes leave the line as it is; for a handshake, CRTSCTS hands it to the
    // driver.
    if (dcb.fRtsControl == RTS_CONTROL_ENABLE)
        ::ioctl(m_fd, TIOCMBIS, &rts);
    else if (dcb.fRtsControl == RTS_CONTROL_DISABLE)
        ::ioctl(m_fd, TIOCMBIC, &rts);
}

void SerialPort::GetTimeouts(COMMTIMEOUTS& timeouts) {
    std::lock_guard<std::mutex> guard(m_portLock);
    timeouts = m_timeouts;
}

void SerialPort::SetTimeouts(const COMMTIMEOUTS& timeouts) {
    std::lock_guard<std::mutex> guard(m_portLock);
    m_timeouts = timeouts;
}

// A new mask starts afresh: events latched under the old one are dropped, and a pending wait ends
// successfully with an event mask of 0.
void SerialPort::SetMask(DWORD mask) {
    std::lock_guard<std::mutex> guard(m_portLock);
    m_mask = mask;
    m_latched = 0;
    FinishPending([](const Operation& operation, std::thread::id) { return operation.kind == Operation::Kind::Wait; },
                  ERROR_SUCCESS);
}

DWORD SerialPort::Mask() {
    std::lock_guard<std::mutex> guard(m_portLock);
    return m_mask;
}

BOOL SerialPort::Read(void* buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped) {
    auto operation = std::make_shared<Operation>();
    operation->kind = Operation::Kind::Read;
    operation->buffer = static_cast<char*>(buffer);
    operation->size = size;
    operation->overlapped = overlapped;
    {
        std::lock_guard<std::mutex> guard(m_portLock);
        const COMMTIMEOUTS& t = m_timeouts;
        // This combination asks for whatever is buffered, even nothing, so such a read never
        // becomes pending.
        operation->immediate =
            t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == 0 && t.ReadTotalTimeoutConstant == 0;
        operation->returnOnAny = t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == MAXDWORD &&
                                 t.ReadTotalTimeoutConstant != 0 && t.ReadTotalTimeoutConstant != MAXDWORD;
        // Computed in 64 bits because the product can exceed a DWORD. With a multiplier of 2, a
        // constant of 50 and a size of 100, the read gets 250 ms.
        const ULONGLONG total = operation->returnOnAny ? t.ReadTotalTimeoutConstant
                                                       : static_cast<ULONGLONG>(t.ReadTotalTimeoutMultiplier) * size +
                                                             t.ReadTotalTimeoutConstant;
        // A total of 0 sets no deadline, so the read lasts until it is full or the gap between
        // bytes runs out. The cap keeps a huge total from turning into INFINITE.
        if (!operation->immediate && total > 0)
            operation->totalDeadline = Clock::Deadline(static_cast<DWORD>(std::min<ULONGLONG>(total, INFINITE - 1)));
        if (t.ReadIntervalTimeout != MAXDWORD)
            operation->intervalMs = t.ReadIntervalTimeout;
    }
    return Start(operation, read);
}

BOOL SerialPort::Write(const void* data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    auto operation = std::make_shared<Operation>();
    operation->kind = Operation::Kind::Write;
    operation->data = static_cast<const char*>(data);
    operation->size = size;
    operation->overlapped = overlapped;
    return Start(operation, written);
}

BOOL SerialPort::WaitEvent(LPDWORD events, LPOVERLAPPED overlapped) {
    auto operation = std::make_shared<Operation>();
    operation->kind = Operation::Kind::Wait;
    operation->events = events;
    operation->overlapped = overlapped;
    return Start(operation, nullptr);
}

// Tries the operation at once and queues it only if that leaves it unfinished. A call without an
// OVERLAPPED then blocks here, even on a port opened for overlapped use. An overlapped one returns
// ERROR_IO_PENDING, and its outcome is fetched with Result.
BOOL SerialPort::Start(const OperationPtr& operation, LPDWORD transferred) {
    if (operation->overlapped != nullptr && !m_overlapped)
        return Failed(ERROR_INVALID_PARAMETER);
    // Reset before the first try; done later, it could wipe out the signal that Finish gives.
    if (operation->overlapped != nullptr && operation->overlapped->hEvent != nullptr)
        ResetEvent(operation->overlapped->hEvent);
    std::unique_lock<std::mutex> guard(m_portLock);
    if (!Progress(*operation)) {
        m_pending.push_back(operation);
        Wake();
        if (operation->overlapped != nullptr) {
            // Still under m_portLock, so Serve cannot complete the operation before it is marked
            // pending and have its status overwritten.
            operation->overlapped->Internal = STATUS_PENDING;
            return Failed(ERROR_IO_PENDING);
        }
        // Waiting releases m_portLock, which Serve needs to make progress.
        m_completed.wait(guard, [&operation] { return operation->finished; });
    } else {
        Finish(*operation, operation->status);
    }
    if (transferred != nullptr)
        *transferred = operation->done;
    return operation->status == ERROR_SUCCESS ? TRUE : Failed(operation->status);
}

// Moves an operation on as far as it goes without blocking. True means it is over, with the
// outcome in status; the caller must then call Finish. Once m_hungUp is set it stays set, and each
// operation tried afterwards fails.
bool SerialPort::Progress(Operation& operation) {
    if (m_hungUp) {
        operation.status = ERROR_GEN_FAILURE;
        return true;
    }
    switch (operation.kind) {
    case Operation::Kind::Read:
        return ProgressRead(operation);
    case Operation::Kind::Write:
        return ProgressWrite(operation);
    case Operation::Kind::Wait:
        return ProgressWait(operation);
    }
    return true;
}

// Takes what is buffered, then decides whether the read is over. Running out of time is no error:
// status stays ERROR_SUCCESS and done tells how many bytes came, possibly 0. A read of size 0 is
// over at once.
bool SerialPort::ProgressRead(Operation& operation) {
    const auto now = RealClock::now();
    while (operation.done < operation.size) {
        const ssize_t got = ::read(m_fd, operation.buffer + operation.done, operation.size - operation.done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno != EAGAIN) {
            m_hungUp = errno == EIO;
            operation.status = ERROR_GEN_FAILURE;
            return true;
        }
        // Both 0 and EAGAIN mean that nothing is queued at the moment.
        if (got <= 0)
            break;
        operation.done += static_cast<DWORD>(got);
        operation.lastByte = now;
    }
    // What remains queued counts as already reported, so only later arrivals raise EV_RXCHAR. If
    // 10 bytes are queued and 4 are read, the count becomes 6, and a seventh byte is news.
    m_reportedQueue = Queued();
    // The gap is measured only once a first byte is in. With an interval of 20 ms and the last
    // byte seen at 100 ms, a pass at 120 ms or later ends the read.
    const bool intervalPassed = operation.intervalMs > 0 && operation.done > 0 &&
                                now - operation.lastByte >= Clock::RealDuration(operation.intervalMs);
    return operation.done == operation.size || operation.immediate || (operation.returnOnAny && operation.done > 0) ||
           now >= operation.totalDeadline || intervalPassed;
}

// Writes have no time-out here: one stays pending until the driver has accepted every byte, the
// write fails or it is cancelled. done keeps the position between tries.
bool SerialPort::ProgressWrite(Operation& operation) {
    while (operation.done < operation.size) {
        const ssize_t put = ::write(m_fd, operation.data + operation.done, operation.size - operation.done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && errno != EAGAIN) {
            operation.status = ERROR_GEN_FAILURE;
            return true;
        }
        if (put <= 0)
            return false;
        operation.done += static_cast<DWORD>(put);
    }
    return true;
}

// Detects new input by comparing the queue length with the last one seen, then reports the latched
// events that the mask selects.
bool SerialPort::ProgressWait(Operation& operation) {
    const DWORD queued = Queued();
    if (queued > m_reportedQueue)
        m_latched |= EV_RXCHAR;
    m_reportedQueue = queued;
    const DWORD events = m_latched & m_mask;
    if (events == 0)
        return false;
    // Only the reported events are consumed. Others stay latched until SetMask clears them.
    m_latched &= ~events;
    if (operation.events != nullptr)
        *operation.events = events;
    return true;
}

// Publishes the result; m_portLock must be held, and the caller removes the operation from
// m_pending. The OVERLAPPED is filled in before its event is set, so a thread woken by the event
// finds the final values.
void SerialPort::Finish(Operation& operation, DWORD status) {
    operation.status = status;
    operation.finished = true;
    if (LPOVERLAPPED overlapped = operation.overlapped; overlapped != nullptr) {
        overlapped->InternalHigh = operation.done;
        overlapped->Internal = status;
        if (overlapped->hEvent != nullptr)
            SetEvent(overlapped->hEvent);
    }
    m_completed.notify_all();
}

// Ends every pending operation that the predicate picks. The predicate is a plain function pointer
// and cannot capture, so the calling thread's id is passed to it.
void SerialPort::FinishPending(bool (*selects)(const Operation&, std::thread::id), DWORD status) {
    const auto self = std::this_thread::get_id();
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (selects(**it, self)) {
            // Only a wait has an events pointer; 0 tells its caller that the wait ended without an
            // event.
            if ((*it)->events != nullptr && status == ERROR_SUCCESS)
                *(*it)->events = 0;
            Finish(**it, status);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads the outcome from the OVERLAPPED itself, as the operation is no longer listed once it is
// done. The byte count is handed out for failed operations too, so a cancelled transfer shows how
// far it got.
BOOL SerialPort::Result(LPOVERLAPPED overlapped, LPDWORD transferred, bool wait) {
    std::unique_lock<std::mutex> guard(m_portLock);
    if (wait)
        m_completed.wait(guard, [overlapped] { return overlapped->Internal != STATUS_PENDING; });
    else if (overlapped->Internal == STATUS_PENDING)
        return Failed(ERROR_IO_INCOMPLETE);
    if (transferred != nullptr)
        *transferred = static_cast<DWORD>(overlapped->InternalHigh);
    const auto status = static_cast<DWORD>(overlapped->Internal);
    return status == ERROR_SUCCESS ? TRUE : Failed(status);
}

void SerialPort::CancelOwn() {
    std::lock_guard<std::mutex> guard(m_portLock);
    FinishPending([](const Operation& operation, std::thread::id self) { return operation.owner == self; },
                  ERROR_OPERATION_ABORTED);
}

// Aborts come before the flush, all under one lock, so Serve cannot move bytes for an operation in
// between.
BOOL SerialPort::Purge(DWORD flags) {
    std::lock_guard<std::mutex> guard(m_portLock);
    if ((flags & PURGE_RXABORT) != 0)
        FinishPending(
            [](const Operation& operation, std::thread::id) { return operation.kind == Operation::Kind::Read; },
            ERROR_OPERATION_ABORTED);
    if ((flags & PURGE_TXABORT) != 0)
        FinishPending(
            [](const Operation& operation, std::thread::id) { return operation.kind == Operation::Kind::Write; },
            ERROR_OPERATION_ABORTED);
    const bool input = (flags & PURGE_RXCLEAR) != 0;
    const bool output = (flags & PURGE_TXCLEAR) != 0;
    if ((input || output) && ::tcflush(m_fd, input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH) != 0)
        return Failed(ERROR_GEN_FAILURE);
    // The queue is empty now. Had 5 bytes been reported and the count kept, 3 new ones would not
    // exceed it and EV_RXCHAR would be missed.
    if (input)
        m_reportedQueue = 0;
    return TRUE;
}

BOOL SerialPort::SetBreak(bool on) {
    if (m_lines) {
        m_lines->SetBreak(on);
        return TRUE;
    }
    return ::ioctl(m_fd, on ? TIOCSBRK : TIOCCBRK) == 0 ? TRUE : Failed(ERROR_INVALID_FUNCTION);
}

BOOL SerialPort::ClearError(LPDWORD errors, LPCOMSTAT status) {
    std::lock_guard<std::mutex> guard(m_portLock);
    if (errors != nullptr)
        *errors = m_errors;
    // Errors are handed out once; the lock keeps one reported by OnLines from being lost between
    // the read and the reset.
    m_errors = 0;
    if (status != nullptr) {
        // Stays 0 if the device cannot tell its output queue.
        int outQueue = 0;
        ::ioctl(m_fd, TIOCOUTQ, &outQueue);
        *status = COMSTAT{0, Queued(), static_cast<DWORD>(std::max(outQueue, 0))};
    }
    return TRUE;
}

BOOL SerialPort::ModemStatus(LPDWORD status) {
    if (m_lines) {
        *status = m_lines->ModemStatus();
        return TRUE;
    }
    struct LineBit {
        int line;
        DWORD status;
    };
    static constexpr LineBit kLineBits[] = {
        {TIOCM_CTS, MS_CTS_ON}, {TIOCM_DSR, MS_DSR_ON}, {TIOCM_RNG, MS_RING_ON}, {TIOCM_CAR, MS_RLSD_ON}};
    int lines = 0;
    if (::ioctl(m_fd, TIOCMGET, &lines) != 0)
        return Failed(ERROR_INVALID_FUNCTION);
    *status = 0;
    for (const LineBit& bit : kLineBits)
        if ((lines & bit.line) != 0)
            *status |= bit.status;
    return TRUE;
}

// A device that cannot answer counts as having nothing queued.
DWORD SerialPort::Queued() const {
    int queued = 0;
    return ::ioctl(m_fd, FIONREAD, &queued) == 0 && queued > 0 ? static_cast<DWORD>(queued) : 0;
}

// Called by the simulated lines. It takes m_portLock, which is not recursive, so it must not be
// reached from code that already holds it. The wake-up makes Serve try pending waits against the
// new events.
void SerialPort::OnLines(DWORD events, DWORD errors) {
    std::lock_guard<std::mutex> guard(m_portLock);
    m_latched |= events;
    m_errors |= errors;
    Wake();
}

// Adds to the eventfd counter, which stays readable until Serve drains it, so a wake-up sent
// before Serve reaches poll is not lost and several merge into one.
void SerialPort::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(m_wakeFd, &one, sizeof one);
}

// Combines all pending operations into one set of poll events and the nearest deadline. With
// nothing pending it returns -1 and no events, and Serve sleeps until a Wake.
int SerialPort::PollTimeoutMs(short& events) {
    auto deadline = RealClock::time_point::max();
    events = 0;
    for (const OperationPtr& operation : m_pending) {
        switch (operation->kind) {
        case Operation::Kind::Read:
            events |= POLLIN;
            deadline = std::min(deadline, operation->totalDeadline);
            // Before the first byte only the total time-out applies.
            if (operation->intervalMs > 0 && operation->done > 0)
                deadline = std::min(deadline, operation->lastByte + Clock::RealDuration(operation->intervalMs));
            break;
        case Operation::Kind::Write:
            events |= POLLOUT;
            break;
        case Operation::Kind::Wait:
            // Bytes that sit unread keep the line readable: look again for new ones shortly.
            if ((m_mask & EV_RXCHAR) != 0 && Queued() > 0)
                deadline = std::min(deadline, RealClock::now() + kUnreadDataTick);
            else if ((m_mask & EV_RXCHAR) != 0)
                events |= POLLIN;
            break;
        }
    }
    // poll reports a hang-up whether asked to or not, so a dead line must be left out of it or
    // Serve would spin.
    if (m_hungUp)
        events = 0;
    return MillisecondsUntil(deadline);
}

// The service thread's loop: try every pending operation, work out what to wait for, then sleep
// without the lock so that callers can start, cancel or purge operations.
void SerialPort::Serve() {
    std::unique_lock<std::mutex> guard(m_portLock);
    while (!m_stopping) {
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (Progress(**it)) {
                Finish(**it, (*it)->status);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
        short events = 0;
        const int timeout = PollTimeoutMs(events);
        guard.unlock();
        // revents starts at 0, so the hang-up test below sees nothing when the device was not
        // polled.
        pollfd waits[2] = {{m_wakeFd, POLLIN, 0}, {m_fd, events, 0}};
        ::poll(waits, events != 0 ? 2 : 1, timeout);
        // Drained before the lock is taken again: whatever was queued along with these wake-ups is
        // then seen in the next pass.
        std::uint64_t count = 0;
        [[maybe_unused]] auto drained = ::read(m_wakeFd, &count, sizeof count);
        guard.lock();
        // While input is still readable the hang-up is put off, so pending reads can collect the
        // last bytes first.
        if ((waits[1].revents & (POLLHUP | POLLERR)) != 0 && (waits[1].revents & POLLIN) == 0)
            m_hungUp = true;
    }
}

} // namespace win
