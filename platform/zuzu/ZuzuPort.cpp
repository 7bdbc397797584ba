/*
 * Runs one serial line on a thread of its own: it gives the caller time to register callbacks,
 * dials or answers when a modem is described, then reports data until the line ends. Other threads
 * may read and write meanwhile, so the handle is held by counted shares and closed when the last
 * one goes after Shutdown. The event thread keeps one share for its session and gives it up around
 * a callback, which may therefore close the port. m_lock guards the registrations, the error text
 * and the data ahead; m_lineLock guards the shares and the closing flag.
 */
#include "ZuzuPort.h"

#include "win/Clock.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zuzu {
namespace {

constexpr DWORD kCommandWaitMs = 3000;
constexpr DWORD kDefaultConnectMs = 60000;
constexpr DWORD kAnswerConnectMs = 60000;
constexpr DWORD kGuardMs = 1000;
constexpr DWORD kPollMs = 10;
constexpr DWORD kWatchStepMs = 50;
constexpr DWORD kRegistrationWaitMs = 1000;
constexpr int kReportedEvents[] = {ZUZU_EVENT_CONNECTED, ZUZU_EVENT_CANREAD, ZUZU_EVENT_DISCONNECTED,
                                   ZUZU_EVENT_FAILURE};

constexpr int kResetAttempts = 3;
constexpr DWORD kDataMask = EV_RXCHAR | EV_RLSD;

// The lists end with a null pointer, where TakeWord stops. Failure words stand beside the good
// ones, so that a refusal ends the wait at once and not at its time-out.
constexpr const char* kOkWords[] = {"OK", "ERROR", nullptr};
constexpr const char* kDialWords[] = {"CONNECT", "NO CARRIER", "BUSY", "NO DIALTONE", "NO ANSWER", "ERROR", nullptr};
constexpr const char* kRingWords[] = {"RING", nullptr};

} // namespace

ZuzuPort::ZuzuPort(HANDLE line, const PortDescription& description) : m_description(description), m_line(line) {}

// Has to run on another thread than the event thread, since a thread cannot join itself. A close
// made from a callback therefore leaves the port in the table's closing list.
ZuzuPort::~ZuzuPort() {
    Shutdown();
    if (m_thread.joinable())
        m_thread.join();
}

void ZuzuPort::Start() {
    // The thread's share is taken before it runs, so that a close meanwhile leaves it the line.
    m_threadHoldsLine = AcquireLine();
    m_thread = std::thread([this] { Run(); });
}

// May be called again: once the line is marked closing, OnLine does nothing and only the join is
// left. The share taken by OnLine keeps m_line valid for SetCommMask, and m_stop is set first so
// that the woken thread sees it. On the event thread, inside a callback, there is no join.
void ZuzuPort::Shutdown() {
    m_stop = true;
    OnLine(0, [this] {
        SetCommMask(m_line, 0); // wakes the event thread's wait
        std::lock_guard<std::mutex> guard(m_lineLock);
        m_lineClosing = true;
        return 0;
    });
    if (!OnEventThread() && m_thread.joinable())
        m_thread.join();
}

bool ZuzuPort::AcquireLine() {
    std::lock_guard<std::mutex> guard(m_lineLock);
    if (m_lineClosing)
        return false;
    ++m_lineUsers;
    return true;
}

void ZuzuPort::ReleaseLine() {
    HANDLE closed = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lineLock);
        // With the event thread's share, Shutdown raises the count to 2, marks the line closing
        // and drops it to 1; the thread's own release then reaches 0 and closes. From a callback
        // the count goes from 0 to 1 and back, so the line closes right there. A count of 0
        // without the mark leaves the line open.
        if (--m_lineUsers == 0 && m_lineClosing)
            closed = std::exchange(m_line, nullptr);
    }
    // Outside the lock: closing ends the line's service thread, which takes a moment.
    if (closed != nullptr)
        CloseHandle(closed);
}

template <typename Action> int ZuzuPort::OnLine(int failed, Action&& action) {
    if (!AcquireLine())
        return failed;
    const int result = action();
    ReleaseLine();
    return result;
}

int ZuzuPort::Read(char* buffer, int capacity) {
    if (buffer == nullptr || capacity < 0)
        return -1;
    // Bytes kept from the CONNECT read came before those still on the line, so they go out first.
    if (const int ahead = TakeDataAhead(buffer, capacity); ahead > 0)
        return ahead;
    return OnLine(-1, [&] {
        DWORD got = 0;
        return ReadFile(m_line, buffer, static_cast<DWORD>(capacity), &got, nullptr) ? static_cast<int>(got) : -1;
    });
}

int ZuzuPort::Write(const char* data, int length) {
    if (data == nullptr || length < 0)
        return -1;
    return OnLine(-1, [&] {
        DWORD put = 0;
        WriteFile(m_line, data, static_cast<DWORD>(length), &put, nullptr);
        return static_cast<int>(put);
    });
}

