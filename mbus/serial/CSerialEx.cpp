#include "mbus/serial/CSerialEx.h"

#include "zukcommon/Log.h"
#include "zukcommon/CMonitor.h"

using zuk::CMonitor;
using zuk::LogLine;

namespace {

constexpr DWORD kListenerEventPauseMs = 10;
constexpr DWORD kStopStepMs = 20;

} // namespace

CSerialEx::CSerialEx() = default;

CSerialEx::~CSerialEx() {
    if (m_hThread != nullptr)
        LogLine(CMonitor::Warning, "CSerialEx::~CSerialEx - Serial port not closed");
    CloseListenerAndPort();
}

void CSerialEx::CloseListenerAndPort() {
    if (m_hThread != nullptr || m_hevtOverlappedWorkerThread != nullptr || IsOpen())
        CSerialEx::Close();
}

LONG CSerialEx::Open(LPCTSTR port, DWORD inQueue, DWORD outQueue, bool startListener) {
    m_fStopping = false;
    if (CSerial::Open(port, inQueue, outQueue, true) != ERROR_SUCCESS)
        return m_lLastError;
    m_hevtOverlappedWorkerThread = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    if (m_hevtOverlappedWorkerThread == nullptr) {
        m_lLastError = static_cast<LONG>(::GetLastError());
        LogLine(CMonitor::Warning, "CSerialEx::Open - Unable to create event");
        const LONG error = m_lLastError;
        CSerial::Close();
        m_lLastError = error;
        return m_lLastError;
    }
    if (startListener) {
        if (const LONG result = StartListener(); result != ERROR_SUCCESS)
            return result;
    }
    return m_lLastError;
}

LONG CSerialEx::StartListener() {
    if (m_hThread != nullptr) {
        m_lLastError = ERROR_SUCCESS;
        return 0;
    }
    if (m_fStopping) {
        LogLine(CMonitor::Error, "CSerialEx::StartListener - COM watcher thread already started");
        return 0;
    }
    m_fStopping = false;
    m_hThread = CreateThread(nullptr, 0, ThreadStart, this, 0, &m_dwThreadId);
    if (m_hThread == nullptr) {
        m_lLastError = static_cast<LONG>(::GetLastError());
        LogLine(CMonitor::Warning, "CSerialEx::StartListener - Unable to start COM watcher thread");
        return m_lLastError;
    }
    return 0;
}

// The listener is always waited for: it may still be inside OnEvent, and the object must not
// go while it runs. The mask is set again at each step, as the listener may only just be
// starting its next wait; the time-out only decides when the wait is reported as slow.
LONG CSerialEx::StopListener(DWORD timeout) {
    if (m_hThread == nullptr)
        return 0;
    m_fStopping = true;
    const DWORD start = GetTickCount();
    bool reported = false;
    while (GetCurrentThreadId() != m_dwThreadId) {
        DWORD mask = 0;
        if (IsOpen() && GetCommMask(m_hFile, &mask))
            SetCommMask(m_hFile, mask);
        if (WaitForSingleObject(m_hThread, kStopStepMs) != WAIT_TIMEOUT)
            break;
        if (!reported && timeout != INFINITE && GetTickCount() - start >= timeout) {
            LogLine(CMonitor::Warning, "CSerialEx::StopListener - COM watcher thread is slow to stop, waiting");
            reported = true;
        }
    }
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_dwThreadId = 0;
    return 0;
}

LONG CSerialEx::Close() {
    StopListener(kStopTimeoutMs);
    if (m_hevtOverlappedWorkerThread != nullptr) {
        SetEvent(m_hevtOverlappedWorkerThread);
        Sleep(kListenerEventPauseMs);
        CloseHandle(m_hevtOverlappedWorkerThread);
        m_hevtOverlappedWorkerThread = nullptr;
    }
    return CSerial::Close();
}

void CSerialEx::OnEvent(DWORD, DWORD) {}

DWORD CSerialEx::ThreadStart(LPVOID object) {
    return static_cast<CSerialEx*>(object)->ThreadProc();
}

DWORD CSerialEx::ThreadProc() {
    LogLine(CMonitor::Info, "CSerialEx::ThreadProc - starts");
    while (!m_fStopping) {
        ResetEvent(m_hevtOverlappedWorkerThread);
        OVERLAPPED overlapped{};
        overlapped.hEvent = m_hevtOverlappedWorkerThread;
        m_lLastError = WaitEvent(&overlapped);
        if (m_lLastError != ERROR_SUCCESS) {
            LogLine(CMonitor::Info, "CSerialEx::ThreadProc - stopped");
            break;
        }
        if (WaitForSingleObject(m_hevtOverlappedWorkerThread, INFINITE) != WAIT_OBJECT_0) {
            m_lLastError = static_cast<LONG>(::GetLastError());
            break;
        }
        if (m_fStopping)
            break;
        const DWORD events = TakeEventType();
        DWORD errors = 0;
        if (m_hFile == nullptr) {
            m_fStopping = true;
        } else if (!ClearCommError(m_hFile, &errors, nullptr)) {
            m_lLastError = static_cast<LONG>(::GetLastError());
            ReportSystemError("CSerialEx::ThreadProc - Unable to obtain COM status");
        }
        if (events != 0)
            OnEvent(events, errors);
    }
    OnEvent(EEventStopped, 0);
    LogLine(CMonitor::Info, "CSerialEx::ThreadProc - stopped");
    if (m_lLastError != ERROR_SUCCESS)
        zuk::CMonitor::getMonitor()->CriticalFromSystem("CSerialEx::ThreadProc - exit code: ", 0,
                                                        static_cast<unsigned long>(m_lLastError));
    return static_cast<DWORD>(m_lLastError);
}
