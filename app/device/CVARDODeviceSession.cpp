#include "app/device/CVARDODeviceSession.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"

#include <utility>

namespace {

// An exchange that ends within this time leaves the windows untouched, as a direct call would.
constexpr DWORD kGlanceMs = 20;

} // namespace

CVARDODeviceSession::Request::~Request() {
    if (done != nullptr)
        CloseHandle(done);
}

CVARDODeviceSession::Operation::Operation(CVARDODeviceSession& session, const CString& text, bool cancellable)
    : m_session(session) {
    m_session.Enter(text, cancellable);
}

CVARDODeviceSession::Operation::~Operation() {
    m_session.Leave();
}

CVARDODeviceSession::CVARDODeviceSession() {
    InitializeCriticalSection(&m_lock);
    m_work = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_thread = CreateThread(nullptr, 0, &CVARDODeviceSession::Routine, this, 0, &m_threadId);
    if (m_thread == nullptr)
        vardo::LogFailure("CVARDODeviceSession::CVARDODeviceSession - Failed to start the session thread");
}

// The exchanges still queued run first, so that a last release or disconnect reaches the server.
CVARDODeviceSession::~CVARDODeviceSession() {
    m_stopping = true;
    SetEvent(m_work);
    if (m_thread != nullptr) {
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
    }
    CloseHandle(m_work);
    DeleteCriticalSection(&m_lock);
}

DWORD CVARDODeviceSession::Routine(LPVOID parameter) {
    static_cast<CVARDODeviceSession*>(parameter)->Serve();
    return 0;
}

