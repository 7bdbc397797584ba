#include "devicecom/link/CSession.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CLinkStop.h"
#include "win/WinBase.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace QXL_VARDO {

namespace {

constexpr int kMessageLimit = 200;
constexpr DWORD kIdleReadPauseMs = 10;
constexpr DWORD kCloseSettleMs = 50;
constexpr DWORD kReleaseSlotPauseMs = 30;

struct SessionSlot {
    int index = -1;
    CSession* session = nullptr;
};

// The live sessions of the process.
struct SessionTable {
    std::mutex lock;
    std::array<SessionSlot, CSession::USESSIONS> slots;
};

SessionTable& Sessions() {
    static SessionTable table;
    return table;
}

// True when the text occurs in the buffer at or after from.
bool HoldsFrom(const zuk::DString& buffer, const char* text, long from) {
    return text && *text && buffer.suche_ab_position(text, from) >= 0;
}

} // namespace

CSession::CSession() {
    SessionTable& table = Sessions();
    std::lock_guard guard(table.lock);
    const auto free = std::find_if(table.slots.begin(), table.slots.end(),
                                   [](const SessionSlot& slot) { return slot.session == nullptr; });
    if (free != table.slots.end()) {
        m_slot = static_cast<int>(free - table.slots.begin());
        *free = {m_slot, this};
    }
}

CSession::~CSession() {
    if (m_slot >= 0 && m_slot < USESSIONS) {
        SessionTable& table = Sessions();
        std::lock_guard guard(table.lock);
        Sleep(kReleaseSlotPauseMs);
        table.slots[static_cast<std::size_t>(m_slot)] = {};
    }
    // The links close the socket in Disconnect; one left open is closed here, not leaked.
    m_socket.CloseQuietly();
    m_frame = nullptr;
}

void CSession::Log(CBlockingSocketException* failure) {
    LogFormat(CMonitor::Error, "CSession::Log - %s", failure->Message(kMessageLimit).GetString());
    failure->Delete();
}

bool CSession::Connect(const CString& host, USHORT port, int seconds) {
    try {
        // A session that connects again, or failed before, does not keep its old descriptor.
        m_socket.CloseQuietly();
        m_socket.Create(SOCK_STREAM);
        m_remote = CBlockingSocket::GetHostByName(host, port);
        m_socket.Connect(m_remote, seconds);
        return true;
    } catch (CBlockingSocketException* failure) {
        Log(failure);
        m_socket.CloseQuietly();
        return false;
    }
}

bool CSession::Close() {
    m_socket.CloseQuietly();
    Sleep(kCloseSettleMs);
    return true;
}

void CSession::Send(const zuk::DString& data, int seconds) {
    Send(data, CDeadline::InSeconds(seconds));
}

void CSession::Send(const zuk::DString& data, const CDeadline& limit) {
    if (data.laenge() > kMaxFrameLength || !m_socket.HasHandle())
        return;
    const char* bytes = data.getstr();
    const int length = static_cast<int>(data.laenge());
    // A time-out of 0 still offers the bytes once: the wait is then a poll.
    for (int written = 0; written < length;)
        written += m_socket.SendWithin(bytes + written, length - written, limit.RemainingMs());
}

bool CSession::Read(zuk::DString& buffer, DWORD count, int seconds, const char* endMarker, const char* abortMarker) {
    return ReadBefore(buffer, count, CDeadline::InSeconds(seconds), endMarker, abortMarker);
}

bool CSession::ReadBefore(zuk::DString& buffer, DWORD count, const CDeadline& due, const char* endMarker,
                          const char* abortMarker) {
    DWORD total = 0;
    while (total < count) {
        // A wait that the link stop ended is over, as at its time-out.
        if (!m_socket.HasHandle() || due.Passed() || CLinkStop::Requested())
            return false;
        const int wanted = static_cast<int>(std::min<DWORD>(count - total, sizeof(m_chunk)));
        const int received = m_socket.ReceiveWithin(m_chunk, wanted, due.RemainingMs());
        if (received <= 0) {
            if (m_socket.PeerClosed())
                return false;
            Sleep(kIdleReadPauseMs);
            continue;
        }
        const long passBegin = buffer.laenge();
        buffer.addstr(m_chunk, received);
        total += static_cast<DWORD>(received);
        if (HoldsFrom(buffer, endMarker, passBegin))
            return true;
        if (HoldsFrom(buffer, abortMarker, passBegin))
            return false;
    }
    return true;
}

bool CSession::ReadHeader(std::unique_ptr<NYXProtocolFrame::MessageInfo>& info, zuk::DString& header,
                          const CDeadline& due) {
    DWORD wanted = m_frame->GetHeaderLength();
    bool readFirst = true;
    while (!info) {
        if (readFirst) {
            const long before = header.laenge();
            if (!ReadBefore(header, wanted, due, nullptr, nullptr)) {
                LogLine(CMonitor::Notice, "CSession::receiveMessage - no response");
                return false;
            }
            if (header.laenge() - before != static_cast<long>(wanted)) {
                LogLine(CMonitor::Error, "CSession::receiveMessage - invalid response length");
                return false;
            }
        }
        const auto status = m_frame->CheckHeaderComplete(header, info, wanted);
        if (status == NYXProtocolFrame::HeaderValid || status == NYXProtocolFrame::HeaderIncomplete) {
            readFirst = true;
            continue;
        }
        LogFormat(CMonitor::Error, "CSession::receiveMessage - %s",
                  NYXProtocolFrame::GetStatusText(status).GetString());
        if (status != NYXProtocolFrame::HeaderInStream)
            return false;
        readFirst = false;
    }
    return true;
}

