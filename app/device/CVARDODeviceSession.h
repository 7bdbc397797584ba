// The one device session of the program: every exchange with the current unit runs on the
// session's own thread, one at a time, so that the server objects of a connection are used from
// that thread only and a slow or silent unit never holds up the windows. The UI thread hands an
// exchange over and waits for its result; the waiter that the windowed part installs keeps the
// windows alive meanwhile and shows the progress with a way out. An operation (a connect, a
// read-out, a transfer) groups its exchanges under one step text and one cancel.
#pragma once

#include "afx/CString.h"
#include "app/device/CVARDOConnectStop.h"
#include "com/CComPtr.h"
#include "win/Synch.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class CVARDODeviceSession {
public:
    using Exchange = std::function<HRESULT()>;
    // What a cancelled exchange that was given up gives its caller; never a reply of the unit.
    static constexpr HRESULT kAbandoned = E_ABORT;
    // "Das Programm wartet auf die Antwort des Geräts ...": the step of an exchange that no
    // operation named.
    static constexpr UINT kTextWaitingForDevice = 37346;

    // One exchange handed to the session thread; shared with the caller, which may give it up.
    struct Request {
        Exchange exchange;
        HRESULT result = E_FAIL;
        HANDLE done = nullptr;
        // Given up by its caller before it began: it does not reach the unit.
        std::atomic<bool> abandoned{false};
        // The stop of the cancellable operation it belongs to, watched by the link while it runs.
        CComPtr<CVARDOConnectStop> stop;
        ~Request();
    };

    // How the UI thread waits for an exchange that does not end at a glance.
    class Waiter {
    public:
        virtual ~Waiter() = default;
        // Returns once `request` is done, or at once after a cancel when `abandonable`.
        virtual void Wait(CVARDODeviceSession& session, const Request& request, bool abandonable) = 0;
        // The session's last operation ended: whatever the waiter showed for it goes.
        virtual void OperationEnded() = 0;
        // Called on the session thread after each exchange, so that a waiting loop wakes up.
        virtual void WakeUp() = 0;
        // Between two exchanges of the session's operation: lets the windows be served once, a
        // cancel of the user's counting as it does while the waiter waits.
        virtual void Serve(CVARDODeviceSession& /*session*/) {}
    };

    // The exchanges of one operation, opened and closed on the UI thread. Operations nest: the
    // outer one's text, cancel and waiter window stand for all.
    class Operation {
    public:
        Operation(CVARDODeviceSession& session, const CString& text, bool cancellable);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        CVARDODeviceSession& m_session;
    };

    CVARDODeviceSession();
    ~CVARDODeviceSession();
    CVARDODeviceSession(const CVARDODeviceSession&) = delete;
    CVARDODeviceSession& operator=(const CVARDODeviceSession&) = delete;

    // Not owned; null: the caller's thread waits without pumping.
    void SetWaiter(Waiter* waiter);
    // The server whose link waits watch a cancellable operation's stop; null: none.
    void SetStopWatch(IUnknown* root);

    // Runs `exchange` on the session thread and gives its result. Called on the session thread
    // itself, it runs in place.
    HRESULT Run(Exchange exchange);
    // The same for an exchange that owns everything it touches: after a cancel the caller gets
    // kAbandoned at once, and the exchange ends on the session thread by itself.
    HRESULT RunAbandonable(Exchange exchange);
    // Hands `exchange` over without waiting for it (a release at the end of an object's life).
    void Post(Exchange exchange);

    // The current operation's step, as the progress shows it.
    void SetStep(const CString& text);
    CString GetStep() const;
    // The step of the operation under way or, after it, of the last one, unless an exchange of
    // no operation ran since: what the user was doing when a link was lost. An operation that
    // begins forgets the step of the one before.
    CString GetLastOperation() const;
    // Whether the current operation allows a stop, and whether the user asked for one. A cancel
    // also ends the link's wait of the exchange under way soon after, and makes the operation's
    // later exchanges end unanswered at once, the link kept up.
    bool IsCancellable() const { return m_cancellable; }
    void Cancel();
    bool IsCancelled() const { return m_cancelled; }
    // An operation is open or an exchange is under way: a timer that would talk to the unit
    // waits for its next turn.
    bool IsBusy() const { return m_operationDepth > 0 || m_pending > 0; }
    // Long work of the UI thread between an operation's exchanges calls this between its pieces:
    // the waiter serves the windows once when it is up (the user's window takes no input) and a
    // glance has passed since they were last served.
    void ServeWindowsIfDue();
    bool OnSessionThread() const;

private:
    static DWORD Routine(LPVOID parameter);
    void Serve();
    std::shared_ptr<Request> Queue(Exchange exchange);
    HRESULT Await(const std::shared_ptr<Request>& request, bool abandonable);
    void Enter(const CString& text, bool cancellable);
    void Leave();

    mutable CRITICAL_SECTION m_lock;
    std::deque<std::shared_ptr<Request>> m_queue; // guarded by m_lock
    CString m_step;                               // guarded by m_lock
    CString m_lastStep;                           // guarded by m_lock
    CComPtr<IUnknown> m_stopRoot;                 // guarded by m_lock
    // The stop of the open cancellable operation; UI thread only.
    CComPtr<CVARDOConnectStop> m_stop;
    HANDLE m_work = nullptr;
    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_cancellable{false};
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_pending{0};
    int m_operationDepth = 0; // UI thread only
    // When the waiter last served the windows during the current operation; UI thread only.
    ULONGLONG m_lastPumpTick = 0;
    // The waiter was called during the current operation; UI thread only.
    bool m_waiterUp = false;
    std::atomic<Waiter*> m_pWaiter{nullptr};
};
