// One open port of the port library: the line, its description, the registered callbacks and
// the event thread that brings the line up (directly or through the AT dialogue), reports
// readable bytes and hangs up.
#pragma once

#include "PortDescription.h"
#include "Zuzu.h"
#include "win/Windows.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zuzu {

class ZuzuPort {
public:
    ZuzuPort(HANDLE line, const PortDescription& description);
    ~ZuzuPort(); // ends the event thread (joined) and closes the line
    ZuzuPort(const ZuzuPort&) = delete;
    ZuzuPort& operator=(const ZuzuPort&) = delete;

    void Start();
    // Stops the thread and closes the line as soon as no call uses it. Called on the event
    // thread itself (from a callback), the thread ends once the callback returns and is joined
    // later; from any other thread, the thread is joined before Shutdown returns.
    void Shutdown();
    bool OnEventThread() const { return std::this_thread::get_id() == m_thread.get_id(); }
    // True once the event thread has run to its end: joining it then never waits.
    bool Finished() const { return m_finished; }

    int Read(char* buffer, int capacity);
    int Write(const char* data, int length);
    void SetOption(int option, int value);
    void Register(int eventBit, ZuzuCallback callback, void* context);
    std::string ErrorText();

private:
    struct Registration {
        ZuzuCallback callback = nullptr;
        void* context = nullptr;
    };
    static constexpr int kEventSlots = 7;
    // The slot of an event bit (0x01 ... 0x40), or -1.
    static int SlotOf(int eventBit);

    // The line stays open while a call uses it: a close from another thread (or from a
    // callback) marks it closing, and whoever uses it last closes it. So no thread ever calls
    // on a closed handle, and the line's own threads are never ended from within a call on it.
    bool AcquireLine();
    void ReleaseLine();
    // Runs `action` with the line held; `failed` when the line is closing.
    template <typename Action> int OnLine(int failed, Action&& action);

    void Run();
    void RunSession();
    // Waits until the owner has registered the events the thread reports, so that none is
    // fired before its callback is in place (the owner registers right after ZuzuOpen).
    void AwaitRegistrations();
    bool BringUp();
    bool DialOut();
    bool AnswerCall();
    bool ResetModem();
    void WatchData();
    void HangUpModem();
    // Sends a command and waits for one of the answer words; the word found, or "" on time-out,
    // stop or hang-up request.
    std::string Command(const std::string& text, const char* const* words, DWORD timeoutMs);
    std::string Await(const char* const* words, DWORD timeoutMs);
    // The earliest of `words` in `received`, keeping what follows it unread; "" when none is there.
    std::string TakeWord(const std::string& received, const char* const* words);
    void KeepDataAfterConnect();
    bool HasDataAhead();
    // Hands out data kept from the modem's answers; the count given (0 when none is kept).
    int TakeDataAhead(char* buffer, int capacity);
    void Fail(const std::string& text);
    // Calls the event's callback with the line let go meanwhile, as the callback may close the
    // port; false when it did, and the event thread must not touch the line again.
    bool Fire(int eventBit);
    bool Ending() const { return m_stop || m_hangUp; }

    const PortDescription m_description;
    std::mutex m_lock; // callbacks, error text, options, data ahead
    std::condition_variable m_registered;
    Registration m_registrations[kEventSlots];
    std::string m_errorText;
    std::string m_dataAhead; // the device's bytes read with the modem's CONNECT, not yet handed out

    std::mutex m_lineLock;
    HANDLE m_line;       // null once closed
    int m_lineUsers = 0; // calls on the line now, the event thread's own share included
    bool m_lineClosing = false;
    bool m_threadHoldsLine = false; // the event thread's share; touched by that thread only
    std::string m_unread;           // the modem's answer bytes after the last word; event thread only

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_hangUp{false};
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};

} // namespace zuzu
