#include "devicecom/link/CVirtualCOMThread.h"

#include "devicecom/base/LinkLog.h"

#include <cstring>
#include <mutex>
#include <set>

namespace QXL_VARDO {

namespace {

constexpr DWORD kCheckMs = 1;
constexpr DWORD kStopWaitMs = 10000;
constexpr DWORD kStopPauseMs = 10;
constexpr DWORD kEndPauseMs = 1000;
constexpr int kLastSendSeconds = 2;
constexpr int kQueueSize = 16;
constexpr UINT kVirtualComMessageLimit = 200;
constexpr int kKeepAliveLength = sizeof(CVirtualCOMThread::kKeepAliveToken) - 1;
constexpr int kStopLength = sizeof(CVirtualCOMThread::kStopToken) - 1;

// The sockets that running bridges use.
std::mutex& ClaimLock() {
    static std::mutex lock;
    return lock;
}

std::set<SOCKET>& Claimed() {
    static std::set<SOCKET> claimed;
    return claimed;
}

} // namespace

CVirtualCOMThread::CVirtualCOMThread()
    : m_hStopped(CreateEvent(nullptr, TRUE, TRUE, nullptr)),
      m_hStopRequest(CreateEvent(nullptr, TRUE, FALSE, nullptr)) {}

CVirtualCOMThread::~CVirtualCOMThread() {
    if (m_hThread != nullptr)
        StopCOMThread();
    CloseHandle(m_hStopped);
    CloseHandle(m_hStopRequest);
    if (m_nStatus == 0)
        m_serial.Close();
}

bool CVirtualCOMThread::IsBridged(const CBlockingSocket& socket) {
    std::lock_guard<std::mutex> guard(ClaimLock());
    return socket.HasHandle() && Claimed().count(socket.GetHandle()) != 0;
}

void CVirtualCOMThread::Claim(bool claimed) {
    std::lock_guard<std::mutex> guard(ClaimLock());
    if (claimed)
        Claimed().insert(m_pSocket->GetHandle());
    else
        Claimed().erase(m_pSocket->GetHandle());
}

bool CVirtualCOMThread::StartCOMThread() {
    if (m_pSocket == nullptr) {
        LogLine(CMonitor::Error, "CVirtualCOMThread::StartCOMThread - invalid socket");
        return false;
    }
    m_nStatus = m_serial.Open(m_strPortName, kQueueSize, kQueueSize, true);
    if (m_nStatus != 0) {
        LogLine(CMonitor::Error, "CVirtualCOMThread::StartCOMThread - invalid virtual port");
        m_nStatus = -1;
        return false;
    }
    const BYTE parity = m_nParityMode == 1   ? CSerial::EParEven
                        : m_nParityMode == 2 ? CSerial::EParOdd
                                             : CSerial::EParNone;
    const BYTE stopBits = m_nParityMode == 3 ? CSerial::EStop2 : CSerial::EStop1;
    const LONG setup = m_serial.Setup(static_cast<DWORD>(m_nBaudrate), m_bSevenDataBits != 0 ? 7 : 8, parity, stopBits);
    if (setup != 0) {
        // The port is closed again: nothing else would close it once the status says failure.
        LogLine(CMonitor::Error, "CVirtualCOMThread::StartCOMThread - invalid virtual port parameters");
        m_serial.Close();
        m_nStatus = -1;
        return false;
    }
    ResetEvent(m_hStopRequest);
    ResetEvent(m_hStopped);
    Claim(true);
    m_hThread = CreateThread(nullptr, 0, StartProc, this, 0, &m_dwThreadId);
    if (m_hThread == nullptr) {
        Claim(false);
        m_serial.Close();
        m_nStatus = -1;
        SetEvent(m_hStopped);
        return false;
    }
    return true;
}

bool CVirtualCOMThread::StopCOMThread() {
    if (m_hThread == nullptr)
        return true;
    SetEvent(m_hStopRequest);
    Sleep(kStopPauseMs);
    if (WaitForSingleObject(m_hStopped, kStopWaitMs) == WAIT_TIMEOUT) {
        LogLine(CMonitor::Notice, "CVirtualCOMThread::StopCOMThread - COM thread does not respond - waiting for it");
        WaitForSingleObject(m_hStopped, INFINITE);
    }
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    LogLine(CMonitor::Info, "CVirtualCOMThread::StopCOMThread- stopped");
    m_nStatus = -1;
    return true;
}

int CVirtualCOMThread::VirtualComRunning() const {
    if (m_nStatus != 0)
        return -1;
    const DWORD now = GetTickCount();
    const DWORD last = m_dwLastActivity;
    return now >= last ? static_cast<int>((now - last) / 1000) : 0;
}

DWORD CVirtualCOMThread::StartProc(LPVOID object) {
    if (object == nullptr) {
        LogLine(CMonitor::Error, "CVirtualCOMThread::StartProc - invalid parameter");
        return static_cast<DWORD>(-1);
    }
    return static_cast<DWORD>(static_cast<CVirtualCOMThread*>(object)->COMThread());
}

bool CVirtualCOMThread::SocketToCom(char* buffer, int& pending, int& done, bool& peerStopped) {
    if (pending == 0) {
        pending = m_pSocket->Receive(buffer, kBufferSize, 0);
        done = 0;
        if (pending == kStopLength && std::memcmp(buffer, kStopToken, kStopLength) == 0) {
            peerStopped = true;
            return false;
        }
    }
    if (pending == 0)
        return true;
    m_dwLastActivity = GetTickCount();
    DWORD written = 0;
    if (m_serial.Write(buffer + done, static_cast<std::size_t>(pending - done), &written) != 0) {
        LogLine(CMonitor::Notice, "CVirtualCOMThread::COMThread - can't write to virtual com port.");
        pending = 0;
        return true;
    }
    m_dwKeepAlive = GetTickCount();
    done += static_cast<int>(written);
    if (done >= pending) {
        LogFormat(CMonitor::Info, "VirtCOM A <- B %d Bytes", pending);
        pending = 0;
    }
    return true;
}

bool CVirtualCOMThread::ComToSocket(char* buffer, int& collected, int& sent, bool& ready, DWORD& batchStart) {
    if (ready) {
        sent += m_pSocket->Send(buffer + sent, collected - sent, 0);
        if (sent >= collected) {
            LogFormat(CMonitor::Info, "VirtCOM A -> B %d Bytes", collected);
            collected = 0;
            sent = 0;
            ready = false;
        }
        return true;
    }
    DWORD got = 0;
    if (m_serial.Read(buffer + collected, static_cast<std::size_t>(kBufferSize - collected), &got) != 0) {
        LogLine(CMonitor::Error, "CVirtualCOMThread::COMThread - can't read from virtual com port. Quitting");
        return false;
    }
    const DWORD now = GetTickCount();
    if (got > 0) {
        m_dwLastActivity = now;
        m_dwKeepAlive = now;
        if (collected == 0)
            batchStart = now;
        collected += static_cast<int>(got);
        ready = collected > kBatchLimit;
    } else if (collected > 0 && now - batchStart > static_cast<DWORD>(m_nBatchTimeout)) {
        ready = true;
    }
    return true;
}

int CVirtualCOMThread::COMThread() {
    m_dwLastActivity = GetTickCount();
    m_dwKeepAlive = m_dwLastActivity;
    ResetEvent(m_hStopped);
    char toCom[kBufferSize];
    char toSocket[kBufferSize];
    int pending = 0;
    int done = 0;
    int collected = 0;
    int sent = 0;
    bool ready = false;
    DWORD batchStart = 0;
    bool peerStopped = false;
    while (WaitForSingleObject(m_hStopRequest, kCheckMs) == WAIT_TIMEOUT) {
        try {
            if (GetTickCount() - m_dwKeepAlive > kKeepAliveMs) {
                m_dwKeepAlive = GetTickCount();
                m_pSocket->Send(kKeepAliveToken, kKeepAliveLength, 0);
            }
            if (!SocketToCom(toCom, pending, done, peerStopped))
                break;
            if (WaitForSingleObject(m_hStopRequest, kCheckMs) == WAIT_OBJECT_0)
                break;
            if (!ComToSocket(toSocket, collected, sent, ready, batchStart))
                break;
        } catch (CBlockingSocketException* failure) {
            LogFormat(CMonitor::Error, "CVirtualCOMThread::COMThread - exception -> %s",
                      failure->Message(kVirtualComMessageLimit).GetString());
            failure->Delete();
        } catch (...) {
            LogLine(CMonitor::Error, "CVirtualCOMThread::COMThread - unknown exception");
        }
    }
    if (!peerStopped)
        SendStopToken();
    Sleep(kEndPauseMs);
    if (m_nStatus == 0)
        m_serial.Close();
    m_nStatus = -1;
    Claim(false);
    SetEvent(m_hStopped);
    return -1;
}

void CVirtualCOMThread::SendStopToken() {
    Sleep(kEndPauseMs);
    try {
        m_pSocket->Send(kStopToken, kStopLength, kLastSendSeconds);
    } catch (CBlockingSocketException* failure) {
        LogLine(CMonitor::Error, "CVirtualCOMThread::COMThread - exception on last send");
        failure->Delete();
    } catch (...) {
        LogLine(CMonitor::Error, "CVirtualCOMThread::COMThread - exception on last send");
    }
}

} // namespace QXL_VARDO
