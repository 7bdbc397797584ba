#include "devicecom/link/CSessionConnection.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CVirtualCOMThread.h"
#include "devicecom/link/WinSockUse.h"
#include "win/WinBase.h"

#include <stdexcept>

namespace QXL_VARDO {

namespace {

constexpr UINT kConnectionMessageLimit = 200;
constexpr WORD kNoReplyCode = 0xFFFF;

} // namespace

CSessionConnection::CSessionConnection(const char* name, ExchangeOptions options) : m_name(name), m_options(options) {
    if (!StartWinSock(m_name))
        throw std::runtime_error("Error initializing socket");
    m_client = std::make_unique<CClient>();
}

CSessionConnection::~CSessionConnection() {
    m_client.reset();
    StopWinSock(m_name);
}

int CSessionConnection::SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine,
                               int timeout) {
    if (!m_bConnected)
        return 0;
    // The bridge owns the socket while it runs; a frame now would mix with its bytes.
    if (CVirtualCOMThread::IsBridged(GetSocket())) {
        LogFormat(CMonitor::Error, "%s::SndRcv - the virtual COM bridge is using the link", m_name);
        return 0;
    }
    if (!PrepareRequest(payload, routeLine))
        return 0;
    try {
        return Exchange(payload, code, address, ownAddress, timeout);
    } catch (CBlockingSocketException* failure) {
        LogFormat(CMonitor::Error, "%s::SndRcv - exception -> %s", m_name,
                  failure->Message(kConnectionMessageLimit).GetString());
        // Only transient socket errors keep the link up.
        m_bConnected = failure->GetSeverity() >= 1;
        failure->Delete();
        return 0;
    } catch (...) {
        LogFormat(CMonitor::Error, "%s::SndRcv - exception", m_name);
        return 0;
    }
}

int CSessionConnection::Exchange(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, int timeout) {
    const auto requestCode = static_cast<WORD>(code);
    for (int attempt = 0; attempt < m_nAttempts; ++attempt) {
        // Each attempt is a new frame, with a new sequence id.
        zuk::DString frame = payload;
        GetProtocolFrame()->BuildFrame(frame, requestCode, address, ownAddress);
        m_client->Send(frame, timeout);
        if (timeout < 1) {
            if (m_options.emptiesPayloadWithoutWait)
                payload.leere();
            return 1;
        }
        // The receive waits for the reply itself, up to the time-out, and takes it as it arrives.
        zuk::DString reply;
        WORD replyCode = 0;
        BYTE reserved = 0;
        if (m_client->receiveMessage(reply, timeout, replyCode, reserved)) {
            payload = std::move(reply);
            code = static_cast<SHORT>(replyCode);
            return 1;
        }
        LogFormat(CMonitor::Notice, "%s::SndRcv - no data. Trying to repeat...", m_name);
        Sleep(kRepeatPauseMs);
        m_client->Flush();
    }
    m_bConnected = false;
    payload.leere();
    if (m_options.marksNoReplyInCode)
        code = static_cast<SHORT>(kNoReplyCode);
    return 0;
}

} // namespace QXL_VARDO
