// The device's network settings dialog over a workspace device: its address rule, when
// "Übernehmen" may be pressed, the hand-over to the connected simulated device with the restart
// question, a device without MAC address, and a failed hand-over that leaves the model as it was.
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"
#include "LogCapture.h"
#include "RouterState.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDODevicePropertyDlg.h"
#include "app/ui/dialogs/connection/SplitIPAddress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;
using Settings = CVARDODevicePropertyDlg::Settings;

constexpr std::uint16_t kWriteNetworkSettings = 121;

TEST(SplitIPAddress, TakesFourPiecesOfUpToThreeDigitsBetweenThreeDots) {
    struct Case {
        const char* text;
        std::vector<int> numbers; // empty: refused
    };
    const Case cases[] = {
        {"192.168.0.1", {192, 168, 0, 1}},
        {"192.168.000.001", {192, 168, 0, 1}},
        {"0.0.0.0", {0, 0, 0, 0}},
        {"10.0.0.256", {}},
        {"10.0.0", {}},
        {"10..0.0", {}},
        {"10.0.0.0.", {}},
        {"1a.0.0.0", {}},
        {"1000.0.0.1", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<int> numbers{7};
        EXPECT_EQ(SplitIPAddress(c.text, numbers), !c.numbers.empty()) << c.text;
        EXPECT_EQ(numbers, c.numbers) << c.text;
    }
}

Settings StoredSettings() {
    Settings stored;
    stored.hostName = "heizung-1";
    stored.domain = "schule.local";
    stored.nameServer = "10.0.0.2";
    stored.defaultIp = "10.0.0.17";
    stored.defaultNetmask = "255.255.255.0";
    stored.defaultRouter = "10.0.0.1";
    stored.macAddress = "00 1A 2B 3C 4D 5E";
    return stored;
}

TEST(DevicePropertyCheckEdit, EnablesOnlyARealValidChange) {
    struct Case {
        const char* what;
        std::function<void(Settings&)> edit;
        bool enabled;
    };
    const Case cases[] = {
        {"nothing changed", [](Settings&) {}, false},
        {"only the letter case", [](Settings& s) { s.domain = "Schule.LOCAL"; }, false},
        {"the DHCP box alone", [](Settings& s) { s.dhcp = TRUE; }, true},
        {"a new name", [](Settings& s) { s.hostName = "heizung-2"; }, true},
        {"an empty name",
         [](Settings& s) {
             s.hostName.Empty();
             s.dhcp = TRUE;
         },
         false},
        {"IP 10.0.0.256", [](Settings& s) { s.defaultIp = "10.0.0.256"; }, false},
        {"gateway 10..0.0", [](Settings& s) { s.defaultRouter = "10..0.0"; }, false},
        {"gateway equal to the IP", [](Settings& s) { s.defaultRouter = "10.000.0.017"; }, false},
        {"empty gateway and IP",
         [](Settings& s) {
             s.defaultRouter.Empty();
             s.defaultIp.Empty();
         },
         true},
        {"an unchecked net mask", [](Settings& s) { s.defaultNetmask = "x"; }, true},
    };
    const Settings stored = StoredSettings();
    for (const Case& c : cases) {
        Settings edited = stored;
        c.edit(edited);
        EXPECT_EQ(CVARDODevicePropertyDlg::CanApply(stored, edited), c.enabled) << c.what;
    }
}

class DevicePropertyTest : public dialogstest::ConnectedFrame {
protected:
    void SetUp() override {
        ConnectedFrame::SetUp();
        if (doc.m_pWorkSpace == nullptr)
            doc.m_pWorkSpace = new CVARDOWorkSpace();
        router = NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox());
        router->SetName("heizung-1");
        StoredSettings().WriteTo(TcpIp());
    }

    CVARDOTcpIp& TcpIp() { return *router->GetConfigurationCollection()->GetTcpIp().get(); }

    INT_PTR Run(const std::function<void(HWND)>& drive) {
        CVARDODevicePropertyDlg dialog;
        dialog.m_device = router;
        responder.ExpectDriven(ModalKind::Dialog, drive);
        return dialog.DoModal();
    }

    void HoldNetworkSettings() {
        sim::NetworkSettings settings;
        settings.mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
        settings.hostName = "heizung-1";
        device.WithState([&](sim::DeviceState& state) {
            state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(settings);
        });
    }

    NYXAutoRelease<CVARDOTroviBox> router;
};

