#include "app/device/CVARDOLinkProbe.h"

#include "win/WinSock.h"

#include <cstring>

namespace {

bool ResolveAddress(const CString& host, int port, sockaddr_in& address) {
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(port));
    if (inet_pton(AF_INET, host, &address.sin_addr) == 1)
        return true;
    const hostent* found = gethostbyname(host);
    if (found == nullptr || found->h_addrtype != AF_INET || found->h_addr_list[0] == nullptr)
        return false;
    std::memcpy(&address.sin_addr, found->h_addr_list[0], sizeof(address.sin_addr));
    return true;
}

// The socket's own error in the layer's codes: the layer keeps the system's error where the last
// error lives and reads it back as a WinSock code.
int SocketCodeOf(int failure) {
    WSASetLastError(failure);
    return WSAGetLastError();
}

CVARDOLinkProbe::Outcome OutcomeOfError(int error) {
    return error == WSAECONNREFUSED ? CVARDOLinkProbe::Outcome::Refused : CVARDOLinkProbe::Outcome::NoAnswer;
}

} // namespace

CVARDOLinkProbe::Outcome CVARDOLinkProbe::Probe(const CString& host, int port, int timeoutMs) {
    sockaddr_in address{};
    if (!ResolveAddress(host, port, address))
        return Outcome::NoAnswer;
    const SOCKET probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe == INVALID_SOCKET)
        return Outcome::NoAnswer;
    ULONG nonBlocking = 1;
    ioctlsocket(probe, FIONBIO, &nonBlocking);
    Outcome outcome = Outcome::Accepted;
    if (connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == SOCKET_ERROR) {
        const int error = WSAGetLastError();
        if (error != WSAEWOULDBLOCK && error != WSAEINPROGRESS) {
            outcome = OutcomeOfError(error);
        } else {
            WSAPOLLFD wait{probe, POLLOUT, 0};
            int failure = 0;
            socklen_t length = sizeof(failure);
            if (WSAPoll(&wait, 1, timeoutMs) <= 0)
                outcome = Outcome::NoAnswer;
            else if (getsockopt(probe, SOL_SOCKET, SO_ERROR, &failure, &length) != 0)
                outcome = Outcome::NoAnswer;
            else if (failure != 0)
                outcome = OutcomeOfError(SocketCodeOf(failure));
        }
    }
    closesocket(probe);
    return outcome;
}
