// The read-outs of the unit's records without any window: a recording host lends them the
// connected unit and the document's connection to the whole simulated unit, and takes their
// wait indication and their messages, so that what they read, store and tell is seen here.
#include "ApiCoreHandlers.h"
#include "AppTestSupport.h"
#include "DeviceHandlers.h"
#include "LittleEndian.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/device/CVARDOCommSettingsReadout.h"
#include "app/device/CVARDOConnectedUnit.h"
#include "app/device/CVARDODeviceReset.h"
#include "app/device/CVARDODeviceStatesReadout.h"
#include "app/device/CVARDOFirmwareReadout.h"
#include "app/device/CVARDOIPSettingsReadout.h"
#include "app/device/CVARDOInstructionReadout.h"
#include "app/device/CVARDORouterExchange.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/device/IVARDOUnitReadoutHost.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The read-outs load their texts by the numbers the resource script gives these names.
static_assert(CVARDOCommSettingsReadout::kTextEnglish == IDS_VARDO_LANGUAGE_ENGLISH);
static_assert(CVARDOCommSettingsReadout::kTextGerman == IDS_VARDO_LANGUAGE_GERMAN);
static_assert(CVARDODeviceReset::kTextProgram == IDS_VARDO_PROGRAM);
static_assert(CVARDOFirmwareReadout::kTextLineTcpIp == IDS_VARDO_DEVICE_KIND_TCP_IP);
static_assert(CVARDOFirmwareReadout::kTextLineRs485 == IDS_VARDO_DEVICE_KIND_RS485);
static_assert(CVARDOFirmwareReadout::kTextNoValidClock == IDS_VARDO_NO_VALID_CLOCK);
static_assert(CVARDOInstructionReadout::kTextUnlimited == IDS_VARDO_UNLIMITED);

// The document's part: its connection to the simulated unit; nothing of it is sent here.
class ConnectionDocument : public IVARDOUnitDocument {
public:
    CComPtr<IVardoConnection> connection;
    CString features;

    CVARDOWorkSpace* GetWorkSpace() const override { return nullptr; }
    CComPtr<IVardo> getVardo() override { return CComPtr<IVardo>(); }
    CComPtr<IVardoConnection> GetConnection() override { return connection; }
    BOOL DisconnectFromDevice() override { return FALSE; }
    void ConnectionTimeOut() override {}
    CString& GetConnectedDeviceFeatureText() override { return features; }
    BOOL GetStateValueForConnectedDevice(int&, int&) override { return FALSE; }
    BOOL SetConnectedDeviceConstantsSettings(NYXConstantsConfigCollection*, bool) override { return FALSE; }
    CComPtr<INetworkVariables> ReadNetworkVariables() override { return CComPtr<INetworkVariables>(); }
    BOOL SetADConverterSettingsForConnectedDevice(CVARDOADConverter*) override { return FALSE; }
    BOOL SetTempSensorSettingsForConnectedDevice(CVARDOTempSensor*) override { return FALSE; }
    BOOL SetCounterSettingsForConnectedDevice(CVARDOCounter*, BOOL, BOOL) override { return FALSE; }
};

// The host of a window: the wait indication as a depth, every message by its text id, and the
// document the firmware read-out stores.
class RecordingHost : public IVARDOUnitReadoutHost {
public:
    CVARDOConnectedUnit unit;
    ConnectionDocument* document = nullptr;
    IVARDOUnitDocument* stored = nullptr;
    int waitDepth = 0;
    int waitsBegun = 0;
    std::vector<UINT> messages;

