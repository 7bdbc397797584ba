#include "devicecom/api/CBroadcastSockets.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CBlockingSocketException.h"
#include "win/WinSock.h"

namespace {

constexpr const char* kLimitedBroadcast = "255.255.255.255";

} // namespace

using QXL_VARDO::CBlockingSocket;
using QXL_VARDO::CBlockingSocketException;
using zuk::CMonitor;
using zuk::LogFormat;

CString CBroadcastSockets::ErrorText(CBlockingSocketException* error) {
    const CString text = error->Message(256);
    error->Delete();
    return text;
}

void CBroadcastSockets::Add(const SOCKADDR_IN& address) {
    auto socket = std::make_unique<CBlockingSocket>();
    socket->Create(SOCK_DGRAM);
    const int on = 1;
    // Its result is not looked at: without it only the second search of the PC fails to bind.
    setsockopt(socket->GetHandle(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    socket->Bind(address);
    m_sockets.push_back(std::move(socket));
}

bool CBroadcastSockets::Open(const CString& local, USHORT port, const char* method) {
    Close();
    SOCKADDR_IN address = CBlockingSocket::MakeAddress(local.GetString(), port);
    if (local.IsEmpty())
        address.sin_addr.s_addr = htonl(INADDR_ANY);
    auto sender = std::make_unique<CBlockingSocket>();
    sender->Create(SOCK_DGRAM);
    const int on = 1;
    if (setsockopt(sender->GetHandle(), SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0) {
        LogFormat(CMonitor::Error, "CVardo::%s - setsockopt() SO_BROADCAST failed", method);
        sender->CloseQuietly();
        return false;
    }
    setsockopt(sender->GetHandle(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sender->Bind(address);
    m_sockets.push_back(std::move(sender));
    if (local.IsEmpty())
        return true; // bound to every address: it hears broadcasts itself
    in_addr broadcast{};
    if (WSAInterfaceBroadcastOf(address.sin_addr, &broadcast)) {
        SOCKADDR_IN directed = address;
        directed.sin_addr = broadcast;
        Add(directed);
    }
    Add(CBlockingSocket::MakeAddress(kLimitedBroadcast, port));
    return true;
}

bool CBroadcastSockets::SendToAll(const zuk::DString& datagram, const std::vector<SOCKADDR_IN>& destinations,
                                  int seconds, const char* method) {
    bool whole = true;
    for (const SOCKADDR_IN& target : destinations) {
        // One network that refuses the datagram does not keep it from the others.
        try {
            whole = m_sockets.front()->SendDatagram(datagram.getstr(), datagram.laenge(), target, seconds) >=
                        datagram.laenge() &&
                    whole;
        } catch (CBlockingSocketException* error) {
            LogFormat(CMonitor::Error, "CVardo::%s - network exception: %s", method, ErrorText(error).GetString());
            whole = false;
        }
    }
    return whole;
}

int CBroadcastSockets::Receive(char* buffer, int capacity, DWORD milliseconds) {
    std::vector<WSAPOLLFD> waiting;
    for (const auto& socket : m_sockets)
        waiting.push_back({socket->GetHandle(), POLLIN, 0});
    if (WSAPoll(waiting.data(), static_cast<ULONG>(waiting.size()), static_cast<INT>(milliseconds)) <= 0)
        return 0;
    for (std::size_t i = 0; i < waiting.size(); ++i)
        if ((waiting[i].revents & POLLIN) != 0) {
            SOCKADDR_IN sender{};
            return m_sockets[i]->ReceiveDatagramWithin(buffer, capacity, &sender, 0);
        }
    return 0;
}

void CBroadcastSockets::Close() {
    for (const auto& socket : m_sockets)
        socket->CloseQuietly();
    m_sockets.clear();
}
