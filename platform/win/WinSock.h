// WinSock 2 subset on BSD sockets. The socket calls that behave alike on both systems (socket,
// bind, listen, accept, connect, send, recv, sendto, recvfrom, getpeername, getsockname,
// setsockopt, htons, inet_addr, inet_ntoa) are the system's own; this header adds the calls
// whose names or behaviour differ: start-up and clean-up, closesocket, ioctlsocket, WSAPoll with
// waits through win::Clock, host lookup that reports WinSock codes, and WSAGetLastError.
#pragma once

#include "win/WinTypes.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <vector>

using SOCKET = int;
#define INVALID_SOCKET (-1)
#define SOCKET_ERROR (-1)

using SOCKADDR = sockaddr;
using SOCKADDR_IN = sockaddr_in;
using LPSOCKADDR = sockaddr*;
using HOSTENT = hostent;
using WSAPOLLFD = pollfd;

#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128

struct WSADATA {
    WORD wVersion;
    WORD wHighVersion;
    char szDescription[WSADESCRIPTION_LEN + 1];
    char szSystemStatus[WSASYS_STATUS_LEN + 1];
    unsigned short iMaxSockets;
    unsigned short iMaxUdpDg;
    char* lpVendorInfo;
};
using LPWSADATA = WSADATA*;

// WinSock error codes.
#define WSABASEERR 10000
#define WSAEINTR 10004
#define WSAEBADF 10009
#define WSAEACCES 10013
#define WSAEFAULT 10014
#define WSAEINVAL 10022
#define WSAEMFILE 10024
#define WSAEWOULDBLOCK 10035
#define WSAEINPROGRESS 10036
#define WSAEALREADY 10037
#define WSAENOTSOCK 10038
#define WSAEDESTADDRREQ 10039
#define WSAEMSGSIZE 10040
#define WSAEPROTOTYPE 10041
#define WSAENOPROTOOPT 10042
#define WSAEPROTONOSUPPORT 10043
#define WSAESOCKTNOSUPPORT 10044
#define WSAEOPNOTSUPP 10045
#define WSAEPFNOSUPPORT 10046
#define WSAEAFNOSUPPORT 10047
#define WSAEADDRINUSE 10048
#define WSAEADDRNOTAVAIL 10049
#define WSAENETDOWN 10050
#define WSAENETUNREACH 10051
#define WSAENETRESET 10052
#define WSAECONNABORTED 10053
#define WSAECONNRESET 10054
#define WSAENOBUFS 10055
#define WSAEISCONN 10056
#define WSAENOTCONN 10057
#define WSAESHUTDOWN 10058
#define WSAETOOMANYREFS 10059
#define WSAETIMEDOUT 10060
#define WSAECONNREFUSED 10061
#define WSAELOOP 10062
#define WSAENAMETOOLONG 10063
#define WSAEHOSTDOWN 10064
#define WSAEHOSTUNREACH 10065
#define WSAENOTEMPTY 10066
#define WSAEPROCLIM 10067
#define WSAEUSERS 10068
#define WSAEDQUOT 10069
#define WSAESTALE 10070
#define WSAEREMOTE 10071
#define WSASYSNOTREADY 10091
#define WSAVERNOTSUPPORTED 10092
#define WSANOTINITIALISED 10093
#define WSAHOST_NOT_FOUND 11001
#define WSATRY_AGAIN 11002
#define WSANO_RECOVERY 11003
#define WSANO_DATA 11004

// Always succeeds and grants version 2.0 when asked for it, the highest version otherwise.
// Sending on a connection the peer has closed fails with WSAECONNRESET, as on Windows, instead of
// raising SIGPIPE: the start-up ignores that signal for the process.
int WSAStartup(WORD versionRequested, LPWSADATA data);
int WSACleanup();
int WSACancelBlockingCall();

// The last socket failure of this thread as a WinSock code (0 when none).
int WSAGetLastError();
void WSASetLastError(int error);

int closesocket(SOCKET s);

// FIONBIO and FIONREAD.
int ioctlsocket(SOCKET s, long command, ULONG* argument);

// Waits at most timeoutMs of win::Clock time (negative: no limit); the result is the number of
// ready sockets, 0 on time-out, SOCKET_ERROR on failure.
int WSAPoll(WSAPOLLFD* sockets, ULONG count, INT timeoutMs);

// The broadcast addresses of the IPv4 interfaces that are up and can broadcast, as
// SIO_GET_INTERFACE_LIST gives them (iiBroadcastAddress), in the system's order; loopback
// interfaces are left out.
std::vector<in_addr> WSAInterfaceBroadcastAddresses();
// The broadcast address of the IPv4 interface that holds `address` (its address with every host
// bit set, as SIO_GET_INTERFACE_LIST gives it with the interface's net mask), loopback included;
// false when no interface holds it.
bool WSAInterfaceBroadcastOf(in_addr address, in_addr* broadcast);

// Thread-safe lookups (one result record per thread, valid until the thread's next lookup); a
// failure sets WSAHOST_NOT_FOUND, WSATRY_AGAIN or WSANO_RECOVERY.
hostent* WSALookupHostByName(const char* name);
hostent* WSALookupHostByAddr(const char* address, int length, int family);
#define gethostbyname WSALookupHostByName
#define gethostbyaddr WSALookupHostByAddr