    CVARDOConnectedUnit& ConnectedUnit() override { return unit; }
    NYXAutoRelease<CVARDOTroviBox> GetConnectedTroviBox() override { return unit.GetDevice(); }
    BOOL IsDeviceConnected() override { return document != nullptr && document->connection ? TRUE : FALSE; }
    bool HasDeviceFeature(const CString&) override { return false; }
    CComPtr<IVardoConnection> checkConnection() override {
        return !!unit.GetDevice() && document != nullptr ? document->connection : CComPtr<IVardoConnection>();
    }
    IVARDOUnitDocument* UnitDocument() override { return document; }
    IVARDOUnitDocument* StoreUnitDocument() override { return stored = document; }
    IVARDOUnitDocument* StoredUnitDocument() override { return stored; }
    CVARDOWorkTableCollection* GetWorkTableCollection() override { return nullptr; }
    BOOL RemoveAllProgramsFromView() override { return TRUE; }
    void ShowDeviceAnew(NYXAutoRelease<CVARDOTroviBox>) override {}
    void BeginWait() override {
        ++waitDepth;
        ++waitsBegun;
    }
    void EndWait() override { --waitDepth; }
    void ShowMessage(UINT textId) override { messages.push_back(textId); }
};

class UnitReadout : public ::testing::Test {
protected:
    void SetUp() override {
        win::Clock::SetScale(20.0);
        installed = sim::InstallDeviceHandlers(device);
        ASSERT_TRUE(device.Start());
        ASSERT_EQ(vardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        ASSERT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                                   &document.connection),
                  S_OK);
        ASSERT_TRUE(document.connection);
        host.document = &document;
        host.unit.SetDevice(NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox));
    }
    void TearDown() override {
        document.connection.Release();
        vardo.Release();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    CVARDORouter& Router() { return *host.unit.GetDevice()->GetConfigurationCollection()->GetRouter(); }
    CVARDOInfo& Info() { return *host.unit.GetDevice()->GetConfigurationCollection()->GetInfo(); }

    // The model's records ask the application for their settings; the server is found by its
    // registration in the build.
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    CVARDOManagerAppCore app{CVARDOManagerAppCore::TBQ};
    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    CComPtr<IVardo> vardo;
    ConnectionDocument document;
    RecordingHost host;
};

TEST_F(UnitReadout, ARecordIsReadIntoTheConnectedUnitWhileTheHostShowsItWaits) {
    CVARDORouterExchange::Settings sent;
    sent.udpByte = 0x21;
    sent.port = 2084;
    sent.busByte = 0x30;
    sent.speed = 9600;
    sent.parity = 'O';
    sent.tcpTypes = CComVariant(static_cast<BYTE>(0x12));
    sent.busTypes = CComVariant(static_cast<BYTE>(0x20));
    ASSERT_TRUE(CVARDORouterExchange(*document.connection).Write(sent));

    EXPECT_TRUE(CVARDOCommSettingsReadout(host).GetFromConnectedTroviBoxRouterSettings());
    EXPECT_EQ(Router().GetPort(), "2084");
    EXPECT_EQ(Router().GetSpeed(), "9600");
    EXPECT_EQ(Router().GetParity(), "Odd[O]");
    EXPECT_EQ(host.waitsBegun, 1);
    EXPECT_EQ(host.waitDepth, 0);
    EXPECT_TRUE(host.messages.empty());
}

// A unit gone mid-step: the step fails, the record keeps what it had, and the wait indication
// ends with it.
TEST_F(UnitReadout, AStepOverALostLinkFailsKeepsTheRecordAndEndsTheWait) {
    Router().SetPort("502");
    device.Stop();
    EXPECT_FALSE(CVARDOCommSettingsReadout(host).GetFromConnectedTroviBoxRouterSettings());
    EXPECT_EQ(Router().GetPort(), "502");
    EXPECT_EQ(host.waitsBegun, 1);
    EXPECT_EQ(host.waitDepth, 0);
}

// The network settings' read-out over a unit gone: it fails, and the device keeps its settings,
// its name and no wait indication.
TEST_F(UnitReadout, TheNetworkSettingsOverALostLinkKeepTheDevicesSettingsAndName) {
    CVARDOTcpIp& tcpIp = *host.unit.GetDevice()->GetConfigurationCollection()->GetTcpIp().get();
    tcpIp.SetHostName("heizung");
    host.unit.GetDevice()->SetName("Heizung");
    device.Stop();
    EXPECT_FALSE(CVARDOIPSettingsReadout(host).GetFromConnectedDeviceIPSettings());
    EXPECT_EQ(tcpIp.GetHostName(), "heizung");
    EXPECT_EQ(host.unit.GetDevice()->GetName(), "Heizung");
    EXPECT_EQ(host.waitsBegun, 1);
    EXPECT_EQ(host.waitDepth, 0);
}

