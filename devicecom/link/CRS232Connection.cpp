#include "devicecom/link/CRS232Connection.h"

#include "afx/COleDateTime.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CLinkStop.h"
#include "mbus/serial/CModemText.h"
#include "zukcommon/CNYXSingleLock.h"

namespace QXL_VARDO {

namespace {

constexpr int kOptionHangUp = 8;
constexpr int kOptionQuiet1 = 0x202015;
constexpr int kOptionQuiet2 = 0x202016;
constexpr DWORD kRouteLinePauseMs = 50;
constexpr DWORD kDirectSettleMs = 300;
constexpr DWORD kModemSettleMs = 1800;
constexpr DWORD kModemClosePauseMs = 1500;
constexpr DWORD kModemAfterClosePauseMs = 1900;
constexpr DWORD kDirectHangUpPauseMs = 1000;
constexpr DWORD kAfterDisconnectPauseMs = 100;
constexpr DWORD kRS232HangUpPauseMs = 1400;
constexpr DWORD kStopListenPauseMs = 500;
constexpr DWORD kStopListenWaitMs = 1000;
constexpr DWORD kDisconnectPauseMs = 5;
constexpr DWORD kListenStartPauseMs = 100;
constexpr DWORD kListenStepMs = 1000;
constexpr DWORD kReopenPauseMs = 2000;
constexpr DWORD kTrickleMs = 5000;
constexpr DWORD kTrickleWaitMs = 10000;
// A start bit, eight data bits and a stop bit.
constexpr int kBitsPerByte = 10;
constexpr WORD kNotSentCode = 0xFFFF;
constexpr const char* kRS232Link = "CRS232Connection";

} // namespace

CRS232Connection::CRS232Connection() : m_hStopEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)) {}

CRS232Connection::~CRS232Connection() {
    if (m_bConnected)
        LogLine(CMonitor::Notice, "CRS232Connection::~CRS232Connection - still connected");
    // The listen thread and the library's thread both call into this object: end both first.
    if (m_hListenThread != nullptr)
        StopListen();
    if (IsPortOpen())
        Vport::Close();
    CloseHandle(m_hStopEvent);
}

bool CRS232Connection::Connect() {
    return OpenConnection(m_strPhoneNumber, m_nComPort, m_nSpeed, m_strModemInit, m_bPBXLine);
}

void CRS232Connection::SetOptionsQuiet() {
    SetOption(kOptionQuiet2, 0);
    SetOption(kOptionQuiet1, 0);
}

CString CRS232Connection::LibraryErrorText() {
    char text[kErrorTextSize] = {};
    GetErrorText(text);
    return CString(text);
}

bool CRS232Connection::OpenConnection(const CString& phoneNumber, int comPort, int speed, const CString& initString,
                                      bool pbxLine) {
    if (m_bConnected) {
        LogLine(CMonitor::Notice, "CRS232Connection::OpenConnection - already connected");
        return true;
    }
    ResetEvent(m_hConnected);
    SetEvent(m_hDisconnected);
    ResetEvent(m_hLinkError);
    // Both texts go into the port description between quotes: only plain dial characters and
    // printable text without quotes may get there.
    if (!phoneNumber.IsEmpty() && !CModemText::IsDialNumber(phoneNumber)) {
        m_strLastError = "invalid phone number";
        LogLine(CMonitor::Error, "CRS232Connection::OpenConnection - invalid phone number");
        return false;
    }
    if (!CModemText::IsInitText(initString)) {
        m_strLastError = "invalid modem init string";
        LogLine(CMonitor::Error, "CRS232Connection::OpenConnection - invalid modem init string");
        return false;
    }
    CString description;
    m_bModemInUse = !phoneNumber.IsEmpty();
    if (!m_bModemInUse)
        description.Format("ASYNC/COM:%i,speed=%i,frame=%s", comPort, speed, "8N1");
    else
        description.Format("ATMODEM:'%s',%s,INIT='%s',OTIMEOUT=%i\\n/ASYNC/COM:%i,speed=%i,flow=RTSCTS",
                           phoneNumber.GetString(), pbxLine ? "LINE=PBX" : "LINE=NONE", initString.GetString(),
                           m_nConnectTimeout * 1000, comPort, speed);
    LogLine(CMonitor::Info, description);
    GetProtocolFrame(); // the receive checks need it from the first byte on
    GetErrorText(nullptr);
    // Cleared before the port's thread starts: a dial that fails at once reports from that thread.
    m_strLastError.Empty();
    if (Open(description) < 0) {
        m_strLastError = LibraryErrorText();
        LogFormat(CMonitor::Warning, "CRS232Connection::OpenConnection - %s", m_strLastError.GetString());
        return false;
    }
    const HANDLE events[] = {m_hConnected, m_hLinkError};
    switch (CLinkStop::WaitForAny(2, events, static_cast<DWORD>(m_nConnectTimeout) * 1000)) {
    case WAIT_OBJECT_0:
        LogLine(CMonitor::Info, "CRS232Connection::OpenConnection - succeeded");
        Sleep(m_bModemInUse ? kModemSettleMs : kDirectSettleMs);
        return true;
    case WAIT_OBJECT_0 + 1:
        LogLine(CMonitor::Notice, "CRS232Connection::OpenConnection - failed");
        return false;
    default:
        LogLine(CMonitor::Notice, "CRS232Connection::OpenConnection - timeout");
        return false;
    }
}

