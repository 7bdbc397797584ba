// The UDP sockets of one device search or network write, all on the search port with address
// reuse, so that two programs of one PC can search at once: the first is bound to the local
// address (or to every address) and sends, and hears what a unit sends to the PC itself; since a
// socket bound to a unicast address hears no broadcast, two more are bound to the broadcast
// address of that address's interface and to the limited broadcast, so that a unit which answers
// by broadcast (one outside the PC's subnet) is heard too.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CBlockingSocket.h"
#include "devicecom/link/CBlockingSocketException.h"
#include "zukcommon/DString.h"

#include <memory>
#include <vector>

class CBroadcastSockets {
public:
    // False (logged as "CVardo::<method> - setsockopt() SO_BROADCAST failed") when the broadcast
    // option is refused; socket failures throw as the socket's own calls do.
    bool Open(const CString& local, USHORT port, const char* method);
    // Sends the datagram from the first socket to every destination; false when one did not go
    // out whole (a socket error is logged with method's text).
    bool SendToAll(const zuk::DString& datagram, const std::vector<SOCKADDR_IN>& destinations, int seconds,
                   const char* method);
    // One datagram that reached any of the sockets within milliseconds, from whichever sender;
    // 0 when none came.
    int Receive(char* buffer, int capacity, DWORD milliseconds);
    void Close();
    // The text of a socket failure, which is deleted.
    static CString ErrorText(QXL_VARDO::CBlockingSocketException* error);

private:
    void Add(const SOCKADDR_IN& address);

    std::vector<std::unique_ptr<QXL_VARDO::CBlockingSocket>> m_sockets;
};
