#include "devicecom/link/CBlockingSocket.h"

#include "devicecom/link/CLinkStop.h"

#include <algorithm>
#include <cstring>

namespace QXL_VARDO {

IMPLEMENT_DYNAMIC(CBlockingSocket, CObject)

namespace {

constexpr int kFlushPiece = 128;
constexpr int kMillisecondsPerSecond = 1000;

[[noreturn]] void Throw(const char* operation) {
    throw new CBlockingSocketException(operation);
}

void ThrowIfFailed(int result, const char* operation) {
    if (result == SOCKET_ERROR)
        Throw(operation);
}

sockaddr* AsSockaddr(SOCKADDR_IN* address) {
    return reinterpret_cast<sockaddr*>(address);
}

const sockaddr* AsSockaddr(const SOCKADDR_IN& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

DWORD Milliseconds(int seconds) {
    return seconds > 0 ? static_cast<DWORD>(seconds) * kMillisecondsPerSecond : 0;
}

} // namespace

bool CBlockingSocket::WaitReady(short events, DWORD milliseconds, const char* operation) const {
    WSAPOLLFD waiting{m_hSocket, events, 0};
    const int ready = CLinkStop::Poll(waiting, milliseconds);
    ThrowIfFailed(ready, operation);
    return ready > 0;
}

void CBlockingSocket::CloseQuietly() {
    if (HasHandle())
        closesocket(m_hSocket);
    m_hSocket = INVALID_SOCKET;
}

void CBlockingSocket::Create(int type) {
    m_peerClosed = false;
    m_hSocket = socket(AF_INET, type, 0);
    if (m_hSocket == INVALID_SOCKET)
        Throw("Create");
}

void CBlockingSocket::Bind(const SOCKADDR_IN& address) {
    ThrowIfFailed(bind(m_hSocket, AsSockaddr(address), sizeof(address)), "Bind");
}

void CBlockingSocket::Listen() {
    ThrowIfFailed(listen(m_hSocket, 5), "Listen");
}

bool CBlockingSocket::Accept(CBlockingSocket& target, SOCKADDR_IN* address) {
    SOCKADDR_IN peer{};
    socklen_t length = sizeof(peer);
    target.m_peerClosed = false;
    target.m_hSocket = accept(m_hSocket, AsSockaddr(&peer), &length);
    if (target.m_hSocket == INVALID_SOCKET) {
        if (WSAGetLastError() == WSAEINTR)
            return false;
        Throw("Accept");
    }
    if (address)
        *address = peer;
    return true;
}

void CBlockingSocket::Close() {
    const int result = closesocket(m_hSocket);
    m_hSocket = INVALID_SOCKET;
    ThrowIfFailed(result, "Close");
}

void CBlockingSocket::Connect(const SOCKADDR_IN& address) {
    ThrowIfFailed(connect(m_hSocket, AsSockaddr(address), sizeof(address)), "Connect");
}

void CBlockingSocket::Connect(const SOCKADDR_IN& address, int seconds) {
    ULONG nonBlocking = 1;
    ThrowIfFailed(ioctlsocket(m_hSocket, FIONBIO, &nonBlocking), "Connect");
    if (connect(m_hSocket, AsSockaddr(address), sizeof(address)) == SOCKET_ERROR) {
        if (WSAGetLastError() != WSAEINPROGRESS)
            Throw("Connect");
        if (!WaitReady(POLLOUT, Milliseconds(seconds), "Connect")) {
            WSASetLastError(WSAETIMEDOUT);
            Throw("Connect");
        }
        int failure = 0;
        socklen_t length = sizeof(failure);
        ThrowIfFailed(getsockopt(m_hSocket, SOL_SOCKET, SO_ERROR, &failure, &length), "Connect");
        if (failure != 0) {
            WSASetLastError(failure);
            Throw("Connect");
        }
    }
    ULONG blocking = 0;
    ThrowIfFailed(ioctlsocket(m_hSocket, FIONBIO, &blocking), "Connect");
}

int CBlockingSocket::Send(const char* bytes, int length, int seconds) {
    return SendWithin(bytes, length, Milliseconds(seconds));
}

int CBlockingSocket::SendWithin(const char* bytes, int length, DWORD milliseconds) {
    if (!WaitReady(POLLOUT, milliseconds, "Send")) {
        if (length > 0)
            Throw("Send timeout");
        return 0;
    }
    const auto sent = send(m_hSocket, bytes, static_cast<size_t>(length), 0);
    ThrowIfFailed(static_cast<int>(sent), "Send");
    return static_cast<int>(sent);
}

int CBlockingSocket::Write(const char* bytes, int length, int seconds) {
    int written = 0;
    while (written < length)
        written += Send(bytes + written, length - written, seconds);
    return written;
}

int CBlockingSocket::Receive(char* buffer, int capacity, int seconds) {
    return ReceiveWithin(buffer, capacity, Milliseconds(seconds));
}

int CBlockingSocket::ReceiveWithin(char* buffer, int capacity, DWORD milliseconds) {
    if (!WaitReady(POLLIN, milliseconds, "Receive error"))
        return 0;
    const auto received = recv(m_hSocket, buffer, static_cast<size_t>(capacity), 0);
    ThrowIfFailed(static_cast<int>(received), "Receive error");
    // Readable and nothing to read: the peer has closed.
    if (received == 0 && capacity > 0)
        m_peerClosed = true;
    return static_cast<int>(received);
}

int CBlockingSocket::Flush() {
    return FlushWithin(Milliseconds(kFlushWaitSeconds));
}

int CBlockingSocket::FlushWithin(DWORD milliseconds) {
    if (!WaitReady(POLLIN, milliseconds, "flush error"))
        return 0;
    ULONG pending = 0;
    ThrowIfFailed(ioctlsocket(m_hSocket, FIONREAD, &pending), "flush error");
    char piece[kFlushPiece];
    int discarded = 0;
    while (static_cast<ULONG>(discarded) < pending) {
        const int wanted = static_cast<int>(std::min<ULONG>(pending - static_cast<ULONG>(discarded), kFlushPiece));
        const auto received = recv(m_hSocket, piece, static_cast<size_t>(wanted), 0);
        ThrowIfFailed(static_cast<int>(received), "flush error");
        if (received == 0)
            break;
        discarded += static_cast<int>(received);
    }
    return discarded;
}

int CBlockingSocket::ReceiveDatagram(char* buffer, int capacity, SOCKADDR_IN* address, int seconds) {
    return ReceiveDatagramWithin(buffer, capacity, address, Milliseconds(seconds));
}

int CBlockingSocket::ReceiveDatagramWithin(char* buffer, int capacity, SOCKADDR_IN* address, DWORD milliseconds) {
    if (!WaitReady(POLLIN, milliseconds, "ReceiveDatagram"))
        return 0;
    SOCKADDR_IN peer{};
    socklen_t length = sizeof(peer);
    const auto received = recvfrom(m_hSocket, buffer, static_cast<size_t>(capacity), 0, AsSockaddr(&peer), &length);
    ThrowIfFailed(static_cast<int>(received), "ReceiveDatagram");
    if (address)
        *address = peer;
    return static_cast<int>(received);
}

int CBlockingSocket::SendDatagram(const char* bytes, int length, const SOCKADDR_IN& address, int seconds) {
    if (!WaitReady(POLLOUT, Milliseconds(seconds), "SendDatagram")) {
        if (length > 0)
            Throw("Send timeout");
        return 0;
    }
    const auto sent = sendto(m_hSocket, bytes, static_cast<size_t>(length), 0, AsSockaddr(address), sizeof(address));
    ThrowIfFailed(static_cast<int>(sent), "SendDatagram");
    return static_cast<int>(sent);
}

void CBlockingSocket::GetPeerName(SOCKADDR_IN* address) {
    socklen_t length = sizeof(*address);
    ThrowIfFailed(getpeername(m_hSocket, AsSockaddr(address), &length), "GetPeerName");
}

void CBlockingSocket::GetSockName(SOCKADDR_IN* address) {
    socklen_t length = sizeof(*address);
    ThrowIfFailed(getsockname(m_hSocket, AsSockaddr(address), &length), "GetSockName");
}

SOCKADDR_IN CBlockingSocket::GetHostByName(const char* name, USHORT port) {
    const hostent* host = gethostbyname(name);
    if (!host || !host->h_addr_list || !host->h_addr_list[0])
        Throw("GetHostByName");
    SOCKADDR_IN address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    std::memcpy(&address.sin_addr, host->h_addr_list[0], sizeof(address.sin_addr));
    return address;
}

CString CBlockingSocket::GetHostByAddr(const SOCKADDR_IN& address) {
    const hostent* host =
        gethostbyaddr(reinterpret_cast<const char*>(&address.sin_addr), sizeof(address.sin_addr), AF_INET);
    if (!host)
        Throw("GetHostByAddr");
    return CString(host->h_name);
}

SOCKADDR_IN CBlockingSocket::MakeAddress(const char* dotted, USHORT port) {
    SOCKADDR_IN address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = inet_addr(dotted ? dotted : "");
    return address;
}

} // namespace QXL_VARDO
