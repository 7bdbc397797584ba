// The firmware versions read from the simulated device, with the clock warning of an "S3" board,
// and the router walk over the simulated router's sub-devices.
#include "ReadoutFixture.h"

#include "ApiFlashHandlers.h"
#include "LittleEndian.h"
#include "RouterState.h"

#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOSubTroviboxCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "com/CComBSTR.h"

#include <cstring>

namespace readouttest {
namespace {

constexpr std::uint16_t kEcho = 100;

class Firmware : public Readout {
protected:
    CVARDOInfo& Info() { return *Model().GetConfigurationCollection()->GetInfo(); }
    void SetClockValidity(std::int16_t code) {
        device.WithState([&](sim::DeviceState& state) {
            sim::Bytes reply;
            sim::PutLe<std::int16_t>(reply, code);
            state.records[sim::kTimeValidRecord] = reply;
        });
    }
};

TEST_F(Firmware, TheVersionsDigitsAreTheFirmwareNumberAndAnS3WithoutValidClockIsWarned) {
    sim::SetTextRecord(device, sim::kFirmwareRecord, "S3;V2.3.09;ZukMaker;4711");
    Connect();
    SetClockValidity(1);
    responder.ExpectMessageBox(IDOK, "KEINE");
    EXPECT_EQ(view.GetFromConnectedDeviceFirmwareVersion(), "2309");
    EXPECT_EQ(Info().GetInfoText4(), "V2.3.09");
    EXPECT_EQ(Info().GetInfoText2(), "S3");
    EXPECT_EQ(responder.Requests().size(), 1u);

    // A board "s3" whose clock is valid is not warned.
    sim::SetTextRecord(device, sim::kFirmwareRecord, "s3;V2.5.17;ZukMaker;4711");
    SetClockValidity(2);
    EXPECT_EQ(view.GetFromConnectedDeviceFirmwareVersion(), "2517");
    EXPECT_EQ(responder.Requests().size(), 1u);
}

TEST_F(Firmware, StripToCharSetKeepsTheSetsCharactersInOrder) {
    struct Case {
        const char* text;
        const char* kept;
    };
    for (const Case c :
         {Case{"a1b2c3", "123"}, Case{"", ""}, Case{"V2.3.09", "2309"}, Case{"11x1", "111"}, Case{"no digits", ""}}) {
        char buffer[32];
        std::strcpy(buffer, c.text);
        EXPECT_STREQ(CVARDOManagerView::StripToCharSet(buffer, "0123456789"), c.kept) << c.text;
    }
    EXPECT_EQ(CVARDOManagerView::StripToCharSet(nullptr, "0123456789"), nullptr);
}

TEST_F(Firmware, TheVE24RevisionComesFromTheSimulatedModuleFilteredToItsDigits) {
    device.WithState([](sim::DeviceState& state) { state.ve24.firmwareRevision = "Rev 1.07"; });
    Connect();
    EXPECT_EQ(view.GetFromConnectedDeviceVE24FirmwareVersion(), "107");
    EXPECT_EQ(Info().GetInfoText5(), "Rev 1.07");
    device.WithState([](sim::DeviceState& state) { state.ve24.firmwareRevision.clear(); });
    EXPECT_EQ(view.GetFromConnectedDeviceVE24FirmwareVersion(), "");
}

TEST_F(Firmware, SubDeviceLinesFollowTheirNetworkAttributesType) {
    struct Case {
        const char* type;
        EN_ROUTE_LINE line;
    };
    for (const Case c : {Case{"TCP/IP", EN_ROUTE_UDP}, Case{"tcp/ip", EN_ROUTE_UDP}, Case{"RS485", EN_ROUTE_RS485},
                         Case{"rs485", EN_ROUTE_RS485}, Case{"ISDN", NO_ROUTE_LINE}, Case{"", NO_ROUTE_LINE}})
        EXPECT_EQ(CVARDOManagerView::GetSubDeviceRouteLine(c.type), c.line) << c.type;
}

sim::NetworkSettings Named(const std::string& host, std::uint8_t last) {
    sim::NetworkSettings settings;
    settings.mac = {0x00, 0x11, 0x22, 0x33, 0x44, last};
    settings.hostName = host;
    settings.defaultIp = "192.168.7." + std::to_string(last);
    return settings;
}

class RouterWalk : public Readout {
protected:
    NYXAutoRelease<CVARDOTroviBox> SubDevice(const char* address, const char* type) {
        NYXAutoRelease<CVARDOTroviBox> sub(new CVARDOTroviBox);
        sub->SetId(CString("sub") + address);
        sub->SetName(CString("Sub ") + address);
        sub->GetNetworkAttribute()->SetId(address);
        sub->GetNetworkAttribute()->SetType(type);
        Model().GetSubTroviboxCollection()->SetDevice(sub->GetId(), sub);
        return sub;
    }
    static CString HostName(CVARDOTroviBox& box) { return box.GetConfigurationCollection()->GetTcpIp()->GetHostName(); }
    // The addresses the echoes went to since the connection was made, a repeated request of an
    // unanswered echo counted once.
    std::vector<std::uint8_t> EchoAddresses() const {
        std::vector<std::uint8_t> addresses;
        const std::vector<sim::SimFrame> requests = device.Requests();
        for (std::size_t i = connected; i < requests.size(); ++i)
            if (requests[i].code == kEcho && (addresses.empty() || addresses.back() != requests[i].address))
                addresses.push_back(requests[i].address);
        return addresses;
    }
    void ConnectRouter() {
        Connect();
        connected = device.Requests().size();
    }
    std::size_t connected = 0;
    void SetUp() override {
        Readout::SetUp();
        device.WithState([](sim::DeviceState& state) {
            state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(Named("router", 1));
        });
    }
};

TEST_F(RouterWalk, TheRoutersAndEachAnsweringSubDevicesSettingsComeIntoTheModel) {
    sim::AddSubDevice(device, 5, Named("cellar", 5));
    sim::AddSubDevice(device, 6, Named("attic", 6));
    ConnectRouter();
    NYXAutoRelease<CVARDOTroviBox> tcp = SubDevice("5", "TCP/IP");
    NYXAutoRelease<CVARDOTroviBox> rs485 = SubDevice("6", "rs485");
    NYXAutoRelease<CVARDOTroviBox> unknown = SubDevice("8", "ISDN");
    // Last: the server's link takes a request that gets no answer for a lost link.
    NYXAutoRelease<CVARDOTroviBox> silent = SubDevice("9", "TCP/IP");
    testsupport::LogCapture log;
    ASSERT_TRUE(view.UpdateFromConnectedTroviBoxRouterNetworkProperty());
    EXPECT_EQ(HostName(Model()), "router");
    EXPECT_EQ(HostName(*tcp.get()), "cellar");
    EXPECT_EQ(tcp->GetName(), "cellar");
    EXPECT_EQ(tcp->GetConfigurationCollection()->GetTcpIp()->GetDefaultIP(), "192.168.7.5");
    EXPECT_EQ(HostName(*rs485.get()), "attic");
    EXPECT_EQ(HostName(*silent.get()), "") << "a sub-device that does not answer keeps its settings";
    EXPECT_EQ(silent->GetName(), "Sub 9");
    EXPECT_EQ(HostName(*unknown.get()), "");
    EXPECT_EQ(EchoAddresses(), (std::vector<std::uint8_t>{5, 6, 9})) << "the ISDN one is not asked";
    EXPECT_TRUE(log.Logged("Passed over subtrovibox 8 of unknown line type \"ISDN\""));
    // The routing is the router's again, also after the silent one.
    CComVariant address, own;
    EN_ROUTE_LINE line = EN_ROUTE_UDP;
    ASSERT_EQ(doc.m_pConnection->GetSubAddress(&address, &own, &line), S_OK);
    EXPECT_EQ(address.lVal, 0);
    EXPECT_EQ(line, NO_ROUTE_LINE);
}

TEST_F(RouterWalk, AfterASubDeviceWhoseReadFailsTheConnectionReachesTheRouterAgain) {
    const auto broken = sim::AddSubDevice(device, 5, Named("cellar", 5));
    device.WithState([&](sim::DeviceState&) { broken->records[sim::kNetworkSettingsRecord] = Text("short"); });
    ConnectRouter();
    SubDevice("5", "TCP/IP");
    testsupport::LogCapture log;
    EXPECT_FALSE(view.UpdateFromConnectedTroviBoxRouterNetworkProperty());
    EXPECT_TRUE(log.Logged("UpdateFromConnectedTroviBoxRouterNetworkProperty - Failed to get Subtrovbox device info"));
    CComBSTR echo;
    ASSERT_EQ(doc.m_pConnection->Echo(CComBSTR("1"), &echo), S_OK);
    EXPECT_EQ(CString(echo), "1");
    EXPECT_EQ(EchoAddresses(), (std::vector<std::uint8_t>{5, 0}));
}

} // namespace
} // namespace readouttest
