// One socket with blocking operations whose waits are bounded in whole seconds. Every failure
// throws a new CBlockingSocketException naming the operation (see the .cpp for the texts).
#pragma once

#include "afx/CObject.h"
#include "afx/CString.h"
#include "devicecom/link/CBlockingSocketException.h"
#include "win/WinSock.h"

namespace QXL_VARDO {

class CBlockingSocket : public CObject {
    DECLARE_DYNAMIC(CBlockingSocket)
public:
    // How long Flush waits for bytes still on their way.
    static constexpr int kFlushWaitSeconds = 1;

    CBlockingSocket() = default;
    ~CBlockingSocket() override = default; // the owner closes the socket

    bool HasHandle() const { return m_hSocket != INVALID_SOCKET; }
    SOCKET GetHandle() const { return m_hSocket; }
    operator SOCKET() const { return m_hSocket; }

    void CloseQuietly();
    void Create(int type = SOCK_STREAM);
    void Bind(const SOCKADDR_IN& address);
    void Listen();
    // False, without throwing, when the wait was interrupted.
    bool Accept(CBlockingSocket& target, SOCKADDR_IN* address);
    void Close();
    void Connect(const SOCKADDR_IN& address);
    // As Connect, but gives up with "Connect" and WSAETIMEDOUT when the peer has not answered
    // within the wait, however long the system would go on trying.
    void Connect(const SOCKADDR_IN& address, int seconds);
    int Send(const char* bytes, int length, int seconds);
    int SendWithin(const char* bytes, int length, DWORD milliseconds);
    // All bytes, each send waiting at most the given seconds.
    int Write(const char* bytes, int length, int seconds);
    // 0 when nothing arrived within the wait or the peer closed.
    int Receive(char* buffer, int capacity, int seconds);
    int ReceiveWithin(char* buffer, int capacity, DWORD milliseconds);
    // True once a receive found that the peer closed its side: nothing will arrive any more.
    bool PeerClosed() const { return m_peerClosed; }
    // Reads and discards what is pending, waiting at most 1 s (or the given wait) for it; gives
    // the number of bytes discarded.
    int Flush();
    int FlushWithin(DWORD milliseconds);
    int ReceiveDatagram(char* buffer, int capacity, SOCKADDR_IN* address, int seconds);
    int ReceiveDatagramWithin(char* buffer, int capacity, SOCKADDR_IN* address, DWORD milliseconds);
    int SendDatagram(const char* bytes, int length, const SOCKADDR_IN& address, int seconds);
    void GetPeerName(SOCKADDR_IN* address);
    void GetSockName(SOCKADDR_IN* address);

    // The first IPv4 address of the host, with the port.
    static SOCKADDR_IN GetHostByName(const char* name, USHORT port = 0);
    static CString GetHostByAddr(const SOCKADDR_IN& address);
    // An address from dotted text (the system's dotted-address conversion) and a port.
    static SOCKADDR_IN MakeAddress(const char* dotted, USHORT port);

private:
    // Waits for the socket to become readable (or writable); false on time-out.
    bool WaitReady(short events, DWORD milliseconds, const char* operation) const;

    SOCKET m_hSocket = INVALID_SOCKET;
    bool m_peerClosed = false;
};

} // namespace QXL_VARDO
