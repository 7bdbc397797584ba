#include "win/WinSock.h"

#include "win/Clock.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ifaddrs.h>
#include <net/if.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct SocketErrnoCode {
    int posix;
    int winsock;
};

constexpr SocketErrnoCode kSocketErrnoCodes[] = {
    {EINTR, WSAEINTR},
    {EBADF, WSAEBADF},
    {EACCES, WSAEACCES},
    {EPERM, WSAEACCES},
    {EFAULT, WSAEFAULT},
    {EINVAL, WSAEINVAL},
    {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},
    {EWOULDBLOCK, WSAEWOULDBLOCK},
    {EINPROGRESS, WSAEINPROGRESS},
    {EALREADY, WSAEALREADY},
    {ENOTSOCK, WSAENOTSOCK},
    {EDESTADDRREQ, WSAEDESTADDRREQ},
    {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE},
    {ENOPROTOOPT, WSAENOPROTOOPT},
    {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, WSAEOPNOTSUPP},
    {EPFNOSUPPORT, WSAEPFNOSUPPORT},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {EADDRINUSE, WSAEADDRINUSE},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},
    {ENETUNREACH, WSAENETUNREACH},
    {ENETRESET, WSAENETRESET},
    {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET},
    {EPIPE, WSAECONNRESET},
    {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},
    {EISCONN, WSAEISCONN},
    {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},
    {ETOOMANYREFS, WSAETOOMANYREFS},
    {ETIMEDOUT, WSAETIMEDOUT},
    {ECONNREFUSED, WSAECONNREFUSED},
    {ELOOP, WSAELOOP},
    {ENAMETOOLONG, WSAENAMETOOLONG},
    {EHOSTDOWN, WSAEHOSTDOWN},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
    {ENOTEMPTY, WSAENOTEMPTY},
    {EUSERS, WSAEUSERS},
    {EDQUOT, WSAEDQUOT},
    {ESTALE, WSAESTALE},
    {EREMOTE, WSAEREMOTE},
};

// errno is per thread already; WinSock codes that have no errno counterpart (the lookup codes)
// are kept in it as they are, above every errno value of the system.
int WinSockCodeOf(int posixError) {
    if (posixError == 0 || posixError >= WSABASEERR)
        return posixError;
    const auto* found = std::find_if(std::begin(kSocketErrnoCodes), std::end(kSocketErrnoCodes),
                                     [posixError](const SocketErrnoCode& entry) { return entry.posix == posixError; });
    return found != std::end(kSocketErrnoCodes) ? found->winsock : WSAEINVAL;
}

int LookupCodeOf(int addrinfoError) {
    switch (addrinfoError) {
    case EAI_AGAIN:
        return WSATRY_AGAIN;
    case EAI_FAIL:
    case EAI_MEMORY:
    case EAI_SYSTEM:
        return WSANO_RECOVERY;
    default:
        return WSAHOST_NOT_FOUND;
    }
}

// The record a lookup returns, with the storage its pointers point into.
struct HostRecord {
    hostent entry{};
    std::string name;
    std::vector<in_addr> addresses;
    std::vector<char*> addressList;
    char* noAliases[1] = {nullptr};

    hostent* Publish() {
        addressList.clear();
        for (in_addr& address : addresses)
            addressList.push_back(reinterpret_cast<char*>(&address));
        addressList.push_back(nullptr);
        entry.h_name = name.data();
        entry.h_aliases = noAliases;
        entry.h_addrtype = AF_INET;
        entry.h_length = sizeof(in_addr);
        entry.h_addr_list = addressList.data();
        return &entry;
    }
};

thread_local HostRecord t_hostRecord;

int RemainingRealMs(win::Clock::RealClock::time_point deadline) {
    const auto left = deadline - win::Clock::RealClock::now();
    if (left <= win::Clock::RealClock::duration::zero())
        return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::min<long long>(ms, 1 << 30));
}

// The version a caller asked for when it is one that Winsock has (1.0 to 2.2), else the highest:
// a caller that checks for the version it asked for must find it.
WORD NegotiatedVersion(WORD requested) {
    const int major = LOBYTE(requested);
    const int minor = HIBYTE(requested);
    const bool known = (major == 1 && minor <= 1) || (major == 2 && minor <= 2);
    return known ? requested : MAKEWORD(2, 2);
}

} // namespace

