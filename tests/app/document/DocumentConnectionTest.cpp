// The document's one connection: every connect kind against its peer, the disconnect's clean-up,
// the liveness check and the notice of a lost connection.
#include "DocumentDeviceFixture.h"

#include "app/ui/framework/IVARDODocumentListener.h"

#include "afxwin/dialogs/DialogNavigation.h"

#include "LogCapture.h"
#include "Wait.h"

#include "com/CComBSTR.h"
#include "win/Clock.h"

#include <algorithm>
#include <chrono>

namespace devicedoc {
namespace {

using sim::LinkKind;

// How much faster than real time the layers' clock runs for the modem link (see below).
constexpr double kModemTimeScale = 4.0;

// What a new link starts last: the keep-alive echo, its idle check and the user's input it
// watches.
bool LinkTimersStartedLast(const Events& events) {
    static const std::vector<std::string> started = {"unit:timer 60000", "unit:timer 15000", "unit:track input"};
    return events.list.size() >= started.size() &&
           std::equal(started.begin(), started.end(), events.list.end() - static_cast<std::ptrdiff_t>(started.size()));
}

class DocumentConnection : public DocumentDevice {
protected:
    bool ConnectionAlive() {
        CComVariant answer;
        return doc.m_pConnection->Connected(&answer) == S_OK && answer.vt != VT_EMPTY && answer.lVal != 0;
    }
};

TEST_F(DocumentConnection, TcpIpConnectLogsInKeepsTheLastValuesAndStartsTheKeepAlive) {
    ASSERT_TRUE(ConnectTcpIp());
    EXPECT_TRUE(doc.m_bConnected);
    EXPECT_FALSE(Received(99).empty()) << "the log-in answer";
    EXPECT_EQ(doc.m_strLastIpAddress, "127.0.0.1");
    EXPECT_EQ(doc.m_strLastIpPort, CString(std::to_string(device.Port()).c_str()));
    EXPECT_EQ(doc.m_strLastPassword, kDevicePassword);
    EXPECT_TRUE(events.Has("frame:tab display"));
    EXPECT_TRUE(LinkTimersStartedLast(events));
    EXPECT_TRUE(doc.IsDeviceConnected());
}

TEST_F(DocumentConnection, CurrentValueTimerRestartsOnlyWhenBothFlagsAreSet) {
    view.m_bCurrentValues = TRUE;
    ASSERT_TRUE(ConnectTcpIp());
    EXPECT_FALSE(events.Has("frame:value reading"));
    view.ConnectedUnit().m_bCyclicValues = TRUE;
    ASSERT_TRUE(ConnectTcpIp());
    EXPECT_EQ(events.list.back(), "frame:value reading");
}

TEST_F(DocumentConnection, SecondConnectClosesTheFirstBeforeItLogsInAgain) {
    ASSERT_TRUE(ConnectTcpIp());
    events.list.clear();
    // The simulated device serves one connection at a time: the second log-in can only pass
    // when the first socket was closed.
    ASSERT_TRUE(ConnectTcpIp());
    EXPECT_EQ(device.ConnectionsAccepted(), 2u);
    for (const char* step : {"project:disconnected images", "unit:timer 60000 ended", "frame:not connected"})
        EXPECT_TRUE(events.Has(step)) << step;
    EXPECT_EQ(Received(99).size(), 2u);
}

TEST_F(DocumentConnection, RefusedConnectNamesTheAddressAndNeverThePassword) {
    ASSERT_TRUE(ConnectTcpIp());
    testsupport::LogCapture log;
    EXPECT_FALSE(ConnectTcpIp("guessed-secret"));
    EXPECT_FALSE(doc.m_bConnected);
    EXPECT_FALSE(doc.m_pConnection);
    EXPECT_TRUE(log.Logged("CVARDOManagerDoc::TcpIpConnectToVardo - Failed to connect with device: IP 127.0.0.1"));
    EXPECT_EQ(log.text().find("guessed-secret"), std::string::npos);
    EXPECT_TRUE(doc.m_strLastPassword.IsEmpty()) << "the first connection was closed before";
}

TEST_F(DocumentConnection, PreconditionsAreCheckedInEachKindsOrder) {
    struct Case {
        const char* what;
        bool view;
        bool root;
        std::function<BOOL()> connect;
        const char* text;
    };
    CString ip = "127.0.0.1", port = "1", password, phone = "1", user, com = "com1", baud = "9600", init;
    int deviceId = 0;
    const Case cases[] = {
        {"TCP/IP without either", false, false, [&] { return doc.TcpIpConnectToVardo(ip, port, password); },
         "CVARDOManagerDoc::TcpIpConnectToVardo - Invalid device interface"},
        {"proxy without view", false, true, [&] { return doc.ProxyConnectToVardo(ip, port, user, password, deviceId); },
         "CVARDOManagerDoc::ProxyConnectToVardo - Invalid view"},
        {"serial without root", true, false, [&] { return doc.SerialConnectToVardo(ip, port, password, phone); },
         "CVARDOManagerDoc::SerialConnectToVardo - Invalid device interface"},
        {"ISDN without either", false, false, [&] { return doc.IsdnConnectToVardo(phone, password); },
         "CVARDOManagerDoc::IsdnConnectToVardo - Invalid view"},
        {"modem without root", true, false, [&] { return doc.ModemConnectToVardo(phone, password, com, baud, init); },
         "CVARDOManagerDoc::ModemConnectToVardo - Invalid device interface"},
    };
    CComPtr<IVardo> root = doc.m_pVardo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_pView = c.view ? &view : nullptr;
        doc.m_pVardo = c.root ? root : CComPtr<IVardo>();
        testsupport::LogCapture log;
        EXPECT_FALSE(c.connect());
        EXPECT_TRUE(log.Logged(c.text));
    }
    EXPECT_TRUE(device.Requests().empty());
    doc.m_pVardo = root;
    doc.m_pView = &view;
}

class DocumentLinkKinds : public DocumentDevice, public ::testing::WithParamInterface<LinkKind> {};

TEST_P(DocumentLinkKinds, ConnectReachesTheSimulatedDevice) {
    if (GetParam() != LinkKind::Modem) {
        ASSERT_TRUE(ConnectTcpIp()) << "a TCP/IP connection first, so that its values must be forgotten";
    }
    sim::LinkPeer peer(GetParam(), device);
    if (GetParam() == LinkKind::Proxy)
        sim::SetTextRecord(device, sim::kAdminPassword, "");
    ASSERT_TRUE(peer.Start());
    const sim::LinkAddress& at = peer.Address();
    CString ip = at.ip.c_str(), port = at.port.c_str(), phone = at.phone.c_str(), password = kDevicePassword;
    CString user = at.proxy.user.c_str(), proxyPassword = at.proxy.password.c_str();
    CString com = at.com.c_str(), baud = at.baud.c_str(), init;
    int deviceNumber = static_cast<int>(at.proxy.deviceNumber);
    BOOL connected = FALSE;
    switch (GetParam()) {
    case LinkKind::Proxy:
        connected = doc.ProxyConnectToVardo(ip, port, user, proxyPassword, deviceNumber);
        break;
    case LinkKind::SerialViaTcp:
        connected = doc.SerialConnectToVardo(ip, port, password, phone);
        break;
    case LinkKind::Modem:
        // The modem simulator answers over the pty in real time: the link's timeouts may run only
        // a little faster, enough to shorten its fixed pauses around the modem's dial and close.
        win::Clock::SetScale(kModemTimeScale);
        connected = doc.ModemConnectToVardo(phone, password, com, baud, init);
        EXPECT_EQ(com, "COM3") << "the caller's text is upper-cased";
        break;
    case LinkKind::Isdn:
        connected = doc.IsdnConnectToVardo(phone, password);
        break;
    case LinkKind::TcpIp:
        break;
    }
    ASSERT_TRUE(connected);
    EXPECT_TRUE(doc.IsDeviceConnected());
    EXPECT_TRUE(doc.m_strLastIpAddress.IsEmpty());
    EXPECT_TRUE(doc.m_strLastPassword.IsEmpty());
    EXPECT_TRUE(LinkTimersStartedLast(events));
    // A value read through the new connection comes from the simulator's state.
    device.WithState([](sim::DeviceState& state) { state.inputs.temperatures[2] = 19.5f; });
    int channel = 2;
    double temperature = 0;
    ASSERT_TRUE(doc.GetSelectedTroviBoxTempSensorValue(channel, temperature));
    EXPECT_EQ(temperature, 19.5);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DocumentLinkKinds,
                         ::testing::Values(LinkKind::Proxy, LinkKind::SerialViaTcp, LinkKind::Modem, LinkKind::Isdn),
                         [](const ::testing::TestParamInfo<LinkKind>& info) {
                             std::string name = sim::LinkKindName(info.param);
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST_F(DocumentConnection, ModemPortTextWithoutComAndDigitsGivesPortZero) {
    CString phone = "1", password, com = "usb0", baud = "9600", init;
    testsupport::LogCapture log;
    EXPECT_FALSE(doc.ModemConnectToVardo(phone, password, com, baud, init));
    EXPECT_EQ(com, "USB0");
    EXPECT_TRUE(log.Logged("CVARDOManagerDoc::ModemConnectToVardo - Failed to connect with device: Phone 1"));
}

TEST_F(DocumentConnection, LostDeviceDisconnectsAndTellsTheUserOnce) {
    ASSERT_TRUE(ConnectTcpIp());
    events.list.clear();
    const std::uint16_t port = device.Port();
    device.Stop();
    // The link sees the closed socket on its next exchange: one echo that fails, then its state.
    CComBSTR echo;
    doc.m_pConnection->Echo(CComBSTR("x"), &echo);
    testsupport::WaitUntil([&] { return !ConnectionAlive(); }, std::chrono::seconds(2));
    std::string shown;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        shown = MessageText(dialog);
        ::EndDialog(dialog, IDCANCEL);
    });
    EXPECT_FALSE(doc.IsDeviceConnected());
    EXPECT_FALSE(doc.m_pConnection);
    for (const char* step :
         {"project:disconnected images", "data:disconnected images", "opc:disconnected images",
          "unit:timer 60000 ended", "view:stop idle check", "frame:not connected", "frame:tab 0", "frame:warn"})
        EXPECT_TRUE(events.Has(step)) << step;
    EXPECT_EQ(doc.GetConnectedUnit().GetDevice().get(), nullptr) << "the unit is forgotten";
    EXPECT_EQ(events.list.back(), "frame:stop animation");
    // Where the link went and what is there now; the echo belonged to no operation.
    EXPECT_EQ(shown,
              "Die Verbindung zum Ger\xE4t wurde beendet!\r\nDie Verbindung zum Ger\xE4t unter 127.0.0.1, Port " +
                  std::to_string(port) + " ist abgebrochen: dort nimmt kein Ger\xE4t mehr Verbindungen an.");
    const std::size_t after = events.list.size();
    EXPECT_FALSE(doc.IsDeviceConnected()) << "no second notice";
    EXPECT_EQ(events.list.size(), after);
}

// The keep-alive echo is what looks at a link at rest: the one that finds the unit gone ends the
// link with its notice, and the windows' next look finds it ended without a second one.
TEST_F(DocumentConnection, AKeepAliveEchoThatFindsTheUnitGoneEndsTheLinkWithItsNotice) {
    ASSERT_TRUE(ConnectTcpIp());
    ASSERT_TRUE(doc.IsDeviceConnected());
    device.Stop();
    std::string shown;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        shown = MessageText(dialog);
        ::EndDialog(dialog, IDCANCEL);
    });
    ASSERT_TRUE(frame.Tick(60000)) << "the keep-alive echo runs";
    EXPECT_EQ(shown.rfind("Die Verbindung zum Ger\xE4t wurde beendet!", 0), 0u) << shown;
    EXPECT_FALSE(doc.m_pConnection);
    EXPECT_TRUE(events.Has("frame:not connected"));
    const std::size_t after = events.list.size();
    EXPECT_FALSE(doc.IsDeviceConnected());
    EXPECT_EQ(events.list.size(), after);
}

