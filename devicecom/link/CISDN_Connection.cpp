#include "devicecom/link/CISDN_Connection.h"

#include "afx/COleDateTime.h"
#include "com/ComApi.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CLinkStop.h"
#include "zukcommon/CNYXSingleLock.h"

namespace QXL_VARDO {

namespace {

constexpr DWORD kConnectTimeoutMs = 15000;
constexpr DWORD kHangUpPauseMs = 500;
constexpr DWORD kDisconnectTimeoutMs = 5000;
constexpr DWORD kStopListenTimeoutMs = 1000;
constexpr DWORD kRoutePauseMs = 50;
constexpr DWORD kReplyPauseMs = 30;
constexpr DWORD kStillArrivingWaitMs = 10000;
// One B channel: 64 kbit/s.
constexpr long kChannelBytesPerSecond = 8000;
constexpr const char* kIsdnLink = "CISDN_Connection";
constexpr double kRecentBytesDays = 5.0 / 86400.0; // 5 seconds as an OLE DATE span

} // namespace

CISDN_Connection::CISDN_Connection() : m_hStopEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)) {}

CISDN_Connection::~CISDN_Connection() {
    // The listen thread and the CAPI worker both call into this object: both end before any
    // part of it goes.
    if (m_hListenThread != nullptr)
        StopListenThread();
    CloseCapi();
    CloseHandle(m_hStopEvent);
}

bool CISDN_Connection::Connect() {
    // Without a number there is nothing to dial; saying "connected" would send every request
    // into a link that is not there.
    if (m_strNumber.IsEmpty()) {
        LogLine(CMonitor::Notice, "CISDN_Connection::Connect - empty phone number");
        m_strLastError = "empty phone number";
        return false;
    }
    if (!Initialize()) {
        m_strLastError = getLastCapiError();
        return false;
    }
    // A link error left from an earlier call must not end this call's wait.
    ResetEvent(m_hLinkError);
    if (!Dial(-1, "X.75", m_strNumber))
        return false;
    ResetEvent(m_hDisconnected);
    const HANDLE events[] = {m_hConnected, m_hDisconnected, m_hLinkError};
    CLinkStop::WaitForAny(3, events, kConnectTimeoutMs);
    return m_bConnected;
}

bool CISDN_Connection::Disconnect() {
    return Guarded("CISDN_Connection::Disconnect - exception", false, [this] {
        Hangup();
        Sleep(kHangUpPauseMs);
        const HANDLE events[] = {m_hDisconnected, m_hFrameError};
        if (WaitForMultipleObjects(2, events, FALSE, kDisconnectTimeoutMs) == WAIT_OBJECT_0) {
            Sleep(kHangUpPauseMs);
            CloseCapi();
        }
        return true;
    });
}

bool CISDN_Connection::HangUp() {
    return Guarded("CISDN_Connection::HangUp - exception", false, [this] { return Hangup(); });
}

bool CISDN_Connection::Listen() {
    return Guarded("CISDN_Connection::Listen - exception", false, [this] {
        if (m_bListening) {
            CZukCAPI20::Listen(0, m_strProtocol, m_strNumber);
            LogLine(CMonitor::Notice, "CISDN_Connection::Listen - already listening");
            return true;
        }
        if (Initialize()) {
            if (m_strProtocol.IsEmpty())
                m_strProtocol = "X.75";
            // Emptied before a call can come: what arrives from then on waits for the listen
            // thread, however late that thread first runs.
            ResetReceiveState();
            m_bListening = CZukCAPI20::Listen(0, m_strProtocol, m_strNumber);
        }
        if (m_bListening) {
            // A link that stopped listening may listen again.
            ResetEvent(m_hStopEvent);
            m_hListenThread = CreateThread(nullptr, 0, &CISDN_Connection::ListenThreadEntry, this, 0, nullptr);
        }
        return m_bListening.load();
    });
}

bool CISDN_Connection::StopListenThread() {
    SetEvent(m_hStopEvent);
    const bool stopped = WaitForSingleObject(m_hListenThread, kStopListenTimeoutMs) == WAIT_OBJECT_0;
    CloseHandle(m_hListenThread);
    m_hListenThread = nullptr;
    return stopped;
}

bool CISDN_Connection::StopListen() {
    return Guarded("CISDN_Connection::StopListen - exception", false, [this] {
        Hangup();
        Sleep(kHangUpPauseMs);
        if (!m_bListening) {
            LogLine(CMonitor::Warning, "CISDN_Connection::StopListen - not listening");
            return false;
        }
        if (m_hListenThread != nullptr && !StopListenThread())
            LogLine(CMonitor::Notice, "CISDN_Connection::StopListen - worker thread does not respond");
        else
            LogLine(CMonitor::Info, "CISDN_Connection::StopListen - worker thread stopped");
        Sleep(kHangUpPauseMs);
        CloseCapi();
        m_bListening = false;
        return true;
    });
}

bool CISDN_Connection::TakeReply(zuk::DString& payload, SHORT& code) {
    zuk::CNYXSingleLock lock(&m_csReceive, __FILE__, __LINE__, true);
    if (!m_messageInfo)
        return false;
    code = static_cast<SHORT>(m_messageInfo->code);
    const long header = m_messageInfo->headerLength;
    if (m_receiveBuffer.laenge() < header + static_cast<long>(m_messageInfo->payloadLength))
        return false;
    payload.addstr(m_receiveBuffer.getstr() + header, m_receiveBuffer.laenge() - header);
    return true;
}