bool CRS232Connection::Disconnect() {
    if (!m_bConnected)
        return true;
    if (m_bListening) {
        SetOption(kOptionHangUp, 0);
        m_bReopen = true;
        return true;
    }
    SetOptionsQuiet();
    if (m_bModemInUse) {
        Sleep(kModemClosePauseMs);
        Vport::Close();
        Sleep(kModemAfterClosePauseMs);
        SetEvent(m_hDisconnected);
    } else {
        SetOption(kOptionHangUp, 0);
        Sleep(kDirectHangUpPauseMs);
    }
    m_bConnected = false;
    ResetEvent(m_hConnected);
    SetEvent(m_hDisconnected);
    Sleep(kAfterDisconnectPauseMs);
    return true;
}

bool CRS232Connection::HangUp() {
    return Guarded("CRS232Connection::HangUp - exception", false, [this] {
        SetOptionsQuiet();
        Sleep(kRS232HangUpPauseMs);
        SetOption(kOptionHangUp, 0);
        Sleep(kRS232HangUpPauseMs);
        Vport::Close();
        m_bReopen = true;
        return true;
    });
}

bool CRS232Connection::Listen() {
    try {
        m_bReopen = true;
        // A stop left over from an earlier StopListen would end the new thread at once.
        ResetEvent(m_hStopEvent);
        GetProtocolFrame();
        m_hListenThread = CreateThread(nullptr, 0, ListenThreadStart, this, 0, nullptr);
        m_bListening = m_hListenThread != nullptr;
        return true;
    } catch (...) {
        LogLine(CMonitor::Error, "CRS232Connection::Listen - exception");
        return m_bListening;
    }
}

bool CRS232Connection::StopListen() {
    return Guarded("CRS232Connection::StopListen - exception", false, [this] {
        Vport::Close();
        Sleep(kStopListenPauseMs);
        if (!m_bListening || m_hListenThread == nullptr) {
            LogLine(CMonitor::Warning, "CRS232Connection::StopListen - not listening");
            return false;
        }
        SetEvent(m_hStopEvent);
        // The thread is waited for to its end: it uses this object.
        if (WaitForSingleObject(m_hListenThread, kStopListenWaitMs) == WAIT_TIMEOUT) {
            LogLine(CMonitor::Notice, "CRS232Connection::StopListen - worker thread does not respond");
            WaitForSingleObject(m_hListenThread, INFINITE);
        } else {
            LogLine(CMonitor::Info, "CRS232Connection::StopListen - worker thread stopped");
        }
        CloseHandle(m_hListenThread);
        m_hListenThread = nullptr;
        Sleep(kStopListenPauseMs);
        m_bListening = false;
        return true;
    });
}

