#include "devicecom/link/CConnection.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/NYXQVProtocolFrame.h"
#include "zukcommon/CNYXSingleLock.h"

namespace QXL_VARDO {

namespace {

HANDLE ManualResetEvent(bool signalled) {
    return CreateEvent(nullptr, TRUE, signalled ? TRUE : FALSE, nullptr);
}

CString StatusLine(const char* where, int status) {
    return CString(where) + NYXProtocolFrame::GetStatusText(status);
}

} // namespace

CConnection::CConnection()
    : m_hConnected(ManualResetEvent(false)), m_hDisconnected(ManualResetEvent(true)),
      m_hLinkError(ManualResetEvent(false)), m_hFrameComplete(ManualResetEvent(false)),
      m_hFrameError(ManualResetEvent(false)) {
    m_csReceive.init("RS232recBuff");
}

CConnection::~CConnection() {
    for (HANDLE event : {m_hConnected, m_hDisconnected, m_hLinkError, m_hFrameComplete, m_hFrameError})
        CloseHandle(event);
}

long long CConnection::ReplyLimitMs(int timeoutSeconds, DWORD extensionMs, long bytesPerSecond, long longestReply) {
    // Below this a line speed is taken for unset.
    constexpr long kSlowestLine = 30;
    // The header and the markers around the reply's body.
    constexpr long long kFrameAround = 64;
    const long speed = std::max(bytesPerSecond, kSlowestLine);
    const long long frame = std::clamp(longestReply, 0L, kMaxPayloadLength) + kFrameAround;
    return std::max(timeoutSeconds, 0) * 1000LL + frame * 1000 / speed + extensionMs;
}

long long CConnection::LongestExchangeMs(int timeoutSeconds, long /*longestReply*/) const {
    return std::max(timeoutSeconds, 0) * 1000LL;
}

int CConnection::Stopped(const char* linkName, zuk::DString& payload) {
    LogFormat(CMonitor::Notice, "%s::SndRcv - stopped by the user, the exchange ends unanswered", linkName);
    payload.leere();
    return 0;
}

bool CConnection::AwaitStaleReply(const char* linkName) {
    if (!m_staleReplyDue)
        return true;
    if (!m_staleReplyDue->Passed()) {
        LogFormat(
            CMonitor::Notice,
            "%s::SndRcv - the reply of the stopped exchange may still come: the request waits for it up to %lu ms",
            linkName, static_cast<unsigned long>(m_staleReplyDue->RemainingMs()));
        WaitForStaleReply(*m_staleReplyDue);
        if (CLinkStop::Requested())
            return false;
    }
    m_staleReplyDue.reset();
    return true;
}

void CConnection::WaitForStaleReply(const CDeadline& due) {
    // One request, one reply: once it is in, whole or as a bad frame, nothing more is awaited.
    const HANDLE events[] = {m_hFrameComplete, m_hFrameError};
    CLinkStop::WaitForAny(2, events, due.RemainingMs());
}

SHORT CConnection::Request(zuk::DString& payload, SHORT command, BYTE address, BYTE ownAddress, BYTE routeLine,
                           int timeout, int* received, long longestReply) {
    SHORT code = command;
    m_longestReply = std::clamp(longestReply, 0L, kMaxPayloadLength);
    const int result = SndRcv(payload, code, address, ownAddress, routeLine, timeout);
    m_longestReply = kMaxPayloadLength;
    if (received != nullptr)
        *received = result;
    const bool replied = result == 1 && timeout >= 1;
    if (!replied && timeout >= 1)
        payload.leere();
    m_lastReplyCode = replied ? code : kNoReply;
    return m_lastReplyCode;
}

NYXProtocolFrame* CConnection::GetProtocolFrame() {
    return m_frame ? m_frame.get() : CreateProtocolFrame();
}

NYXProtocolFrame* CConnection::CreateProtocolFrame() {
    m_frame = std::make_unique<NYXQVProtocolFrame>();
    m_staleReplyDue.reset();
    return m_frame.get();
}

int CConnection::GetFirmwareNumber() const {
    return m_frame ? m_frame->GetFirmwareNumber() : 0;
}

void CConnection::SetFirmwareNumber(int firmwareNumber) {
    if (m_frame)
        m_frame->SetFirmwareNumber(firmwareNumber);
}

void CConnection::ResetReceiveState() {
    zuk::CNYXSingleLock lock(&m_csReceive, __FILE__, __LINE__, true);
    ResetEvent(m_hFrameError);
    ResetEvent(m_hFrameComplete);
    ResetEvent(m_hLinkError);
    m_receiveBuffer.leere();
    m_messageInfo.reset();
    m_lastReceiveTime = 0.0;
}

NYXProtocolFrame::FrameStatus CConnection::DecodeHeader() {
    if (m_messageInfo)
        return NYXProtocolFrame::HeaderValid;
    DWORD missing = 0;
    return m_frame->CheckHeaderComplete(m_receiveBuffer, m_messageInfo, missing);
}

void CConnection::CheckFrameData() {
    Guarded("CConnection::CheckFrameData - exception", 0, [this] {
        CheckReceivedFrame();
        return 0;
    });
}

void CConnection::CheckReceivedFrame() {
    if (!m_frame)
        CreateProtocolFrame();
    const auto header = DecodeHeader();
    if (header == NYXProtocolFrame::HeaderIncomplete)
        return;
    if (header != NYXProtocolFrame::HeaderValid) {
        LogLine(CMonitor::Error, StatusLine("CConnection::CheckFrameData - ", header));
        if (header == NYXProtocolFrame::HeaderInStream)
            CheckReceivedFrame();
        else
            SetEvent(m_hFrameError);
        return;
    }
    const long length = m_messageInfo->payloadLength;
    if (length == 0) {
        SetEvent(m_hFrameComplete);
        return;
    }
    if (length > kMaxPayloadLength) {
        LogLine(CMonitor::Error, "CConnection::CheckFrameData - response length exceeds valid range ('0x8000')");
        SetEvent(m_hFrameError);
        return;
    }
    DWORD missing = 0;
    const auto frame = m_frame->CheckFrameComplete(m_receiveBuffer, *m_messageInfo, missing, true);
    if (frame == NYXProtocolFrame::FrameIncomplete)
        return;
    if (frame == NYXProtocolFrame::FrameValid) {
        SetEvent(m_hFrameComplete);
        return;
    }
    LogLine(CMonitor::Error, StatusLine("CConnection::CheckFrameData - ", frame));
    if (frame == NYXProtocolFrame::HeaderInStream) {
        m_messageInfo.reset();
        CheckReceivedFrame();
    } else {
        SetEvent(m_hFrameError);
    }
}

int CConnection::RecBufferAdd(const char* bytes, long count) {
    m_receiveBuffer.addstr(bytes, count);
    if (!m_frame)
        return -2;
    int lastLogged = -1;
    const auto note = [&lastLogged](int status) {
        if (status != lastLogged)
            LogLine(CMonitor::Error, StatusLine("CConnection::RecBufferAdd - ", status));
        lastLogged = status;
    };
    for (;;) {
        auto header = DecodeHeader();
        while (header == NYXProtocolFrame::HeaderInStream) {
            note(header);
            header = DecodeHeader();
        }
        if (header == NYXProtocolFrame::HeaderIncomplete)
            return 0;
        if (header != NYXProtocolFrame::HeaderValid) {
            note(header);
            return -2;
        }
        if (m_messageInfo->payloadLength == 0) {
            LogLine(CMonitor::Info, "CConnection::RecBufferAdd - frame without data received");
            return 1;
        }
        DWORD missing = 0;
        const auto frame = m_frame->CheckFrameComplete(m_receiveBuffer, *m_messageInfo, missing, true);
        if (frame == NYXProtocolFrame::FrameIncomplete)
            return 0;
        if (frame == NYXProtocolFrame::FrameValid) {
            LogLine(CMonitor::Info, "CConnection::RecBufferAdd - frame received");
            return 1;
        }
        note(frame);
        if (frame != NYXProtocolFrame::HeaderInStream)
            return -2;
        m_messageInfo.reset();
    }
}

} // namespace QXL_VARDO
