// The peer that stands for one way of reaching a device, each leading to the same device
// simulator: TCP/IP goes to it directly; a proxy's log-in is answered in front of it; serial over
// TCP dials through the modem simulator serving TCP as the gateway; a modem call goes over a
// socat pseudo-terminal pair mapped as COM<n> in the registry store, with the modem simulator on
// the far end; an ISDN call goes through the fake CAPI driver, its B channel bridged to the
// simulator. The peers write into the registry store that is current when they start (each test
// program runs with a store of its own).
#pragma once

#include "DeviceSimulator.h"
#include "IsdnFarEnd.h"
#include "ModemSimulator.h"
#include "ProxyHandlers.h"
#include "PtyPair.h"

#include <memory>
#include <string>

namespace sim {

enum class LinkKind { TcpIp, Proxy, SerialViaTcp, Modem, Isdn };

// What a connect of the kind is given to reach the peer; the texts as a connection record holds
// them.
struct LinkAddress {
    std::string ip;
    std::string port;
    std::string phone;
    std::string com; // the port text of a modem connect, as a user may write it
    int comNumber = 0;
    std::string baud;
    ProxyAccount proxy;
};

inline constexpr int kPeerComNumber = 3;
inline constexpr const char* kPeerPhone = "0301234";

class LinkPeer {
public:
    LinkPeer(LinkKind kind, DeviceSimulator& device);
    ~LinkPeer();
    LinkPeer(const LinkPeer&) = delete;
    LinkPeer& operator=(const LinkPeer&) = delete;

    // The device simulator must be listening already.
    bool Start();
    void Stop();
    LinkKind Kind() const { return m_kind; }
    const LinkAddress& Address() const { return m_address; }
    // The modem of the serial and modem kinds (its AT dialogue), else null.
    ModemSimulator* Modem() { return m_modem.get(); }

private:
    bool StartModem();

    LinkKind m_kind;
    DeviceSimulator& m_device;
    LinkAddress m_address;
    std::unique_ptr<ModemSimulator> m_modem;
    std::unique_ptr<PtyPair> m_pair;
    std::unique_ptr<IsdnFarEnd> m_isdn;
};

const char* LinkKindName(LinkKind kind);

} // namespace sim