bool CRS232Connection::OpenListener() {
    try {
        if (m_nSpeed < 300)
            m_nSpeed = kListenDefaultSpeed;
        SetOptionsQuiet();
        CString description;
        description.Format("ATMODEM:*,LINE=NONE,OTIMEOUT=0\\n/ASYNC/COM:%i,speed=%i,flow=RTSCTS", m_nComPort, m_nSpeed);
        LogLine(CMonitor::Info, description);
        m_strLastError.Empty();
        if (Open(description) < 0) {
            m_strLastError = LibraryErrorText();
            LogFormat(CMonitor::Warning, "OpenListener::OpenListener - %s", m_strLastError.GetString());
            return false;
        }
        return true;
    } catch (...) {
        LogLine(CMonitor::Error, "OpenListener::OpenListener");
        return true;
    }
}

void CRS232Connection::OnCONNECT() {
    m_bConnected = true;
    SetOptionsQuiet();
    SetEvent(m_hConnected);
    ResetEvent(m_hDisconnected);
}

void CRS232Connection::OnCANREAD() {
    char bytes[kReadChunk];
    const int count = Read(bytes, kReadChunk);
    if (!m_bConnected)
        return;
    int status = 0;
    {
        zuk::CNYXSingleLock lock(&m_csReceive, __FILE__, __LINE__, true);
        if (count > 0)
            status = RecBufferAdd(bytes, count);
        m_lastReceiveTime = COleDateTime::GetCurrentTime();
        m_dwLastReceiveTick = GetTickCount();
    }
    if (status == 1)
        SetEvent(m_hFrameComplete);
}

void CRS232Connection::OnDISCONNECT() {
    m_bConnected = false;
    LogLine(CMonitor::Info, "CRS232Connection::OnDISCONNECT");
    Vport::Close();
    if (m_bListening)
        m_bReopen = true;
    else
        Sleep(kDisconnectPauseMs);
    ResetEvent(m_hConnected);
    SetEvent(m_hDisconnected);
}

void CRS232Connection::OnERROR() {
    m_strLastError.Format("CRS232Connection::OnERROR - error on communication layer: '%s'",
                          LibraryErrorText().GetString());
    LogLine(CMonitor::Error, m_strLastError);
    SetEvent(m_hLinkError);
}

bool CRS232Connection::TakeFrame(SHORT& code, zuk::DString& payload) {
    zuk::CNYXSingleLock lock(&m_csReceive, __FILE__, __LINE__, true);
    if (!m_messageInfo)
        return false;
    code = static_cast<SHORT>(m_messageInfo->code);
    const long header = m_messageInfo->headerLength;
    if (m_receiveBuffer.laenge() < header + m_messageInfo->payloadLength)
        return false;
    payload.addstr(m_receiveBuffer.getstr() + header, m_messageInfo->payloadLength);
    return true;
}

long long CRS232Connection::LongestExchangeMs(int timeoutSeconds, long longestReply) const {
    return kRouteLinePauseMs + ReplyLimitMs(timeoutSeconds, kTrickleWaitMs, m_nSpeed / kBitsPerByte, longestReply);
}

