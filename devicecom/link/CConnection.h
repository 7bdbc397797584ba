// The abstract device link: one object per open conversation with a device. It owns the frame
// object, the decoded header of the frame being received, a receive buffer under a lock, the
// events by which receive callbacks wake a waiting sender, and the shared receive checks.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CDeadline.h"
#include "devicecom/link/CLinkStop.h"
#include "devicecom/link/NYXProtocolFrame.h"
#include "win/Synch.h"
#include "win/WinTypes.h"
#include "zukcommon/CNYXCriticalSection.h"
#include "zukcommon/ExtendedDString.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

namespace QXL_VARDO {

class CConnection {
public:
    // Called by a listening link for every frame received while listening.
    using IncomingMessageCallback = void (*)(WORD code, zuk::DString* payload);

    // The largest payload a received header may announce.
    static constexpr long kMaxPayloadLength = 0x8000;
    // The longest reply of a request that answers with a short record (log-in, identity, a
    // setting): what a reply's body may take on a slow line follows from it.
    static constexpr long kShortReply = 1024;

    CConnection();
    virtual ~CConnection();
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    virtual bool Disconnect() = 0;
    virtual bool Connect() = 0;
    virtual bool Listen() = 0;
    virtual bool HangUp() = 0;
    virtual bool StopListen() = 0;
    // Checks the receive buffer after new bytes were appended; the caller holds the receive lock.
    virtual void CheckFrameData();
    // Sends payload with code in one frame and waits up to timeout seconds for the reply, which
    // then replaces payload and code. 1: a reply arrived; 0: no connection, no reply or a failure.
    // A timeout below 1 only sends and returns 1 with payload empty.
    virtual int SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine,
                       int timeout) = 0;

    // The time-out, then as long as the longest reply of the request takes at the line's speed
    // (bytes a second), with its header, and one step of the stretch on top.
    static long long ReplyLimitMs(int timeoutSeconds, DWORD extensionMs, long bytesPerSecond,
                                  long longestReply = kMaxPayloadLength);

    // The longest one SndRcv of this link can take with `timeoutSeconds` for a request whose
    // reply holds at most `longestReply` payload bytes: every attempt, pause and stretch the
    // link allows itself. Links that answer from a file take no longer than the time-out.
    virtual long long LongestExchangeMs(int timeoutSeconds, long longestReply) const;

    // The reply code that no failed exchange can be taken for a device's answer by.
    static constexpr SHORT kNoReply = -1;

    // The one reading of an exchange that every caller makes: SndRcv, then the reply's code when
    // a reply came; otherwise kNoReply and an empty payload, whatever the link left behind, so that
    // neither the request's own number nor part of a frame passes for the device's answer. A
    // time-out below 1 awaits no reply and so gives kNoReply too, with what SndRcv left in
    // payload. received: SndRcv's own result.
    // longestReply: the most payload bytes the request can get back; a reply announcing more is
    // not its answer, and the exchange's limit allows the body no more time than these bytes take.
    SHORT Request(zuk::DString& payload, SHORT command, BYTE address, BYTE ownAddress, BYTE routeLine, int timeout,
                  int* received = nullptr, long longestReply = kMaxPayloadLength);
    // The longest reply of the request being exchanged (Request's longestReply; the largest
    // payload for a SndRcv called directly).
    long GetLongestReply() const { return m_longestReply; }
    // What the last Request gave: a member that failed on it can tell a refusal of the unit (a
    // code other than 1) from an accepted answer it could not read (1), or no answer (kNoReply).
    SHORT GetLastReplyCode() const { return m_lastReplyCode; }

    NYXProtocolFrame* GetProtocolFrame();
    // A fresh frame object: firmware number 0, sequence id 1; a new conversation, in which no
    // stopped exchange's reply is awaited.
    NYXProtocolFrame* CreateProtocolFrame();
    int GetFirmwareNumber() const;
    void SetFirmwareNumber(int firmwareNumber);
    bool HasMessageInfo() const { return m_messageInfo != nullptr; }
    const NYXProtocolFrame::MessageInfo* GetMessageInfo() const { return m_messageInfo.get(); }
    void ResetReceiveState();
    // Appends received bytes and checks them: 1 a whole frame is in, 0 more bytes are needed,
    // -2 the bytes are no valid frame. The caller holds the receive lock.
    int RecBufferAdd(const char* bytes, long count);