long long CSession::PayloadAllowanceMs(long length) {
    return kPayloadTimeoutSeconds * 1000LL + std::max(length, 0L) * 1000LL / kSlowestLineBytesPerSecond;
}

bool CSession::ReadWhileArriving(zuk::DString& buffer, DWORD count, const CDeadline& cap) {
    const long start = buffer.laenge();
    for (;;) {
        const long had = buffer.laenge();
        const DWORD got = static_cast<DWORD>(had - start);
        if (ReadBefore(buffer, count - got, CDeadline::InSeconds(kPayloadTimeoutSeconds).Before(cap), nullptr, nullptr))
            return true;
        if (buffer.laenge() == had || cap.Passed())
            return false;
    }
}

// A slow line brings a long body in over more than one pause's time; the body's own allowance
// bounds it, so that a peer that keeps sending single bytes still ends the read.
bool CSession::ReadPayload(const NYXProtocolFrame::MessageInfo& info, zuk::DString& payload, const CDeadline& limit) {
    const long expected = info.payloadLength;
    const long before = payload.laenge();
    if (before >= expected)
        return true;
    const CDeadline cap = CDeadline::In(PayloadAllowanceMs(expected)).Before(limit);
    if (!ReadWhileArriving(payload, static_cast<DWORD>(expected - before), cap)) {
        LogLine(CMonitor::Notice, "CSession::receiveMessage - no message data received");
        return false;
    }
    return true;
}

bool CSession::ReadHead(std::unique_ptr<NYXProtocolFrame::MessageInfo>& info, zuk::DString& body,
                        const CDeadline& due) {
    zuk::DString header;
    if (!ReadHeader(info, header, due))
        return false;
    const long headerLength = m_frame->GetHeaderLength();
    body.putstr(header.getstr() + headerLength, header.laenge() - headerLength);
    if (info->payloadLength <= kMaxFrameLength)
        return true;
    LogLine(CMonitor::Error, "CSession::receiveMessage - response length exceeds valid range ('0x8000')");
    return false;
}

bool CSession::Answers(BYTE replyId, BYTE sentId, int firmwareNumber) {
    if (replyId == sentId)
        return true;
    // Units up to the first numbering firmware take the id but need not give it back.
    return replyId == 0 && sentId != 0 && firmwareNumber <= NYXProtocolFrame::kFirstSequencedFirmware;
}

bool CSession::receiveMessage(zuk::DString& payload, int seconds, WORD& code, BYTE& reserved, const CDeadline& limit,
                              const Request& request) {
    if (!m_frame)
        throw std::logic_error("invalid 'Protocol Frame' pointer");
    try {
        // Garbage, single bytes or frames for others keep a peer talking, but the answer is due by
        // the time-out.
        const CDeadline due = CDeadline::InSeconds(seconds).Before(limit);
        for (;;) {
            std::unique_ptr<NYXProtocolFrame::MessageInfo> info;
            zuk::DString body;
            if (!ReadHead(info, body, due))
                return false;
            const bool answers = Answers(info->sequenceId, request.sequenceId, m_frame->GetFirmwareNumber());
            if (answers && info->payloadLength > request.longestReply) {
                LogFormat(CMonitor::Error,
                          "CSession::receiveMessage - response length %u exceeds the %ld bytes the request can get",
                          static_cast<unsigned>(info->payloadLength), request.longestReply);
                return false;
            }
            if (!ReadPayload(*info, body, limit))
                return false;
            if (!answers) {
                LogFormat(
                    CMonitor::Notice,
                    "CSession::receiveMessage - unasked frame dropped: code %u, sequence id %u (the request's %u)",
                    static_cast<unsigned>(info->code), static_cast<unsigned>(info->sequenceId),
                    static_cast<unsigned>(request.sequenceId));
                continue;
            }
            DWORD missing = 0;
            const auto status = m_frame->CheckFrameComplete(body, *info, missing, false);
            if (status != NYXProtocolFrame::FrameValid) {
                LogFormat(CMonitor::Error, "CSession::receiveMessage - %s",
                          NYXProtocolFrame::GetStatusText(status).GetString());
                return false;
            }
            code = info->code;
            reserved = info->reserved;
            payload = std::move(body);
            return true;
        }
    } catch (CBlockingSocketException* failure) {
        Log(failure);
        return false;
    }
}

void CSession::DropUnasked() {
    try {
        if (const int dropped = m_socket.HasHandle() ? m_socket.FlushWithin(0) : 0; dropped > 0)
            LogFormat(CMonitor::Notice, "CSession::DropUnasked - %d unasked bytes dropped before the request", dropped);
    } catch (CBlockingSocketException* failure) {
        Log(failure);
    }
}

void CSession::DropUntil(const CDeadline& due) {
    try {
        long dropped = 0;
        while (m_socket.HasHandle() && !due.Passed() && !CLinkStop::Requested()) {
            const int piece = m_socket.FlushWithin(due.RemainingMs());
            // Readable with nothing to read: the peer has closed.
            if (piece == 0 && !due.Passed() && !CLinkStop::Requested())
                break;
            dropped += piece;
        }
        if (dropped > 0)
            LogFormat(CMonitor::Notice, "CSession::DropUntil - %ld bytes of a stopped exchange dropped", dropped);
    } catch (CBlockingSocketException* failure) {
        Log(failure);
    }
}

void CSession::Flush(const CDeadline& limit) {
    try {
        m_socket.FlushWithin(CDeadline::InSeconds(CBlockingSocket::kFlushWaitSeconds).Before(limit).RemainingMs());
    } catch (CBlockingSocketException* failure) {
        Log(failure);
    }
}

} // namespace QXL_VARDO