// The right of access is the one the unit gave the log-in of each link: a guest's link after an
// administrator's to the same unit, with the same firmware, is not taken for the administrator's,
// nor the other way round.
TEST_F(DocumentConnection, EachLinkHasTheRightOfAccessOfItsOwnLogIn) {
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    const auto readFirmware = [&] {
        CComBSTR board, firmware, company, serial;
        CComVariant result;
        ASSERT_EQ(doc.m_pConnection->get_FirmwareVersion(&board, &firmware, &company, &serial, &result), S_OK);
    };
    constexpr int kGuestAccess = 1;
    for (const char* password : {kDevicePassword, "gast", kDevicePassword}) {
        SCOPED_TRACE(password);
        ASSERT_TRUE(ConnectTcpIp(password));
        readFirmware();
        const bool guest = std::string(password) == "gast";
        EXPECT_EQ(doc.GetRightOfAccess() == kGuestAccess, guest);
        EXPECT_EQ(doc.GetRightOfAccess() == kGuestAccess, guest) << "asked again at rest";
    }
    doc.DisconnectFromDevice();
    EXPECT_EQ(doc.GetRightOfAccess(), 2) << "without a link";
}

// Hears the document's hints by name, as the frame does, and whether the connected unit was
// still known when the windows reset.
class RecordingListener : public IVARDODocumentListener {
public:
    explicit RecordingListener(CVARDOManagerDoc& doc) : m_doc(doc) {}
    void OnDocumentHint(IVARDODocument::Hint hint, CObject*) override {
        hints.push_back(hint);
        if (hint == IVARDODocument::Hint::ConnectionReset)
            unitKnownAtReset = m_doc.GetConnectedUnit().GetDevice().get() != nullptr;
    }
    std::vector<IVARDODocument::Hint> hints;
    bool unitKnownAtReset = false;

private:
    CVARDOManagerDoc& m_doc;
};

