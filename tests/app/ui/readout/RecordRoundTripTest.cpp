// Configuration records read from the unit and sent back unedited leave the unit the bytes it
// held: a conversion that loses a digit, a character or a byte on the way shows here.
#include "DeviceReadoutFixture.h"
#include "RssFeedTestSupport.h"

#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTime.h"
#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"

#include <functional>
#include <map>

namespace devicereadout {
namespace {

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

} // namespace
} // namespace devicereadout