int WSAStartup(WORD versionRequested, LPWSADATA data) {
    static std::once_flag ignoreSigpipe;
    std::call_once(ignoreSigpipe, [] { std::signal(SIGPIPE, SIG_IGN); });
    if (data) {
        std::memset(data, 0, sizeof(*data));
        data->wVersion = NegotiatedVersion(versionRequested);
        data->wHighVersion = MAKEWORD(2, 2);
        std::strcpy(data->szDescription, "WinSock 2.0");
        std::strcpy(data->szSystemStatus, "Running");
    }
    return 0;
}

int WSACleanup() {
    return 0;
}

int WSACancelBlockingCall() {
    return 0;
}

int WSAGetLastError() {
    return WinSockCodeOf(errno);
}

void WSASetLastError(int error) {
    errno = error;
}

int closesocket(SOCKET s) {
    return ::close(s) == 0 ? 0 : SOCKET_ERROR;
}

int ioctlsocket(SOCKET s, long command, ULONG* argument) {
    if (!argument) {
        errno = EFAULT;
        return SOCKET_ERROR;
    }
    int value = static_cast<int>(*argument);
    if (::ioctl(s, static_cast<unsigned long>(command), &value) != 0)
        return SOCKET_ERROR;
    *argument = static_cast<ULONG>(value);
    return 0;
}

int WSAPoll(WSAPOLLFD* sockets, ULONG count, INT timeoutMs) {
    const bool unlimited = timeoutMs < 0;
    const auto deadline = win::Clock::Deadline(unlimited ? INFINITE : static_cast<DWORD>(timeoutMs));
    for (;;) {
        const int waitMs = unlimited ? -1 : RemainingRealMs(deadline);
        const int ready = ::poll(sockets, count, waitMs);
        if (ready >= 0) {
            WSASetLastError(0);
            return ready;
        }
        if (errno != EINTR)
            return SOCKET_ERROR;
    }
}

std::vector<in_addr> WSAInterfaceBroadcastAddresses() {
    std::vector<in_addr> addresses;
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return addresses;
    constexpr unsigned kWanted = IFF_UP | IFF_BROADCAST;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        if (each->ifa_addr == nullptr || each->ifa_addr->sa_family != AF_INET || each->ifa_broadaddr == nullptr ||
            (each->ifa_flags & kWanted) != kWanted || (each->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        addresses.push_back(reinterpret_cast<const sockaddr_in*>(each->ifa_broadaddr)->sin_addr);
    }
    ::freeifaddrs(interfaces);
    return addresses;
}

bool WSAInterfaceBroadcastOf(in_addr address, in_addr* broadcast) {
    ifaddrs* interfaces = nullptr;
    if (broadcast == nullptr || ::getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each != nullptr && !found; each = each->ifa_next) {
        if (each->ifa_addr == nullptr || each->ifa_addr->sa_family != AF_INET || each->ifa_netmask == nullptr)
            continue;
        const in_addr held = reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr;
        if (held.s_addr != address.s_addr)
            continue;
        const in_addr mask = reinterpret_cast<const sockaddr_in*>(each->ifa_netmask)->sin_addr;
        broadcast->s_addr = held.s_addr | ~mask.s_addr;
        found = true;
    }
    ::freeifaddrs(interfaces);
    return found;
}

hostent* WSALookupHostByName(const char* name) {
    if (!name) {
        WSASetLastError(WSAEFAULT);
        return nullptr;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(name, nullptr, &hints, &found);
    if (rc != 0 || !found) {
        WSASetLastError(LookupCodeOf(rc));
        return nullptr;
    }
    HostRecord& record = t_hostRecord;
    record.name = found->ai_canonname ? found->ai_canonname : name;
    record.addresses.clear();
    for (const addrinfo* each = found; each; each = each->ai_next)
        record.addresses.push_back(reinterpret_cast<const sockaddr_in*>(each->ai_addr)->sin_addr);
    ::freeaddrinfo(found);
    return record.Publish();
}

hostent* WSALookupHostByAddr(const char* address, int length, int family) {
    if (!address || family != AF_INET || length != static_cast<int>(sizeof(in_addr))) {
        WSASetLastError(WSAEFAULT);
        return nullptr;
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    std::memcpy(&peer.sin_addr, address, sizeof(in_addr));
    char host[NI_MAXHOST] = {};
    const int rc = ::getnameinfo(reinterpret_cast<const sockaddr*>(&peer), sizeof(peer), host, sizeof(host), nullptr, 0,
                                 NI_NAMEREQD);
    if (rc != 0) {
        WSASetLastError(LookupCodeOf(rc));
        return nullptr;
    }
    HostRecord& record = t_hostRecord;
    record.name = host;
    record.addresses.assign(1, peer.sin_addr);
    return record.Publish();
}
