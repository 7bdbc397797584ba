#include "devicecom/link/CTCP_IP_Connection.h"

#include "devicecom/base/LinkLog.h"

namespace QXL_VARDO {

CTCP_IP_Connection::CTCP_IP_Connection()
    : CSessionConnection("CTCP_IP_Connection", {.emptiesPayloadWithoutWait = true, .marksNoReplyInCode = true}) {}

CTCP_IP_Connection::~CTCP_IP_Connection() = default;

bool CTCP_IP_Connection::Connect() {
    m_strStatus.Format("CTCP_IP_Connection::Connect - trying: '%s' on port %i", m_strHost.GetString(), m_nPort);
    LogLine(CMonitor::Info, m_strStatus);
    if (!m_client->Connect(m_strHost, static_cast<USHORT>(m_nPort), m_nConnectTimeout)) {
        LogLine(CMonitor::Info, "CTCP_IP_Connection::Connect - failed");
        return false;
    }
    CreateProtocolFrame();
    m_client->SetProtocolFrame(m_frame.get());
    LogLine(CMonitor::Info, "CTCP_IP_Connection::Connect - succeeded");
    m_bConnected = true;
    return true;
}

bool CTCP_IP_Connection::Disconnect() {
    m_client->Close();
    m_bConnected = false;
    return true;
}

bool CTCP_IP_Connection::PrepareRequest(const zuk::DString& payload, BYTE /*routeLine*/) {
    // The link stays up for the next request.
    const long frameLength = payload.laenge() + GetProtocolFrame()->GetHeaderLength();
    if (frameLength <= CSession::kMaxFrameLength)
        return true;
    LogFormat(CMonitor::Error, "CTCP_IP_Connection::SndRcv - payload of %d bytes exceeds the frame size of %d bytes",
              payload.laenge(), CSession::kMaxFrameLength);
    return false;
}

} // namespace QXL_VARDO