void CVARDODeviceSession::Serve() {
    for (;;) {
        std::shared_ptr<Request> request;
        EnterCriticalSection(&m_lock);
        if (!m_queue.empty()) {
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
        LeaveCriticalSection(&m_lock);
        if (!request) {
            if (m_stopping)
                return;
            WaitForSingleObject(m_work, INFINITE);
            continue;
        }
        EnterCriticalSection(&m_lock);
        const CComPtr<IUnknown> root = m_stopRoot;
        LeaveCriticalSection(&m_lock);
        request->result = request->abandoned ? kAbandoned : CVARDOConnectStop::Watched(request->stop, root, [&request] {
            return vardo::Guarded("CVARDODeviceSession::Serve", E_UNEXPECTED, request->exchange);
        });
        // What the exchange held goes here, on this thread, even when its caller gave it up.
        request->exchange = nullptr;
        --m_pending;
        SetEvent(request->done);
        // Under the lock, so that a waiter that is taken away is not woken on its way out.
        EnterCriticalSection(&m_lock);
        if (Waiter* waiter = m_pWaiter.load())
            waiter->WakeUp();
        LeaveCriticalSection(&m_lock);
    }
}

std::shared_ptr<CVARDODeviceSession::Request> CVARDODeviceSession::Queue(Exchange exchange) {
    auto request = std::make_shared<Request>();
    request->exchange = std::move(exchange);
    request->done = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    request->stop = m_stop;
    ++m_pending;
    EnterCriticalSection(&m_lock);
    // An exchange outside any operation (a keep-alive) is the last thing done with the unit.
    if (m_operationDepth == 0)
        m_lastStep.Empty();
    m_queue.push_back(request);
    LeaveCriticalSection(&m_lock);
    SetEvent(m_work);
    return request;
}

// Only an abandonable exchange, and only after a cancel, is left before it ended: any other one
// still uses what its caller lent it (references to the caller's locals among them), so the wait
// goes on however the waiter came back (its window could not open, a nested wait ended its loop).
HRESULT CVARDODeviceSession::Await(const std::shared_ptr<Request>& request, bool abandonable) {
    const auto done = [&request] { return WaitForSingleObject(request->done, 0) == WAIT_OBJECT_0; };
    // The glance counts from the last time the windows were served, not from this exchange: an
    // operation of many short exchanges would otherwise never let them repaint.
    const ULONGLONG now = GetTickCount64();
    if (m_operationDepth == 0)
        m_lastPumpTick = now;
    const ULONGLONG since = now - m_lastPumpTick;
    const DWORD glance = since >= kGlanceMs ? 0 : static_cast<DWORD>(kGlanceMs - since);
    if (WaitForSingleObject(request->done, glance) != WAIT_OBJECT_0) {
        Waiter* waiter = m_pWaiter.load();
        while (!done() && !(abandonable && m_cancelled)) {
            if (waiter == nullptr) {
                WaitForSingleObject(request->done, INFINITE);
                break;
            }
            m_waiterUp = m_operationDepth > 0;
            waiter->Wait(*this, *request, abandonable);
            if (!done() && !(abandonable && m_cancelled))
                WaitForSingleObject(request->done, kGlanceMs); // a waiter that cannot wait does not spin
        }
        if (m_operationDepth == 0 && waiter != nullptr)
            waiter->OperationEnded();
        m_lastPumpTick = GetTickCount64();
    }
    if (!done()) {
        request->abandoned = true;
        return kAbandoned;
    }
    return request->result;
}

HRESULT CVARDODeviceSession::Run(Exchange exchange) {
    if (OnSessionThread() || m_thread == nullptr)
        return exchange();
    return Await(Queue(std::move(exchange)), false);
}

HRESULT CVARDODeviceSession::RunAbandonable(Exchange exchange) {
    if (OnSessionThread() || m_thread == nullptr)
        return exchange();
    if (m_cancelled)
        return kAbandoned;
    return Await(Queue(std::move(exchange)), true);
}

void CVARDODeviceSession::Post(Exchange exchange) {
    if (m_thread == nullptr) {
        exchange();
        return;
    }
    Queue(std::move(exchange));
}

void CVARDODeviceSession::SetWaiter(Waiter* waiter) {
    EnterCriticalSection(&m_lock);
    m_pWaiter = waiter;
    LeaveCriticalSection(&m_lock);
}

void CVARDODeviceSession::SetStopWatch(IUnknown* root) {
    EnterCriticalSection(&m_lock);
    m_stopRoot = root;
    LeaveCriticalSection(&m_lock);
}

void CVARDODeviceSession::SetStep(const CString& text) {
    EnterCriticalSection(&m_lock);
    m_step = text;
    if (!text.IsEmpty())
        m_lastStep = text;
    LeaveCriticalSection(&m_lock);
}

// An exchange of no operation that takes long still says what the program is waiting for.
CString CVARDODeviceSession::GetStep() const {
    EnterCriticalSection(&m_lock);
    CString text = m_step;
    LeaveCriticalSection(&m_lock);
    return text.IsEmpty() ? vardo::LoadText(kTextWaitingForDevice) : text;
}

CString CVARDODeviceSession::GetLastOperation() const {
    EnterCriticalSection(&m_lock);
    CString text = m_lastStep;
    LeaveCriticalSection(&m_lock);
    return text;
}

void CVARDODeviceSession::Cancel() {
    if (!m_cancellable)
        return;
    m_cancelled = true;
    if (m_stop)
        m_stop->Stop();
}

bool CVARDODeviceSession::OnSessionThread() const {
    return GetCurrentThreadId() == m_threadId;
}

void CVARDODeviceSession::Enter(const CString& text, bool cancellable) {
    if (m_operationDepth++ > 0)
        return;
    m_lastPumpTick = GetTickCount64();
    // A new operation is what the user does now: the step of one that ended before never names it.
    EnterCriticalSection(&m_lock);
    m_lastStep.Empty();
    LeaveCriticalSection(&m_lock);
    SetStep(text);
    m_cancelled = false;
    m_cancellable = cancellable;
    m_stop = cancellable ? CVARDOConnectStop::Create() : CComPtr<CVARDOConnectStop>();
}

void CVARDODeviceSession::ServeWindowsIfDue() {
    Waiter* waiter = m_pWaiter.load();
    if (waiter == nullptr || m_operationDepth == 0 || !m_waiterUp || GetTickCount64() - m_lastPumpTick < kGlanceMs)
        return;
    waiter->Serve(*this);
    m_lastPumpTick = GetTickCount64();
}

void CVARDODeviceSession::Leave() {
    if (--m_operationDepth > 0)
        return;
    m_waiterUp = false;
    m_cancellable = false;
    m_cancelled = false;
    m_stop.Release();
    SetStep(CString());
    if (Waiter* waiter = m_pWaiter.load())
        waiter->OperationEnded();
}