    // Guards the receive buffer, the decoded header and the last-receive time.
    zuk::CNYXCriticalSection& GetReceiveLock() { return m_csReceive; }

    // Read and set by the callers' thread and the link's listen, CAPI and worker threads alike.
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bListening{false};
    int m_nAttempts = 3;
    int m_nConnectTimeout = 60; // seconds
    std::atomic<IncomingMessageCallback> m_pIncomingMessage{nullptr};
    CString m_strStatus;
    CString m_strLastError;

protected:
    // The reply wait of the links whose receive threads signal a whole frame: waits up to
    // timeoutSeconds for one of the events; while stillArriving() says a reply is coming in
    // after a time-out, the wait goes on in steps of extensionMs, but all of it ends within
    // ReplyLimitMs of the line's speed and the request's longest reply, however long bytes keep
    // trickling in. Gives the wait's result.
    // The calling thread's link stop ends the wait as its time-out does (WAIT_TIMEOUT); the reply
    // may then still come until the wait's limit, before which the next request awaits it
    // (AwaitStaleReply).
    template <typename StillArriving>
    DWORD AwaitReply(const HANDLE* events, DWORD count, int timeoutSeconds, DWORD extensionMs, long bytesPerSecond,
                     StillArriving stillArriving) {
        const CDeadline limit =
            CDeadline::In(ReplyLimitMs(timeoutSeconds, extensionMs, bytesPerSecond, GetLongestReply()));
        DWORD waited = CLinkStop::WaitForAny(count, events, static_cast<DWORD>(timeoutSeconds) * 1000);
        while (waited == WAIT_TIMEOUT && !limit.Passed() && !CLinkStop::Requested() && stillArriving())
            waited = CLinkStop::WaitForAny(count, events, std::min(extensionMs, limit.RemainingMs()));
        if (waited == WAIT_TIMEOUT && CLinkStop::Requested())
            m_staleReplyDue = limit;
        return waited;
    }

    // The user gave the exchange up: logged as "<linkName>::SndRcv - stopped by the user, the
    // exchange ends unanswered", payload emptied, the link kept up. Gives SndRcv's 0.
    static int Stopped(const char* linkName, zuk::DString& payload);
    // Before the next request is sent: the reply of an exchange the user stopped may still be on
    // its way and would pass for the next request's answer, so the link waits for it
    // (WaitForStaleReply) until m_staleReplyDue. False when the user stops this wait too (the
    // reply is then still awaited next time).
    bool AwaitStaleReply(const char* linkName);
    // Waits up to `due` for the stale reply; the links whose receive callbacks signal a whole
    // frame end the wait once one is in, and the next request's receive state reset drops it.
    virtual void WaitForStaleReply(const CDeadline& due);

    // Until when the reply of a stopped exchange may still come; nothing when none is awaited.
    std::optional<CDeadline> m_staleReplyDue;

    HANDLE m_hConnected;
    HANDLE m_hDisconnected;
    HANDLE m_hLinkError;
    HANDLE m_hFrameComplete;
    HANDLE m_hFrameError;
    zuk::CNYXCriticalSection m_csReceive;
    zuk::ExtendedDString m_receiveBuffer;
    double m_lastReceiveTime = 0.0; // OLE DATE, local time
    std::unique_ptr<NYXProtocolFrame> m_frame;
    std::unique_ptr<NYXProtocolFrame::MessageInfo> m_messageInfo;

private:
    void CheckReceivedFrame();

    SHORT m_lastReplyCode = kNoReply;
    long m_longestReply = kMaxPayloadLength;
    // Decodes the header when none is decoded yet; gives the status of the header check.
    NYXProtocolFrame::FrameStatus DecodeHeader();
};

} // namespace QXL_VARDO