int CRS232Connection::SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine,
                             int timeout) {
    if (CLinkStop::Requested() || !AwaitStaleReply(kRS232Link))
        return Stopped(kRS232Link, payload);
    ResetReceiveState();
    m_dwLastReceiveTick = 0;
    if (routeLine != 0)
        CLinkStop::Pause(kRouteLinePauseMs);
    if (CLinkStop::Requested())
        return Stopped(kRS232Link, payload);
    zuk::DString frame = payload;
    GetProtocolFrame()->BuildFrame(frame, static_cast<WORD>(code), address, ownAddress);
    if (Write(frame.getstr(), static_cast<int>(frame.laenge())) != frame.laenge()) {
        payload.leere();
        code = static_cast<SHORT>(kNotSentCode);
        LogLine(CMonitor::Error, "CRS232Connection::SndRcv - not all data was sent");
        return 0;
    }
    payload.leere();
    if (timeout <= 0)
        return 1;
    const HANDLE events[] = {m_hDisconnected, m_hLinkError, m_hFrameComplete, m_hFrameError};
    // A reply still trickling in gets more time.
    const DWORD waited = AwaitReply(events, 4, timeout, kTrickleWaitMs, m_nSpeed / kBitsPerByte, [this] {
        return m_dwLastReceiveTick != 0 && GetTickCount() - m_dwLastReceiveTick < kTrickleMs;
    });
    if (waited == WAIT_OBJECT_0 + 2) {
        if (!TakeFrame(code, payload))
            LogLine(CMonitor::Warning, "CRS232Connection::SndRcv - invalid data size");
        ResetReceiveState();
        return 1;
    }
    // What came so far is the start of the reply the next request waits out: it stays.
    if (CLinkStop::Requested())
        return Stopped(kRS232Link, payload);
    zuk::CNYXSingleLock lock(&m_csReceive, __FILE__, __LINE__, true);
    m_strStatus.Format("CRS232Connection::SndRcv - timeout. Received: %.3f kByte",
                       static_cast<double>(m_receiveBuffer.laenge()) / 1024.0);
    LogLine(CMonitor::Info, m_strStatus);
    code = 0;
    if (!m_messageInfo)
        return 0;
    code = static_cast<SHORT>(m_messageInfo->code);
    const long header = m_messageInfo->headerLength;
    if (m_receiveBuffer.laenge() > header)
        payload.addstr(m_receiveBuffer.getstr() + header, m_receiveBuffer.laenge() - header);
    lock.Unlock();
    ResetReceiveState();
    return -2;
}

DWORD CRS232Connection::ListenThreadStart(LPVOID object) {
    return static_cast<CRS232Connection*>(object)->WorkerThread();
}

DWORD CRS232Connection::WorkerThread() {
    LogLine(CMonitor::Info, "CRS232Connection::WorkerThread - listen thread started");
    Sleep(kListenStartPauseMs);
    ResetReceiveState();
    const HANDLE events[] = {m_hFrameComplete, m_hFrameError, m_hLinkError, m_hStopEvent};
    for (;;) {
        try {
            zuk::DString payload;
            SHORT code = 0;
            const DWORD waited = WaitForMultipleObjects(4, events, FALSE, kListenStepMs);
            if (waited == WAIT_OBJECT_0 + 3) {
                LogLine(CMonitor::Warning, "CRS232Connection::WorkerThread - stop event for listen thread");
                break;
            }
            if (waited == WAIT_OBJECT_0) {
                const IncomingMessageCallback callback = m_pIncomingMessage;
                bool whole = false;
                const bool taken = Guarded("CRS232Connection::WorkerThread - exception extracting data", false, [&] {
                    whole = TakeFrame(code, payload);
                    return true;
                });
                if (!taken) {
                    // the guard has logged it; the frame is dropped
                } else if (!whole) {
                    LogLine(CMonitor::Warning, "CRS232Connection::WorkerThread - invalid data size");
                } else if (callback == nullptr) {
                    LogLine(CMonitor::Warning, "CRS232Connection::WorkerThread - callback function not set");
                } else {
                    Guarded("CRS232Connection::WorkerThread - exception in callback method", 0, [&] {
                        callback(static_cast<WORD>(code), &payload);
                        return 0;
                    });
                }
                ResetReceiveState();
                continue;
            }
            if (waited == WAIT_OBJECT_0 + 1) {
                LogLine(CMonitor::Error, "CRS232Connection::WorkerThread - invalid frame received");
                ResetReceiveState();
                continue;
            }
            if (waited == WAIT_OBJECT_0 + 2) {
                Vport::Close();
                LogLine(CMonitor::Error, "CRS232Connection::WorkerThread - error on communication layer");
                m_bReopen = true;
            }
            if (m_bReopen) {
                // The stop event ends the pause early, so StopListen never waits for it.
                if (WaitForSingleObject(m_hStopEvent, kReopenPauseMs) == WAIT_OBJECT_0)
                    continue;
                ResetReceiveState();
                m_bReopen = !OpenListener();
            }
        } catch (...) {
            LogLine(CMonitor::Error, "CRS232Connection::WorkerThread - exception");
        }
    }
    return 0;
}

} // namespace QXL_VARDO