// Without a connected unit a step reads nothing and shows no wait.
TEST_F(UnitReadout, WithoutAConnectedUnitAStepReadsNothing) {
    host.document = nullptr;
    EXPECT_FALSE(CVARDOCommSettingsReadout(host).GetFromConnectedDeviceEmailTargets());
    EXPECT_EQ(host.waitsBegun, 0);
}

// The e-mail language both ways: a code of no language the program knows names none, and a name
// it does not know is sent as English, the unit's own fall-back.
TEST_F(UnitReadout, TheEmailLanguageNamesAndCodesGoBothWays) {
    EXPECT_EQ(CVARDOCommSettingsReadout::EmailLanguageText(0), "Englisch");
    EXPECT_EQ(CVARDOCommSettingsReadout::EmailLanguageText(1), "Deutsch");
    EXPECT_EQ(CVARDOCommSettingsReadout::EmailLanguageText(2), "");
    const std::pair<const char*, short> names[] = {
        {"deutsch", 1}, {"DEUTSCH", 1}, {"Englisch", 0}, {"Italienisch", 0}, {"", 0}};
    for (const auto& [name, code] : names)
        EXPECT_EQ(CVARDOCommSettingsReadout::EmailLanguageCode(name), code) << name;
}

// The firmware read-out stores the document for the read-outs after it, and its clock warning is
// a message of the host's, not a window of its own.
TEST_F(UnitReadout, TheFirmwareReadoutStoresTheDocumentAndWarnsOfAnS3WithoutClockThroughTheHost) {
    sim::SetTextRecord(device, sim::kFirmwareRecord, "S3;V2.3.09;ZukMaker;4711");
    const auto clockValidity = [&](std::int16_t code) {
        device.WithState([&](sim::DeviceState& state) {
            sim::Bytes reply;
            sim::PutLe<std::int16_t>(reply, code);
            state.records[sim::kTimeValidRecord] = reply;
        });
    };
    clockValidity(1);
    EXPECT_EQ(CVARDOFirmwareReadout(host).GetFromConnectedDeviceFirmwareVersion(), "2309");
    EXPECT_EQ(Info().GetInfoText4(), "V2.3.09");
    EXPECT_EQ(host.stored, &document);
    EXPECT_EQ(host.messages, std::vector<UINT>{CVARDOFirmwareReadout::kTextNoValidClock});

    clockValidity(2);
    EXPECT_EQ(CVARDOFirmwareReadout(host).GetFromConnectedDeviceFirmwareVersion(), "2309");
    EXPECT_EQ(host.messages.size(), 1u);
}

// The states' read-outs use the stored document alone: before the firmware read-out stored one
// they read nothing, after it the unit's relays' start states.
TEST_F(UnitReadout, TheStatesAreReadOnlyThroughTheStoredDocument) {
    constexpr std::uint16_t kWrittenStartStates = 420;
    device.WithState([&](sim::DeviceState& state) { state.records[kWrittenStartStates] = {0x01, 0x00}; });
    host.unit.m_nFirmwareVersion = 2021;
    CVARDORelay& relays = *host.unit.GetDevice()->GetCalibrationCollection()->GetRelay();
    EXPECT_FALSE(CVARDODeviceStatesReadout(host).GetRelaysStateFromConnectedDevice());
    EXPECT_FALSE(relays.GetRelay1());
    host.StoreUnitDocument();
    EXPECT_TRUE(CVARDODeviceStatesReadout(host).GetRelaysStateFromConnectedDevice());
    EXPECT_TRUE(relays.GetRelay1());
    EXPECT_FALSE(relays.GetRelay2());
}

} // namespace
