#include "devicecom/link/CSessionConnection.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CLinkStop.h"
#include "devicecom/link/CVirtualCOMThread.h"
#include "devicecom/link/WinSockUse.h"
#include "win/WinBase.h"

#include <algorithm>
#include <stdexcept>

namespace QXL_VARDO {

namespace {

constexpr UINT kConnectionMessageLimit = 200;
constexpr WORD kNoReplyCode = 0xFFFF;
// The device's turn-around before its reply is read.
constexpr DWORD kTurnAroundMs = 5;
// Where a built frame holds its sequence id.
constexpr long kSequenceIdOffset = 8;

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
        if (!AwaitStaleReply(m_name))
            return Stopped(m_name, payload);
        return Exchange(payload, code, address, ownAddress, timeout);
    } catch (CBlockingSocketException* failure) {
        // A socket wait that the stop ended reads as its time-out: the link did not fail.
        if (CLinkStop::Requested()) {
            failure->Delete();
            return StoppedExchange(payload);
        }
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

long long CSessionConnection::LongestExchangeMs(int timeoutSeconds, long longestReply) const {
    return ExchangeLimitMs(timeoutSeconds, m_nAttempts, longestReply);
}

long long CSessionConnection::ExchangeLimitMs(int timeout, int attempts, long longestReply) {
    const long long perAttempt = static_cast<long long>(std::max(timeout, 0)) * 1000 + kRepeatPauseMs;
    const long long body = std::max(longestReply, 0L) * 1000LL / CSession::kSlowestLineBytesPerSecond;
    return std::max(attempts, 1) * perAttempt + body;
}

int CSessionConnection::Exchange(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, int timeout) {
    const auto requestCode = static_cast<WORD>(code);
    // Fixed now: however the peer answers, the attempts end by then.
    const long longestReply = GetLongestReply();
    const long long limitMs = ExchangeLimitMs(timeout, m_nAttempts, longestReply);
    const CDeadline limit = CDeadline::In(limitMs);
    m_replyDue.reset();
    for (int attempt = 0; attempt < m_nAttempts && !limit.Passed(); ++attempt) {
        if (CLinkStop::Requested())
            return StoppedExchange(payload);
        // Each attempt is a new frame, with a new sequence id.
        zuk::DString frame = payload;
        GetProtocolFrame()->BuildFrame(frame, requestCode, address, ownAddress);
        const CSession::Request request{static_cast<BYTE>(frame[kSequenceIdOffset]), longestReply};
        m_client->DropUnasked();
        // Set before the send: a send that the stop ends may have put the whole frame out.
        if (timeout >= 1)
            m_replyDue = CDeadline::InSeconds(timeout).Before(limit);
        m_client->Send(frame, CDeadline::InSeconds(timeout).Before(limit));
        if (timeout < 1) {
            if (m_options.emptiesPayloadWithoutWait)
                payload.leere();
            return 1;
        }
        // The receive waits for the reply itself, up to the time-out, and takes it as it arrives.
        Sleep(std::min(kTurnAroundMs, limit.RemainingMs()));
        zuk::DString reply;
        WORD replyCode = 0;
        BYTE reserved = 0;
        if (m_client->receiveMessage(reply, timeout, replyCode, reserved, limit, request)) {
            payload = std::move(reply);
            code = static_cast<SHORT>(replyCode);
            return 1;
        }
        if (CLinkStop::Requested())
            return StoppedExchange(payload);
        LogFormat(CMonitor::Notice, "%s::SndRcv - no data. Trying to repeat...", m_name);
        CLinkStop::Pause(std::min(kRepeatPauseMs, limit.RemainingMs()));
        m_client->Flush(limit);
    }
    if (limit.Passed())
        LogFormat(CMonitor::Notice, "%s::SndRcv - no reply within %lld ms, the exchange ends", m_name, limitMs);
    m_bConnected = false;
    payload.leere();
    if (m_options.marksNoReplyInCode)
        code = static_cast<SHORT>(kNoReplyCode);
    return 0;
}

// The unit did not fail: the user gave the exchange up, and the link stays up. A reply that still
// comes is dropped by the next exchange when its frame carries another sequence id; a unit whose
// replies carry none would have its late reply taken for the next request's answer, so the next
// request first drops what arrives until the stopped attempt's reply was due and the pause after
// it, as the exchange itself would have done before sending again.
int CSessionConnection::StoppedExchange(zuk::DString& payload) {
    // A reply without sequence id passes for the answer of whichever request went out last.
    constexpr BYTE kNoId = 0, kAnyId = 1;
    if (m_replyDue && CSession::Answers(kNoId, kAnyId, GetFirmwareNumber()))
        m_staleReplyDue = CDeadline::In(m_replyDue->RemainingMs() + static_cast<long long>(kRepeatPauseMs));
    return Stopped(m_name, payload);
}

void CSessionConnection::WaitForStaleReply(const CDeadline& due) {
    m_client->DropUntil(due);
}

} // namespace QXL_VARDO
