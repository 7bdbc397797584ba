// The device links that carry frames over a TCP session (CClient): the TCP/IP link and the
// serial-over-TCP link. Both exchange a frame the same way: send it, read the reply as soon as it
// arrives within the time-out, and when none comes, pause, flush and send the frame anew, up to
// the attempts, all within one limit fixed as the exchange begins; a link refuses a request of
// its own kind before anything is sent.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CClient.h"
#include "devicecom/link/CConnection.h"

#include <memory>

namespace QXL_VARDO {

class CSessionConnection : public CConnection {
public:
    static constexpr int kDefaultPort = 2323;

    // The pause before an unanswered frame is sent again.
    static constexpr DWORD kRepeatPauseMs = 3000;

    ~CSessionConnection() override;

    // Ends within ExchangeLimitMs(timeout, m_nAttempts, GetLongestReply()) of clock time,
    // whatever the peer sends, and soon after the calling thread's link stop is set (the link
    // then stays up); only a frame with the request's sequence id is its reply. After a stopped
    // exchange whose unit gives no sequence ids, it first waits out that exchange's reply.
    int SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine, int timeout) final;

    long long LongestExchangeMs(int timeoutSeconds, long longestReply) const override;

    // The longest an exchange may take: each attempt's wait for its reply and the pause after it,
    // and once the time the longest reply the request can get takes on the slowest line.
    static long long ExchangeLimitMs(int timeout, int attempts, long longestReply);

    // The session's socket, for the virtual COM bridge.
    CBlockingSocket& GetSocket() { return m_client->GetSocket(); }

    int m_nPort = kDefaultPort;
    CString m_strHost;

protected:
    // Where the two links' exchanges differ.
    struct ExchangeOptions {
        bool emptiesPayloadWithoutWait; // a time-out below 1 empties the caller's payload
        bool marksNoReplyInCode;        // after the last unanswered attempt the code is 0xFFFF
    };

    // `name` is the link's class name, with which its log lines begin. Throws
    // std::runtime_error("Error initializing socket") when the socket library does not start.
    CSessionConnection(const char* name, ExchangeOptions options);

    // Whether the link sends this request at all; false refuses it with nothing sent.
    virtual bool PrepareRequest(const zuk::DString& payload, BYTE routeLine) = 0;

    const char* const m_name;
    const ExchangeOptions m_options;
    std::unique_ptr<CClient> m_client;

private:
    // One frame out and its reply in, repeated up to the attempts; see SndRcv.
    int Exchange(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, int timeout);
    int StoppedExchange(zuk::DString& payload);
    // Drops whatever arrives until `due`: the stale reply cannot be told from others by its id.
    void WaitForStaleReply(const CDeadline& due) override;

    // When the reply of the attempt under way is due; nothing before the first frame went out.
    std::optional<CDeadline> m_replyDue;
};

} // namespace QXL_VARDO