void ZuzuPort::SetOption(int option, int value) {
    // The library's timing options are accepted and have no effect here; only the hang-up acts.
    if (option == ZUZU_OPTION_HANGUP && value == 0 && !m_hangUp.exchange(true))
        OnLine(0, [this] { return SetCommMask(m_line, kDataMask) ? 0 : -1; });
}

int ZuzuPort::SlotOf(int eventBit) {
    for (int slot = 0; slot < kEventSlots; ++slot)
        if (eventBit == (1 << slot))
            return slot;
    return -1;
}

void ZuzuPort::Register(int eventBit, ZuzuCallback callback, void* context) {
    const int slot = SlotOf(eventBit);
    if (slot < 0)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_registrations[slot] = Registration{callback, context};
    m_registered.notify_all();
}

void ZuzuPort::AwaitRegistrations() {
    std::unique_lock<std::mutex> guard(m_lock);
    // The thread starts before the caller has a handle to register with. It goes on as soon as the
    // four reported events have callbacks, or after a second without them; Fire skips an event
    // that has none.
    m_registered.wait_until(guard, win::Clock::Deadline(kRegistrationWaitMs), [this] {
        for (int bit : kReportedEvents)
            if (m_registrations[SlotOf(bit)].callback == nullptr)
                return false;
        return true;
    });
}

std::string ZuzuPort::ErrorText() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_errorText;
}

void ZuzuPort::Fail(const std::string& text) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_errorText = text;
    }
    Fire(ZUZU_EVENT_FAILURE);
}

// Returns whether the thread still has the line; after false the session must not touch m_line.
// The registration is copied so that the callback runs without m_lock and may itself register or
// ask for the error text. Event thread only, as m_threadHoldsLine is changed without a lock.
bool ZuzuPort::Fire(int eventBit) {
    Registration registration;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        registration = m_registrations[SlotOf(eventBit)];
    }
    if (m_threadHoldsLine)
        ReleaseLine();
    if (registration.callback != nullptr && !m_stop)
        registration.callback(0, registration.context);
    m_threadHoldsLine = AcquireLine();
    return m_threadHoldsLine;
}

void ZuzuPort::Run() {
    if (m_threadHoldsLine)
        RunSession();
    if (m_threadHoldsLine)
        ReleaseLine();
    m_threadHoldsLine = false;
    m_finished = true;
}

void ZuzuPort::RunSession() {
    AwaitRegistrations();
    if (!BringUp() || m_stop)
        return;
    // Done before the CONNECTED callback, so that a read from within it already finds these bytes.
    KeepDataAfterConnect();
    if (!Fire(ZUZU_EVENT_CONNECTED))
        return;
    // Data that came in the same read as the modem's CONNECT is there to be read at once.
    if (HasDataAhead() && !Fire(ZUZU_EVENT_CANREAD))
        return;
    WatchData();
    if (m_stop || !m_threadHoldsLine)
        return;
    if (m_description.kind != PortDescription::Kind::Direct)
        HangUpModem();
    Fire(ZUZU_EVENT_DISCONNECTED);
}

bool ZuzuPort::BringUp() {
    switch (m_description.kind) {
    case PortDescription::Kind::Direct:
        return true;
    case PortDescription::Kind::DialOut:
        return DialOut();
    case PortDescription::Kind::WaitForCalls:
        return AnswerCall();
    }
    return false;
}

bool ZuzuPort::ResetModem() {
    // "ERROR" or three seconds of silence leads to the next attempt, so a silent modem is reported
    // after about nine seconds.
    for (int attempt = 0; attempt < kResetAttempts && !Ending(); ++attempt)
        if (Command(attempt == 0 ? "ATZ\r" : "AT\r", kOkWords, kCommandWaitMs) == "OK")
            return true;
    if (!Ending())
        Fail("modem does not answer");
    return false;
}

bool ZuzuPort::DialOut() {
    if (!ResetModem())
        return false;
    if (!m_description.init.empty() && Command(m_description.init + "\r", kOkWords, kCommandWaitMs) != "OK") {
        if (!Ending())
            Fail("modem refused the initialisation string");
        return false;
    }
    // Behind a private branch exchange the modem dials without waiting for a dial tone.
    const std::string dial = (m_description.pbx ? "ATX3DT" : "ATDT") + m_description.number + "\r";
    const DWORD wait = m_description.connectTimeoutMs > 0 ? m_description.connectTimeoutMs : kDefaultConnectMs;
    const std::string answer = Command(dial, kDialWords, wait);
    if (answer == "CONNECT")
        return true;
    if (!Ending())
        Fail(answer.empty() ? "no connection within the connect time-out" : "dial failed: " + answer);
    return false;
}

bool ZuzuPort::AnswerCall() {
    if (!ResetModem())
        return false;
    if (Await(kRingWords, INFINITE).empty())
        return false;
    const std::string answer = Command("ATA\r", kDialWords, kAnswerConnectMs);
    if (answer == "CONNECT")
        return true;
    if (!Ending())
        Fail(answer.empty() ? "incoming call not connected" : "incoming call failed: " + answer);
    return false;
}

