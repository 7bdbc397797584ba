#include "devicecom/link/CTCP_IP_Connection.h"
#include "devicecom/link/WinSockUse.h"
#include "devicecom/link/CVirtualCOMThread.h"

#include "devicecom/link/LinkLog.h"
#include "win/WinBase.h"
#include "win/WinSock.h"

#include <stdexcept>

namespace QXL_VARDO {

namespace {

constexpr DWORD kReplyPauseMs = 5;
constexpr DWORD kRepeatPauseMs = 3000;
constexpr UINT kMessageLimit = 200;
constexpr WORD kNoReplyCode = 0xFFFF;

} // namespace

CTCP_IP_Connection::CTCP_IP_Connection() {
    if (!InitSocket())
        throw std::runtime_error("Error initializing socket");
    m_client = std::make_unique<CClient>();
}

CTCP_IP_Connection::~CTCP_IP_Connection() {
    m_client.reset();
    ShuttDownSocket();
}

bool CTCP_IP_Connection::InitSocket() { return StartWinSock("CTCP_IP_Connection"); }

void CTCP_IP_Connection::ShuttDownSocket() { StopWinSock("CTCP_IP_Connection"); }

bool CTCP_IP_Connection::Connect() {
    m_strStatus.Format("CTCP_IP_Connection::Connect - trying: '%s' on port %i", m_strHost.GetString(), m_nPort);
    LogLine(LogInfo, m_strStatus);
    if (!m_client->Connect(m_strHost, static_cast<USHORT>(m_nPort))) {
        LogLine(LogInfo, "CTCP_IP_Connection::Connect - failed");
        return false;
    }
    CreateProtocolFrame();
    m_client->SetProtocolFrame(m_frame.get());
    LogLine(LogInfo, "CTCP_IP_Connection::Connect - succeeded");
    m_bConnected = true;
    return true;
}

bool CTCP_IP_Connection::Disconnect() {
    m_client->Close();
    m_bConnected = false;
    return true;
}

int CTCP_IP_Connection::SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE /*routeLine*/,
                               int timeout) {
    if (!m_bConnected)
        return 0;
    // The bridge owns the socket while it runs; a frame now would mix with its bytes.
    if (CVirtualCOMThread::IsBridged(GetSocket())) {
        LogLine(LogError, "CTCP_IP_Connection::SndRcv - the virtual COM bridge is using the link");
        return 0;
    }
    // A frame the session would not send is refused here, at once, instead of being retried
    // unanswered; the link stays up for the next request.
    const long frameLength = payload.laenge() + GetProtocolFrame()->GetHeaderLength();
    if (frameLength > CSession::kMaxFrameLength) {
        LogFormat(LogError, "CTCP_IP_Connection::SndRcv - payload of %d bytes exceeds the frame size of %d bytes",
                  payload.laenge(), CSession::kMaxFrameLength);
        return 0;
    }
    try {
        return Exchange(payload, code, address, ownAddress, timeout);
    } catch (CBlockingSocketException* failure) {
        LogFormat(LogError, "CTCP_IP_Connection::SndRcv - exception -> %s",
                  failure->Message(kMessageLimit).GetString());
        // Only transient socket errors keep the link up.
        m_bConnected = failure->GetSeverity() >= 1;
        failure->Delete();
        return 0;
    } catch (...) {
        LogLine(LogError, "CTCP_IP_Connection::SndRcv - exception");
        return 0;
    }
}

int CTCP_IP_Connection::Exchange(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, int timeout) {
    const auto requestCode = static_cast<WORD>(code);
    for (int attempt = 0; attempt < m_nAttempts; ++attempt) {
        // Each attempt is a new frame, with a new sequence id.
        zuk::DString frame = payload;
        GetProtocolFrame()->BuildFrame(frame, requestCode, address, ownAddress);
        m_client->Send(frame, timeout);
        if (timeout < 1) {
            payload.leere();
            return 1;
        }
        Sleep(kReplyPauseMs);
        zuk::DString reply;
        WORD replyCode = 0;
        BYTE reserved = 0;
        if (m_client->receiveMessage(reply, timeout, replyCode, reserved)) {
            payload = std::move(reply);
            code = static_cast<SHORT>(replyCode);
            return 1;
        }
        LogLine(LogNotice, "CTCP_IP_Connection::SndRcv - no data. Trying to repeat...");
        Sleep(kRepeatPauseMs);
        m_client->Flush();
    }
    m_bConnected = false;
    payload.leere();
    code = static_cast<SHORT>(kNoReplyCode);
    return 0;
}

} // namespace QXL_VARDO
