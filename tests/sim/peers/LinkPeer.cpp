#include "LinkPeer.h"

#include "FakeCapi.h"
#include "links/capi/CCAPI20Access.h"
#include "zukcommon/CRegistryKey.h"

namespace sim {

namespace {
const ProxyAccount kPeerProxyAccount{"operator", "proxypass", 4711, 2};
}

const char* LinkKindName(LinkKind kind) {
    switch (kind) {
    case LinkKind::TcpIp:
        return "TCP/IP";
    case LinkKind::Proxy:
        return "proxy";
    case LinkKind::SerialViaTcp:
        return "serial over TCP";
    case LinkKind::Modem:
        return "modem";
    case LinkKind::Isdn:
        return "ISDN";
    }
    return "?";
}

LinkPeer::LinkPeer(LinkKind kind, DeviceSimulator& device) : m_kind(kind), m_device(device) {}

LinkPeer::~LinkPeer() {
    Stop();
}

bool LinkPeer::StartModem() {
    m_modem = std::make_unique<ModemSimulator>();
    ModemBehaviour behaviour;
    behaviour.devicePort = m_device.Port();
    m_modem->SetBehaviour(behaviour);
    m_address.phone = kPeerPhone;
    if (m_kind == LinkKind::SerialViaTcp) {
        if (!m_modem->ListenTcp())
            return false;
        m_address.ip = "127.0.0.1";
        m_address.port = std::to_string(m_modem->Port());
        return true;
    }
    m_pair = std::make_unique<PtyPair>();
    m_address.comNumber = kPeerComNumber;
    m_address.com = "com" + std::to_string(kPeerComNumber);
    m_address.baud = "9600";
    return m_pair->Start() && PtyPair::MapCom(kPeerComNumber, m_pair->Near()) && m_modem->OpenLine(m_pair->Far());
}

bool LinkPeer::Start() {
    m_address = LinkAddress{};
    switch (m_kind) {
    case LinkKind::TcpIp:
        m_address.ip = "127.0.0.1";
        m_address.port = std::to_string(m_device.Port());
        return true;
    case LinkKind::Proxy:
        m_address.ip = "127.0.0.1";
        m_address.port = std::to_string(m_device.Port());
        m_address.proxy = kPeerProxyAccount;
        InstallProxyHandlers(m_device, m_address.proxy);
        return true;
    case LinkKind::SerialViaTcp:
    case LinkKind::Modem:
        return StartModem();
    case LinkKind::Isdn: {
        fakecapi::Reset();
        zuk::CRegistryKey key(CCAPI20Access::SettingsKey);
        if (!key.set(CCAPI20Access::LibraryValue, FAKECAPI_LIBRARY))
            return false;
        m_address.phone = kPeerPhone;
        m_isdn = std::make_unique<IsdnFarEnd>(m_device.Port());
        return m_isdn->Connected();
    }
    }
    return false;
}

void LinkPeer::Stop() {
    m_isdn.reset();
    if (m_modem)
        m_modem->Stop();
    m_modem.reset();
    m_pair.reset();
}

} // namespace sim