std::string ZuzuPort::Command(const std::string& text, const char* const* words, DWORD timeoutMs) {
    // Clears old input on the line and in m_unread, so that a late answer to an earlier command is
    // not taken for this one's.
    PurgeComm(m_line, PURGE_RXCLEAR);
    m_unread.clear();
    DWORD put = 0;
    if (!WriteFile(m_line, text.data(), static_cast<DWORD>(text.size()), &put, nullptr))
        return {};
    return Await(words, timeoutMs);
}

std::string ZuzuPort::Await(const char* const* words, DWORD timeoutMs) {
    std::string received = std::move(m_unread);
    m_unread.clear();
    const DWORD start = GetTickCount();
    for (;;) {
        if (const std::string word = TakeWord(received, words); !word.empty())
            return word;
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100
        // is 512 ms. The word is looked for first, so an answer already received wins over a
        // time-out.
        if (Ending() || (timeoutMs != INFINITE && GetTickCount() - start >= timeoutMs))
            break;
        char chunk[256];
        DWORD got = 0;
        if (!ReadFile(m_line, chunk, sizeof chunk, &got, nullptr))
            return {};
        received.append(chunk, got);
        if (got == 0)
            Sleep(kPollMs);
    }
    m_unread = std::move(received);
    return {};
}

// The modem's answers arrive in whatever pieces the line gives: "OK" and a "RING" right after it
// may come in one read, so what follows the word found stays for the next wait.
std::string ZuzuPort::TakeWord(const std::string& received, const char* const* words) {
    std::size_t first = std::string::npos;
    const char* found = nullptr;
    for (const char* const* word = words; *word != nullptr; ++word) {
        const std::size_t at = received.find(*word);
        // The earliest word in the text wins, not the first in the list: "\r\nERROR\r\nOK\r\n"
        // gives ERROR, at 2 against 9. A missing word gives npos, which is never less than
        // `first`.
        if (at < first) {
            first = at;
            found = *word;
        }
    }
    if (found == nullptr)
        return {};
    m_unread = received.substr(first + std::strlen(found));
    return found;
}

// The device's first bytes may follow the CONNECT line in the same read: they are data, not an
// answer of the modem.
void ZuzuPort::KeepDataAfterConnect() {
    // After "CONNECT 9600\r\nabc" m_unread holds " 9600\r\nabc", and "abc" is kept as data.
    const std::size_t lineEnd = m_unread.find('\n');
    std::lock_guard<std::mutex> guard(m_lock);
    m_dataAhead = lineEnd == std::string::npos ? std::string() : m_unread.substr(lineEnd + 1);
    m_unread.clear();
}

bool ZuzuPort::HasDataAhead() {
    std::lock_guard<std::mutex> guard(m_lock);
    return !m_dataAhead.empty();
}

int ZuzuPort::TakeDataAhead(char* buffer, int capacity) {
    std::lock_guard<std::mutex> guard(m_lock);
    const std::size_t count = std::min(m_dataAhead.size(), static_cast<std::size_t>(capacity));
    std::memcpy(buffer, m_dataAhead.data(), count);
    m_dataAhead.erase(0, count);
    return static_cast<int>(count);
}

// Waits in short steps, so that a stop or hang-up request never waits for the line.
void ZuzuPort::WatchData() {
    SetCommMask(m_line, kDataMask);
    HANDLE ready = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    while (!Ending()) {
        DWORD events = 0;
        OVERLAPPED overlapped{};
        overlapped.hEvent = ready;
        if (!WaitCommEvent(m_line, &events, &overlapped) && GetLastError() != ERROR_IO_PENDING)
            break;
        while (WaitForSingleObject(ready, kWatchStepMs) == WAIT_TIMEOUT && !Ending()) {
        }
        DWORD ignored = 0;
        if (Ending() || !GetOverlappedResult(m_line, &overlapped, &ignored, FALSE)) {
            CancelIo(m_line);
            break;
        }
        if ((events & EV_RXCHAR) != 0 && !Fire(ZUZU_EVENT_CANREAD))
            break;
        DWORD status = 0;
        // A carrier event comes for both directions of change, so the present state decides. A
        // direct line is not ended by its carrier.
        const bool carrierLost = (events & EV_RLSD) != 0 && m_description.kind != PortDescription::Kind::Direct &&
                                 GetCommModemStatus(m_line, &status) && (status & MS_RLSD_ON) == 0;
        if (carrierLost)
            break;
    }
    CloseHandle(ready);
}

void ZuzuPort::HangUpModem() {
    // The modem takes "+++" as its escape only with silence before and after it; without the
    // pauses it would pass as data and ATH would not be obeyed.
    Sleep(kGuardMs);
    DWORD put = 0;
    WriteFile(m_line, "+++", 3, &put, nullptr);
    Sleep(kGuardMs);
    m_hangUp = false; // the hang-up's own commands must not end early
    Command("ATH\r", kOkWords, kCommandWaitMs);
}

} // namespace zuzu
