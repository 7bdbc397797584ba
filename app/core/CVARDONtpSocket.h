// The UDP socket of the SNTP client over the layer's sockets; waits run on the layer's clock.
#pragma once

#include "win/WinSock.h"

class CVARDONtpSocket {
public:
    CVARDONtpSocket() = default;
    ~CVARDONtpSocket();
    CVARDONtpSocket(const CVARDONtpSocket&) = delete;
    CVARDONtpSocket& operator=(const CVARDONtpSocket&) = delete;

    BOOL Create();
    // A dotted address, else the first address of the name.
    BOOL Connect(const char* host, int port);
    BOOL Send(const char* data, int length);
    // The bytes received, or SOCKET_ERROR.
    int Receive(unsigned char* buffer, int size);
    // Waits at most `timeoutMs` for data (or a pending error) to read.
    BOOL IsReadible(BOOL& readable, DWORD timeoutMs);
    void Close();

private:
    SOCKET m_socket = INVALID_SOCKET;
};
