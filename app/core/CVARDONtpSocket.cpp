#include "app/core/CVARDONtpSocket.h"

#include "app/core/Guard.h"

#include <cstring>

CVARDONtpSocket::~CVARDONtpSocket() {
    Close();
}

BOOL CVARDONtpSocket::Create() {
    m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    return m_socket != INVALID_SOCKET;
}

BOOL CVARDONtpSocket::Connect(const char* host, int port) {
    return vardo::Guarded("CVARDONtpSocket::Connect", FALSE, [&]() -> BOOL {
        if (host == nullptr || port <= 0 || port > 0xFFFF)
            return FALSE;
        SOCKADDR_IN address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = inet_addr(host);
        if (address.sin_addr.s_addr == INADDR_NONE) {
            const HOSTENT* found = gethostbyname(host);
            if (found == nullptr || found->h_addr_list == nullptr || found->h_addr_list[0] == nullptr ||
                found->h_length != static_cast<int>(sizeof address.sin_addr))
                return FALSE;
            std::memcpy(&address.sin_addr, found->h_addr_list[0], sizeof address.sin_addr);
        }
        return ::connect(m_socket, reinterpret_cast<const SOCKADDR*>(&address), sizeof address) != SOCKET_ERROR;
    });
}

BOOL CVARDONtpSocket::Send(const char* data, int length) {
    return ::send(m_socket, data, static_cast<std::size_t>(length), 0) != SOCKET_ERROR;
}

int CVARDONtpSocket::Receive(unsigned char* buffer, int size) {
    return static_cast<int>(::recv(m_socket, buffer, static_cast<std::size_t>(size), 0));
}

BOOL CVARDONtpSocket::IsReadible(BOOL& readable, DWORD timeoutMs) {
    return vardo::Guarded("CVARDONtpSocket::IsReadible", FALSE, [&]() -> BOOL {
        WSAPOLLFD poll{m_socket, POLLIN, 0};
        const int ready = WSAPoll(&poll, 1, static_cast<INT>(timeoutMs));
        if (ready == SOCKET_ERROR)
            return FALSE;
        readable = ready > 0 && poll.revents != 0;
        return TRUE;
    });
}

void CVARDONtpSocket::Close() {
    if (m_socket != INVALID_SOCKET) {
        closesocket(m_socket);
        m_socket = INVALID_SOCKET;
    }
}
