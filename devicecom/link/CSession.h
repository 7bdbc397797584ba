// A TCP client session: one blocking socket connected to a host and port, whole frames out,
// one checked framed reply at a time in, with the frame object of its link.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CBlockingSocket.h"
#include "devicecom/link/NYXProtocolFrame.h"
#include "zukcommon/DString.h"

namespace QXL_VARDO {

class CSession {
public:
    // Live sessions that the process-wide session table records; later ones get slot -1.
    static constexpr int USESSIONS = 5;
    // Longest frame that Send puts on the socket, and longest payload that a reply may announce.
    static constexpr long kMaxFrameLength = 0x8000;
    // How long the body of a reply may take once its header is in.
    static constexpr int kPayloadTimeoutSeconds = 20;

    CSession();
    virtual ~CSession();
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    int GetSlot() const { return m_slot; }
    // The frame object of the link, not owned.
    void SetProtocolFrame(NYXProtocolFrame* frame) { m_frame = frame; }
    CBlockingSocket& GetSocket() { return m_socket; }

    bool Connect(const CString& host, USHORT port);
    bool Close();
    // Writes the whole data when it is at most kMaxFrameLength bytes and a socket is open,
    // otherwise nothing; socket failures reach the caller.
    void Send(const zuk::DString& data, int seconds);
    // Appends up to count bytes; true once count bytes came or the end marker arrived; false when
    // the abort marker arrived, nothing came within the time-out, or the bytes stopped for it.
    bool Read(zuk::DString& buffer, DWORD count, int seconds, const char* endMarker, const char* abortMarker);
    // One framed reply: its payload, code and reserved byte. Socket failures are logged, not thrown.
    bool receiveMessage(zuk::DString& payload, int seconds, WORD& code, BYTE& reserved);
    void Flush();

private:
    bool ReadHeader(std::unique_ptr<NYXProtocolFrame::MessageInfo>& info, zuk::DString& header, int seconds);
    bool ReadPayload(const NYXProtocolFrame::MessageInfo& info, zuk::DString& payload);
    static void Log(CBlockingSocketException* failure);

    SOCKADDR_IN m_remote{};
    CBlockingSocket m_socket;
    int m_slot = -1;
    char m_chunk[2048] = {};
    NYXProtocolFrame* m_frame = nullptr;
};

} // namespace QXL_VARDO