TEST_F(DocumentConnection, ADisconnectAnnouncesTheDevicesGoneThenTheResetInTheOrderTheWindowsWereDriven) {
    ASSERT_TRUE(ConnectTcpIp());
    RecordingListener listener{doc};
    doc.AddListener(&listener);
    // A tree that the document knows by no member hears the disconnect all the same.
    RecordingTree<CVARDODataTreeView> secondTree{events, "second"};
    doc.AddView(&secondTree);
    events.list.clear();
    EXPECT_TRUE(doc.DisconnectFromDevice());
    doc.RemoveListener(&listener);
    doc.RemoveView(&secondTree);
    using Hint = IVARDODocument::Hint;
    EXPECT_EQ(listener.hints, (std::vector<Hint>{Hint::DevicesDisconnected, Hint::ConnectionReset}));
    EXPECT_TRUE(events.Has("second:disconnected images"));
    const std::vector<std::string> order = {"project:disconnected images",
                                            "opc:disconnected images",
                                            "unit:timer 60000 ended",
                                            "unit:timer 15000 ended",
                                            "unit:stop tracking input",
                                            "view:stop current values",
                                            "view:stop global values",
                                            "view:entry tool bar",
                                            "frame:stop animation",
                                            "frame:tab display",
                                            "frame:tab 0",
                                            "frame:not connected"};
    auto from = events.list.begin();
    for (const std::string& step : order) {
        from = std::find(from, events.list.end(), step);
        ASSERT_NE(from, events.list.end()) << step << " missing or out of order";
    }
    EXPECT_TRUE(doc.m_strLastIpAddress.IsEmpty());
    // The unit goes after the windows that may still read it.
    EXPECT_TRUE(listener.unitKnownAtReset);
    EXPECT_EQ(doc.GetConnectedUnit().GetDevice().get(), nullptr);
}

TEST_F(DocumentConnection, DisconnectWithoutConnectionStillResetsTheWindows) {
    doc.m_strLastIpAddress = "10.0.0.1";
    view.ConnectedUnit().m_nFirmwareVersion = 2517;
    EXPECT_TRUE(doc.DisconnectFromDevice());
    EXPECT_TRUE(doc.m_strLastIpAddress.IsEmpty());
    EXPECT_EQ(view.ConnectedUnit().m_nFirmwareVersion, 0);
    EXPECT_TRUE(events.Has("view:stop current values"));
    doc.m_pMainFrame = nullptr;
    doc.m_strLastIpAddress = "10.0.0.1";
    EXPECT_TRUE(doc.DisconnectFromDevice());
    EXPECT_EQ(doc.m_strLastIpAddress, "10.0.0.1") << "without a frame the last values stay";
}

} // namespace
} // namespace devicedoc