// The fields show the device's settings; the name field refuses blanks and a 17th character; a real change enables
// "Übernehmen", and the connected device gets 121, then the restart question and the hint.
TEST_F(DevicePropertyTest, TheConnectedDeviceTakesTheNewSettingsAndIsOfferedARestart) {
    HoldNetworkSettings();
    EXPECT_EQ(Run([&](HWND shown) {
                  EXPECT_EQ(Text(shown, IDC_VARDO_DEVICE_NAME), "heizung-1");
                  EXPECT_EQ(Text(shown, IDC_VARDO_DEVICE_MAC), "00 1A 2B 3C 4D 5E");
                  EXPECT_FALSE(dialogtest::Enabled(shown, IDOK));
                  Type(shown, IDC_VARDO_DEVICE_DOMAIN, "SCHULE.local");
                  EXPECT_FALSE(dialogtest::Enabled(shown, IDOK)) << "a change of letter case only";
                  Type(shown, IDC_VARDO_DEVICE_NAME, "a b-0123456789abcdef");
                  EXPECT_EQ(Text(shown, IDC_VARDO_DEVICE_NAME), "ab-0123456789abc");
                  Type(shown, IDC_VARDO_DEVICE_NAME, "heizung-2");
                  EXPECT_TRUE(dialogtest::Enabled(shown, IDOK));
                  afxwin::testing::SaveScreenshot(shown, "CVARDODevicePropertyDlg");
                  responder.ExpectDriven(ModalKind::Dialog, [](HWND question) {
                      EXPECT_NE(devicedoc::MessageText(question).find("neu gestartet werden"), std::string::npos);
                      ::PostMessage(question, WM_COMMAND, IDCANCEL, 0); // no restart now
                  });
                  responder.Expect(ModalKind::Dialog, IDCANCEL); // the hint
                  Press(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::string(router->GetName()), "heizung-2");
    EXPECT_EQ(std::string(TcpIp().GetHostName()), "heizung-2");
    const std::vector<sim::Bytes> written = Received(kWriteNetworkSettings);
    ASSERT_EQ(written.size(), 1u);
    const std::string record(written[0].begin(), written[0].end());
    EXPECT_NE(record.find("heizung-2"), std::string::npos);
}

// A device without MAC address: message 748, and the dialog ends cancelled without being shown.
TEST_F(DevicePropertyTest, ADeviceWithoutMacIsRefusedBeforeTheDialogShows) {
    TcpIp().SetMacAddress("");
    responder.ExpectMessageBox(IDOK, "ohne g\xFCltige MAC-Adresse");
    CVARDODevicePropertyDlg dialog;
    dialog.m_device = router;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    for (const afxwin::ModalRequest& request : responder.Requests())
        EXPECT_NE(request.kind, ModalKind::Dialog);
}

// The device does not answer its settings read: the document fails, the message says so, the
// dialog stays open, and the device's name and settings are those from before "Übernehmen".
TEST_F(DevicePropertyTest, AFailedHandOverLeavesTheModelAsItWas) {
    testsupport::LogCapture log;
    EXPECT_EQ(Run([&](HWND shown) {
                  Type(shown, IDC_VARDO_DEVICE_NAME, "heizung-2");
                  Type(shown, IDC_VARDO_DEVICE_DEFAULT_IP, "10.0.0.99");
                  responder.ExpectMessageBox(IDOK, "nicht an das Ger\xE4t \xFC"
                                                   "bergeben");
                  Press(shown, IDOK);
                  EXPECT_TRUE(::IsWindowVisible(shown)) << "stays open";
                  EXPECT_EQ(std::string(router->GetName()), "heizung-1");
                  EXPECT_EQ(std::string(TcpIp().GetHostName()), "heizung-1");
                  EXPECT_EQ(std::string(TcpIp().GetDefaultIP()), "10.0.0.17");
                  Press(shown, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(Received(kWriteNetworkSettings).empty());
    EXPECT_TRUE(log.Logged("CVARDODevicePropertyDlg::OnOK - unknown exception caught"));
}

} // namespace
