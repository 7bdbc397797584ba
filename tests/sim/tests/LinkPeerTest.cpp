// Each link kind's peer reached by the device server's own connect, so that tests of the
// program's connections can rely on them: the log-in and an echo arrive at the one simulator.
#include "DeviceHandlers.h"
#include "LinkPeer.h"

#include "ApiCoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using sim::LinkKind;

// Picks the connect call that fits the peer's link kind and fills it from the peer's address. A
// failed call is recorded but does not end the test, so the caller has to check the returned
// pointer before using it.
CComPtr<IVardoConnection> ConnectThrough(IVardo& vardo, const sim::LinkPeer& peer, const char* password) {
    const sim::LinkAddress& at = peer.Address();
    const CComVariant port(static_cast<INT>(std::atoi(at.port.c_str())));
    CComPtr<IVardoConnection> connection;
    // Stays a failure unless one of the cases sets it, so a kind the switch does not know fails
    // the check below.
    HRESULT hr = E_FAIL;
    switch (peer.Kind()) {
    case LinkKind::TcpIp:
        hr = vardo.IPConnect(CComBSTR(at.ip.c_str()), port, CComBSTR(password), &connection);
        break;
    case LinkKind::Proxy:
        // `password` is not used here: the account comes from the proxy part of the address,
        // together with the device number.
        hr = vardo.ProxyConnect(CComBSTR(at.ip.c_str()), port, CComBSTR(at.proxy.user.c_str()),
                                CComBSTR(at.proxy.password.c_str()),
                                CComVariant(static_cast<INT>(at.proxy.deviceNumber)), &connection);
        break;
    case LinkKind::SerialViaTcp:
        hr = vardo.SerialViaTCPConnect(CComBSTR(at.ip.c_str()), port, CComBSTR(at.phone.c_str()), CComBSTR(password),
                                       CComBSTR(""), CComVariant(0), CComVariant(0), CComBSTR(""), CComBSTR(""),
                                       &connection);
        break;
    case LinkKind::Modem:
        // A modem is reached by phone number, COM port and baud rate, without IP address or port.
        hr = vardo.RS232Connect(CComBSTR(at.phone.c_str()), CComVariant(at.comNumber),
                                CComVariant(std::atoi(at.baud.c_str())), CComBSTR(password), CComBSTR(""), &connection);
        break;
    case LinkKind::Isdn:
        hr = vardo.ISDNConnect(CComBSTR(at.phone.c_str()), CComBSTR(password), &connection);
        break;
    }
    EXPECT_EQ(hr, S_OK);
    return connection;
}

class LinkPeers : public apitest::ApiCore, public ::testing::WithParamInterface<LinkKind> {
protected:
    // The handlers are in place before the base fixture's set-up runs.
    void SetUp() override {
        sim::InstallDeviceHandlers(device);
        ApiCore::SetUp();
    }
};

TEST_P(LinkPeers, ConnectLogsInAtTheSimulatedDevice) {
    // A proxy connect carries the proxy's account, not the device's password.
    const bool devicePassword = GetParam() != LinkKind::Proxy;
    // For the proxy the device stays without a password; the log-in there does not supply one, and
    // a device with a password refuses the echo until someone has logged in.
    if (devicePassword)
        sim::SetTextRecord(device, sim::kAdminPassword, "secret");
    // Declared before the connection, so that the peer outlives it when the test ends early.
    sim::LinkPeer peer(GetParam(), device);
    ASSERT_TRUE(peer.Start());
    CComPtr<IVardoConnection> connection = ConnectThrough(*vardo, peer, "secret");
    ASSERT_TRUE(connection);
    CComBSTR echo;
    ASSERT_EQ(connection->Echo(CComBSTR("through the peer"), &echo), S_OK);
    EXPECT_EQ(com::Cp1252FromBstr(echo), "through the peer");
    // The request that proves the log-in differs: 6002 through the proxy, 99 for the other four
    // kinds.
    const std::uint16_t login = devicePassword ? 99 : 6002;
    bool loggedIn = false;
    // Searches all recorded requests, because the echo is among them too.
    for (const sim::SimFrame& frame : device.Requests())
        loggedIn = loggedIn || frame.code == login;
    EXPECT_TRUE(loggedIn);
    // Only a peer with a modem has commands to check; one of them must contain the dialled number,
    // whatever stands around it.
    if (peer.Modem() != nullptr) {
        const std::vector<std::string> commands = peer.Modem()->Commands();
        EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [](const std::string& command) {
            return command.find(sim::kPeerPhone) != std::string::npos;
        }));
    }
    CComVariant done;
    EXPECT_EQ(connection->Disconnect(&done), S_OK);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LinkPeers,
                         ::testing::Values(LinkKind::TcpIp, LinkKind::Proxy, LinkKind::SerialViaTcp, LinkKind::Modem,
                                           LinkKind::Isdn),
                         [](const ::testing::TestParamInfo<LinkKind>& info) {
                             std::string name = sim::LinkKindName(info.param);
                             // GoogleTest does not accept spaces or punctuation in parameter
                             // names, so they are removed; what is left must still differ between
                             // the kinds. The cast matters because isalnum is undefined for
                             // negative char values.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
