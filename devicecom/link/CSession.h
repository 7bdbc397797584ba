// A TCP client session: one blocking socket connected to a host and port, whole frames out,
// one checked framed reply at a time in, with the frame object of its link.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CBlockingSocket.h"
#include "devicecom/link/CDeadline.h"
#include "devicecom/link/NYXProtocolFrame.h"
#include "zukcommon/DString.h"

namespace QXL_VARDO {

class CSession {
public:
    // Live sessions that the process-wide session table records; later ones get slot -1.
    static constexpr int USESSIONS = 5;
    // Longest frame that Send puts on the socket, and longest payload that a reply may announce.
    static constexpr long kMaxFrameLength = 0x8000;
    // How long the body of a reply may pause once its header is in: each pause ends the read
    // when it lasts that long.
    static constexpr int kPayloadTimeoutSeconds = 20;
    // The slowest line a body may come over whole (a 1200 bit/s modem or serial line behind a
    // gateway, ten bits a byte): the body's bytes at that rate, beside one pause, bound its read
    // however the bytes trickle in.
    static constexpr long kSlowestLineBytesPerSecond = 120;
    static long long PayloadAllowanceMs(long length);

    CSession();
    virtual ~CSession();
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    int GetSlot() const { return m_slot; }
    // The frame object of the link, not owned.
    void SetProtocolFrame(NYXProtocolFrame* frame) { m_frame = frame; }
    CBlockingSocket& GetSocket() { return m_socket; }

    // Gives up after `seconds` when the host does not answer, however long the system would try.
    bool Connect(const CString& host, USHORT port, int seconds);
    bool Close();
    // Writes the whole data when it is at most kMaxFrameLength bytes and a socket is open,
    // otherwise nothing; socket failures (also a peer that takes no bytes before the limit) reach
    // the caller.
    void Send(const zuk::DString& data, int seconds);
    void Send(const zuk::DString& data, const CDeadline& limit);
    // Appends up to count bytes; true once count bytes came or the end marker arrived; false when
    // the abort marker arrived or the time-out, fixed as the read begins, ran out first: bytes
    // that keep trickling in do not stretch it.
    bool Read(zuk::DString& buffer, DWORD count, int seconds, const char* endMarker, const char* abortMarker);
    // What a reply must show to answer the request: the sequence id the request went out with
    // (0 when it carried none) and the most payload bytes the request can get.
    struct Request {
        BYTE sequenceId;
        long longestReply;
    };
    // The reply to `request`: its payload, code and reserved byte. A frame that does not carry
    // the request's sequence id is no answer (a stale reply, or one the unit sent unasked): it is
    // dropped and logged, and the wait goes on. Socket failures are logged, not thrown.
    // The header must be in within `seconds`; the body may pause up to kPayloadTimeoutSeconds
    // at a time and is due within PayloadAllowanceMs of its length after the header; all of it
    // comes before `limit`, whatever the peer sends meanwhile (garbage, single bytes, frames).
    bool receiveMessage(zuk::DString& payload, int seconds, WORD& code, BYTE& reserved, const CDeadline& limit,
                        const Request& request);
    // Whether a frame with sequence id `replyId` answers a request sent with `sentId`.
    static bool Answers(BYTE replyId, BYTE sentId, int firmwareNumber);
    // Drops what came before a request was sent: no answer to it can be among it.
    void DropUnasked();
    // Drops every byte that arrives until `due`, or until the peer closes or the link stop is set.
    void DropUntil(const CDeadline& due);
    // Waits for pending bytes as the socket's Flush does, but never beyond limit.
    void Flush(const CDeadline& limit);

private:
    // As Read, with the time-out given as the point by which the bytes are due.
    bool ReadBefore(zuk::DString& buffer, DWORD count, const CDeadline& due, const char* endMarker,
                    const char* abortMarker);
    bool ReadHeader(std::unique_ptr<NYXProtocolFrame::MessageInfo>& info, zuk::DString& header, const CDeadline& due);
    // Reads the body of the frame whose header is in, up to its announced length.
    bool ReadPayload(const NYXProtocolFrame::MessageInfo& info, zuk::DString& payload, const CDeadline& limit);
    // A frame's header by `due`, with the bytes of its body that came along in `body`; false on
    // a failure that ends the wait, also a header announcing more than any frame holds.
    bool ReadHead(std::unique_ptr<NYXProtocolFrame::MessageInfo>& info, zuk::DString& body, const CDeadline& due);
    // As ReadBefore, but a pause of kPayloadTimeoutSeconds without bytes ends it, and `cap` does.
    bool ReadWhileArriving(zuk::DString& buffer, DWORD count, const CDeadline& cap);
    static void Log(CBlockingSocketException* failure);

    SOCKADDR_IN m_remote{};
    CBlockingSocket m_socket;
    int m_slot = -1;
    char m_chunk[2048] = {};
    NYXProtocolFrame* m_frame = nullptr;
};

} // namespace QXL_VARDO
