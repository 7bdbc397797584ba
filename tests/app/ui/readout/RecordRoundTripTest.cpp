// Configuration records read from the unit and sent back unedited leave the unit the bytes it
// held: a conversion that loses a digit, a character or a byte on the way shows here.
#include "DeviceReadoutFixture.h"
#include "RouterState.h"
#include "RssFeedTestSupport.h"

#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTime.h"
#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"

#include <algorithm>
#include <functional>
#include <map>

namespace devicereadout {
namespace {

// The command that writes the network settings; the simulator keeps what it received.
constexpr std::uint16_t kIpSettingsWrite = 121;

class RecordRoundTrip : public DeviceReadout {
protected:
    void SetUp() override {
        DeviceReadout::SetUp();
        Connect();
        WriteKnownConfiguration();
        WriteKnownErrorBehaviour();
    }
    CVARDOConfigurationCollection& Configuration() { return *Model().GetConfigurationCollection(); }
    // The records the unit holds; an empty one is a record never written, which a read may leave.
    std::map<std::uint16_t, sim::Bytes> Held() {
        std::map<std::uint16_t, sim::Bytes> records;
        device.WithState([&](sim::DeviceState& state) {
            for (const auto& [code, bytes] : state.records)
                if (!bytes.empty())
                    records.emplace(code, bytes);
        });
        return records;
    }
};

// GPRS texts with characters beyond ASCII, the key at its full 16 characters, ports at their limits.
void SeedGprs(CVARDOManagerDoc& doc) {
    CVARDOModem modem;
    modem.SetUseGPRS(true);
    modem.SetProviderAPN("internet.t-d1.anbieter.example.de");
    modem.SetProviderUser("K\xE4lte\xFC@apn;x");
    modem.SetProviderPass("P,a;s=s 9");
    modem.SetProxy1("255.255.255.254");
    modem.SetProxy2("0.0.0.1");
    modem.SetProxy1Port(65535);
    modem.SetProxy2Port(1);
    modem.PreSharedKey = "0123456789abcdef";
    ASSERT_TRUE(doc.SetSelectedTroviBoxGPRSSettings(&modem));
}

// Two feeds: a full request with a port in the host, tokens with and without a unit.
void SeedFeeds(CVARDOManagerDoc& doc) {
    CRSSFeedConfigCollection feeds;
    feeds.Add(feedtest::NewFeed("Wetterbericht Bern", 30, true, "/rss/wetter.xml?ort=Bern&tag=1",
                                "wetter.example.org:8080",
                                {{"Temperatur:", "\xB0"
                                                 "C"},
                                 {"Feuchte <rel>:", "%"}}));
    feeds.Add(feedtest::NewFeed("Pegel", 255, false, "/p?x=%20", "10.0.0.255", {{"Stand", ""}}));
    ASSERT_TRUE(doc.SetConnectedDeviceRssConifg(&feeds));
}

// Sixty global variables with fractions a decimal text or a float cast could round.
void SeedConstants(CVARDOManagerDoc& doc) {
    NYXConstantsConfigCollection constants;
    for (int i = 0; i < 60; ++i) {
        auto* constant = new NYXConstantsConfig;
        constant->SetId(65100 + i);
        constant->SetName(CString("Konstante ") + std::to_string(i + 1).c_str());
        constant->SetValue((i - 30) / 3.0 + 1e-7);
        constants.Add(constant->GetId(), constant);
    }
    ASSERT_TRUE(doc.SetConnectedDeviceConstantsSettings(&constants, true));
}

struct Record {
    const char* name;
    std::function<void(CVARDOManagerDoc&)> seed;
    std::function<BOOL(CVARDOManagerView&)> read;
    std::function<bool(CVARDOManagerDoc&, CVARDOTroviBox&)> send;
};

const Record kRecords[] = {
    {"GPRS configuration", SeedGprs,
     [](CVARDOManagerView& view) { return view.GetFromConnectedTroviBoxModemSettings(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetSelectedTroviBoxGPRSSettings(box.GetConfigurationCollection()->GetModem()) != FALSE;
     }},
    {"error-message behaviour", nullptr,
     [](CVARDOManagerView& view) { return view.GetFromConnectedDeviceErrorState(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetForConnectedDeviceErrorState(box.GetConfigurationCollection()->GetErrorState()) != FALSE;
     }},
    {"modem", nullptr, [](CVARDOManagerView& view) { return view.GetFromConnectedTroviBoxModemSettings(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetSelectedTroviBoxModemSettings(box.GetConfigurationCollection()->GetModem()) != FALSE;
     }},
    {"e-mail targets", nullptr, [](CVARDOManagerView& view) { return view.GetFromConnectedDeviceEmailTargets(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetEmailTargetsForConnectedDevice(box.GetConfigurationCollection()->GetEmailTargets()) != FALSE;
     }},
    {"IP message targets", nullptr, [](CVARDOManagerView& view) { return view.GetFromConnectedTroviBoxTcpIpTargets(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetTcpIpTargetsForConnectedDevice(box.GetConfigurationCollection()->GetTcpIpTargets()) != FALSE;
     }},
    {"phone targets", nullptr, [](CVARDOManagerView& view) { return view.GetFromConnectedTroviBoxTelephoneTargets(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetPhoneTargetsForConnectedDevice(box.GetConfigurationCollection()->GetTelephoneTargets()) != FALSE;
     }},
    {"time servers", nullptr, [](CVARDOManagerView& view) { return view.GetFromConnectedDeviceServerTime(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetForConnectedDeviceTimeServers(box.GetConfigurationCollection()->GetTime()) != FALSE;
     }},
    {"router", nullptr, [](CVARDOManagerView& view) { return view.GetFromConnectedTroviBoxRouterSettings(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetRouterSettingsForConnectedDevice(box.GetConfigurationCollection()->GetRouter()) != FALSE;
     }},
    {"global variables", SeedConstants,
     [](CVARDOManagerView& view) { return view.GetFromConnectedDeviceConstantsSettings(); },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetConnectedDeviceConstantsSettings(box.GetConfigurationCollection()->GetConstants(), true) !=
                FALSE;
     }},
    {"RSS feed configuration", SeedFeeds,
     [](CVARDOManagerView& view) {
         // The feeds are read from a router only, which the unit's information tells.
         return view.GetFromConnectedDeviceInfoSettings() && view.GetFromConnectedDeviceRssFeedCollection();
     },
     [](CVARDOManagerDoc& doc, CVARDOTroviBox& box) {
         return doc.SetConnectedDeviceRssConifg(box.GetRssFeedConfigCollection());
     }},
};

TEST_F(RecordRoundTrip, ARecordReadOutAndSentBackUnchangedLeavesTheDeviceItsBytes) {
    for (const Record& record : kRecords) {
        SCOPED_TRACE(record.name);
        if (record.seed)
            record.seed(doc);
        const auto before = Held();
        ASSERT_TRUE(record.read(*view));
        const std::size_t asked = Codes().size();
        ASSERT_TRUE(record.send(doc, Model()));
        EXPECT_GT(Codes().size(), asked) << "nothing went back to the unit";
        const auto after = Held();
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [code, bytes] : before)
            EXPECT_EQ(after.count(code) ? after.at(code) : sim::Bytes{}, bytes) << "record " << code;
    }
}

// The part of the network record that a write sets: the DHCP flag and the six length-prefixed
// texts between the device name and the active addresses.
sim::Bytes WrittenFields(const sim::Bytes& record) {
    auto field = std::find(record.begin() + 6, record.end(), 0) + 1;
    const auto first = field;
    for (int count = 0; count < 7 && field < record.end(); ++count)
        field += 1 + *field;
    return sim::Bytes(first, std::min(field, record.end()));
}

sim::NetworkSettings FixedAddress() {
    sim::NetworkSettings settings;
    settings.mac = {0xFE, 0x00, 0x0A, 0x10, 0xFF, 0x01};
    settings.hostName = "trv-k\xE4lte-0123456789-abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMN";
    settings.defaultIp = "192.168.178.254";
    settings.defaultRouter = "192.168.178.1";
    settings.defaultNetmask = "255.255.255.0";
    settings.nameServer = "192.168.178.2";
    settings.domain = "anlage.m\xFChle.example";
    settings.activeIp = {192, 168, 178, 254};
    settings.activeRouter = {192, 168, 178, 1};
    settings.activeNetmask = {255, 255, 255, 0};
    return settings;
}

// A unit on DHCP reports the name servers it got, which are not the one it keeps for a fixed address.
sim::NetworkSettings OnDhcp() {
    sim::NetworkSettings settings = FixedAddress();
    settings.dhcp = true;
    settings.activeIp = {10, 1, 2, 3};
    settings.activeNameServers = {{10, 1, 0, 53}, {10, 1, 0, 54}};
    return settings;
}

// Sent as the TCP/IP page sends it, the restart declined: the unit holds the fields it gave.
TEST_F(RecordRoundTrip, TheNetworkSettingsReadOutAndSentBackUnchangedLeaveTheDeviceItsFields) {
    for (const auto& [name, settings] : {std::pair{"fixed address", FixedAddress()}, std::pair{"DHCP", OnDhcp()}}) {
        SCOPED_TRACE(name);
        const sim::Bytes record = sim::EncodeNetworkSettings(settings);
        device.WithState([&](sim::DeviceState& state) {
            state.records[sim::kNetworkSettingsRecord] = record;
            state.records.erase(kIpSettingsWrite);
        });
        ASSERT_TRUE(view->GetFromConnectedDeviceIPSettings());
        NYXAutoRelease<CVARDOTcpIp> tcpIp = Configuration().GetTcpIp();
        AnswerMessage(IDCANCEL, "neu gestartet werden");
        AnswerMessage(IDCANCEL, "TCPIP-Einstellungen der Trovibox wurden ge\xE4ndert");
        ASSERT_TRUE(doc.SetForAllDevicesWithMacTCPIPSettings(tcpIp->GetMacAddress(), tcpIp));
        const auto held = Held();
        ASSERT_EQ(held.count(kIpSettingsWrite), 1u) << "nothing was written";
        const sim::Bytes written = held.at(kIpSettingsWrite), expected = WrittenFields(record);
        EXPECT_EQ(std::string(written.begin(), written.end()), std::string(expected.begin(), expected.end()));
        EXPECT_EQ(held.at(sim::kNetworkSettingsRecord), record);
    }
}

} // namespace
} // namespace devicereadout