bool CISDN_Connection::BytesArrivedRecently() {
    zuk::CNYXSingleLock lock(&m_csReceive, __FILE__, __LINE__, true);
    return m_lastReceiveTime != 0.0 &&
           static_cast<double>(COleDateTime::GetCurrentTime()) - m_lastReceiveTime < kRecentBytesDays;
}

long long CISDN_Connection::LongestExchangeMs(int timeoutSeconds, long longestReply) const {
    return kRoutePauseMs + kReplyPauseMs +
           ReplyLimitMs(timeoutSeconds, kStillArrivingWaitMs, kChannelBytesPerSecond, longestReply);
}

int CISDN_Connection::SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine,
                             int timeout) {
    if (!m_bConnected) {
        ResetReceiveState();
        return 0;
    }
    if (CLinkStop::Requested() || !AwaitStaleReply(kIsdnLink))
        return Stopped(kIsdnLink, payload);
    ResetReceiveState();
    if (routeLine != 0)
        CLinkStop::Pause(kRoutePauseMs);
    if (CLinkStop::Requested())
        return Stopped(kIsdnLink, payload);
    GetProtocolFrame()->BuildFrame(payload, static_cast<WORD>(code), address, ownAddress);
    // A send that reports failure may still have reached the device (its confirmation was late),
    // so the reply is awaited all the same.
    WriteData(reinterpret_cast<const BYTE*>(payload.getstr()), payload.laenge());
    payload.leere();
    if (timeout <= 0)
        return 1;
    CLinkStop::Pause(kReplyPauseMs);
    const HANDLE events[] = {m_hFrameComplete, m_hFrameError, m_hLinkError};
    const DWORD result = AwaitReply(events, 3, timeout, kStillArrivingWaitMs, kChannelBytesPerSecond,
                                    [this] { return BytesArrivedRecently(); });
    if (result == WAIT_OBJECT_0) {
        if (!TakeReply(payload, code))
            LogLine(CMonitor::Warning, "CISDN_Connection::SndRcv - invalid data size");
        return 1;
    }
    // What came so far is the start of the reply the next request waits out: it stays.
    if (CLinkStop::Requested())
        return Stopped(kIsdnLink, payload);
    LogLine(CMonitor::Notice, "CISDN_Connection::SndRcv - timeout");
    code = 0;
    return 0;
}

DWORD CISDN_Connection::ListenThreadEntry(LPVOID self) {
    CoInitialize(nullptr);
    static_cast<CISDN_Connection*>(self)->ListenThread();
    CoUninitialize();
    return 0;
}

void CISDN_Connection::HandleListenedFrame() {
    zuk::DString payload;
    SHORT code = 0;
    bool whole = false;
    try {
        whole = TakeReply(payload, code);
    } catch (...) {
        LogLine(CMonitor::Error, "CISDN_Connection::WorkerThread - exception extracting data");
        return;
    }
    if (!whole) {
        LogLine(CMonitor::Warning, "CISDN_Connection::WorkerThread - invalid data size");
        return;
    }
    const IncomingMessageCallback callback = m_pIncomingMessage;
    if (callback == nullptr) {
        LogLine(CMonitor::Warning, "CISDN_Connection::WorkerThread - callback function not set");
        return;
    }
    try {
        callback(static_cast<WORD>(code), &payload);
    } catch (...) {
        LogLine(CMonitor::Error, "CISDN_Connection::WorkerThread - exception in callback method");
    }
}

void CISDN_Connection::ListenThread() {
    LogLine(CMonitor::Info, "CISDN_Connection::WorkerThread - listen thread started");
    const HANDLE events[] = {m_hFrameComplete, m_hFrameError, m_hLinkError, m_hStopEvent};
    for (;;) {
        switch (WaitForMultipleObjects(4, events, FALSE, INFINITE)) {
        case WAIT_OBJECT_0:
            HandleListenedFrame();
            break;
        case WAIT_OBJECT_0 + 1:
            LogLine(CMonitor::Error, "CISDN_Connection::WorkerThread - invalid frame received");
            break;
        case WAIT_OBJECT_0 + 2:
            LogLine(CMonitor::Error, "CISDN_Connection::WorkerThread - error on communication layer");
            break;
        case WAIT_OBJECT_0 + 3:
            LogLine(CMonitor::Warning, "CISDN_Connection::WorkerThread - stop event for listen thread");
            return;
        default:
            LogLine(CMonitor::Notice, "CISDN_Connection::WorkerThread - timeout");
            break;
        }
        ResetReceiveState(); // ready for the next frame
    }
}

void CISDN_Connection::OnCapiData(const BYTE* data, int length) {
    if (!m_bConnected)
        return;
    zuk::CNYXSingleLock lock(&m_csReceive, __FILE__, __LINE__, true);
    m_receiveBuffer.addstr(reinterpret_cast<const char*>(data), length);
    CheckFrameData();
    m_lastReceiveTime = COleDateTime::GetCurrentTime();
}

void CISDN_Connection::OnCapiError(const char*) {
    SetEvent(m_hLinkError);
}

void CISDN_Connection::OnCapiDisconnect() {
    m_bConnected = false;
    LogLine(CMonitor::Info, "CISDN_Connection::OnCapiDisconnect");
    ResetEvent(m_hConnected);
    SetEvent(m_hDisconnected);
}

void CISDN_Connection::OnCapiConnect() {
    m_bConnected = true;
    LogLine(CMonitor::Info, "CISDN_Connection::OnCapiConnect");
    SetEvent(m_hConnected);
    ResetEvent(m_hDisconnected);
}

} // namespace QXL_VARDO
