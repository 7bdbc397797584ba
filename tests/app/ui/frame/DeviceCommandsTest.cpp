// The main frame's device and access commands on the document connected to the device simulator
// through the real server: what the device receives and what the user is told.
#include "DocumentDeviceFixture.h"
#include "RouterState.h"
#include "ZAVGatewayHandlers.h"

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/InputState.h"
#include "app/ui/Resource.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/ui/frame/CMainFrame.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using afxwin::ModalKind;

constexpr std::uint16_t kResetSRam = 272;
constexpr std::uint16_t kGsmNetwork = 151;

// The frame's command handlers on the fixture's application, document and view.
class CommandsFrame : public CMainFrame {
public:
    using CMainFrame::m_bFirmware;
    using CMainFrame::m_pApp;
    using CMainFrame::m_pDoc;
    using CMainFrame::m_pView;
    using CMainFrame::OnExtrasGsmstatus;
    using CMainFrame::OnHkvgerConvert;
    using CMainFrame::OnHkvgerUpdate;
    using CMainFrame::OnManuals;
    using CMainFrame::OnOnlineHelp;
    using CMainFrame::OnQAmrHelp;
    using CMainFrame::OnSaveConfigurationFromConnectedDevice;
    using CMainFrame::OnSramReset;
    using CMainFrame::OnTroviboxFlashInitialize;
    using CMainFrame::WriteBackNetworkAttribute;
};

// The read-out of the configuration answers as the test says.
class ConfigurationView : public devicedoc::RecordingView {
public:
    using RecordingView::RecordingView;
    BOOL ReadConfigurationFromConnectedDevice() override { return readOut; }
    int SaveAllProgramsInDevice() override {
        ++programSaves;
        return 0;
    }
    BOOL readOut = TRUE;
    int programSaves = 0;
};

// A document that records the connect it was asked for, with its values in order.
class ConnectRecordingDoc : public CVARDOManagerDoc {
public:
    BOOL TcpIpConnectToVardo(CString& ip, CString& port, CString& password) override {
        return Record({"TCP_IP", ip, port, password});
    }
    BOOL SerialConnectToVardo(CString& ip, CString& port, CString& password, CString& phone) override {
        return Record({"SERIAL", ip, port, password, phone});
    }
    BOOL IsdnConnectToVardo(CString& phone, CString& password) override { return Record({"ISDN", phone, password}); }
    BOOL ModemConnectToVardo(CString& phone, CString& password, CString& com, CString& baud, CString& init) override {
        return Record({"MODEM", phone, password, com, baud, init});
    }
    BOOL ProxyConnectToVardo(CString& ip, CString& port, CString& user, CString& password, int& number) override {
        return Record({"PROXY", ip, port, user, password, CString(std::to_string(number).c_str())});
    }
    std::vector<std::string> call;

private:
    BOOL Record(std::initializer_list<CString> values) {
        call.clear();
        for (const CString& value : values)
            call.emplace_back(value);
        return TRUE;
    }
};

class DeviceCommandsTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        commands.m_pApp = &app;
        commands.m_pDoc = &doc;
        commands.m_pView = &view;
        app.SetDocument(&doc);
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    // The next file dialog takes `path` and is confirmed.
    void ChooseFile(const QString& path) {
        responder.ExpectDriven(ModalKind::FileDialog, [path](HWND h) {
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    // A device reached by TCP/IP at the simulator with `password`.
    CMainFrame::Device TcpIpDevice(const char* password) const {
        CMainFrame::Device made(new CVARDOTroviBox);
        made->SetId("Dev1");
        made->SetName("Heizung");
        CVARDOConnection* record = made->GetConnection();
        record->SetType("TCP_IP");
        record->SetIp("127.0.0.1");
        CString port;
        port.Format("%u", device.Port());
        record->SetPort(port);
        record->SetPassword(password);
        return made;
    }
    // Connects with `password` and expects the guest's right and title.
    void GuestLogIn(const char* password);
    CommandsFrame commands;
};

TEST_F(DeviceCommandsTest, TheSramResetAsksSendsTheResetAndTellsItsResult) {
    ASSERT_TRUE(ConnectTcpIp());
    responder.ExpectMessageBox(IDNO, "im S-Ram gespeicherten Werte");
    commands.OnSramReset();
    EXPECT_TRUE(Received(kResetSRam).empty()) << "No sends nothing";

    responder.ExpectMessageBox(IDYES, "im S-Ram gespeicherten Werte");
    responder.ExpectMessageBox(IDOK, "Das S-Ram wurde zur");
    commands.OnSramReset();
    EXPECT_EQ(Received(kResetSRam).size(), 1u);

    device.SetHandler(kResetSRam, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{0, {}});
    });
    responder.ExpectMessageBox(IDYES);
    responder.ExpectMessageBox(IDOK, "Das S-Ram konnte nicht gel");
    commands.OnSramReset();
}

TEST_F(DeviceCommandsTest, TheGsmStatusShowsTheTextOfTheStateTheDeviceReports) {
    ASSERT_TRUE(ConnectTcpIp());
    device.SetHandler(kGsmNetwork, [](const sim::SimFrame&, sim::DeviceState&) {
        const std::string answer = "+CREG: 0,5";
        return std::optional<sim::SimReply>(sim::SimReply{1, sim::Bytes(answer.begin(), answer.end())});
    });
    responder.ExpectMessageBox(IDOK, "in einem fremden Netz eingebucht");
    commands.OnExtrasGsmstatus();
    EXPECT_EQ(Received(kGsmNetwork).size(), 1u);
}

TEST_F(DeviceCommandsTest, WithoutAConnectionTheCommandsOnlyLog) {
    apptest::LogCapture log;
    responder.ExpectMessageBox(IDYES);
    commands.OnSramReset();
    commands.OnExtrasGsmstatus();
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CMainFrame::OnSramReset - Invalid connection"), std::string::npos);
    EXPECT_NE(lines.find("CMainFrame::OnExtrasGsmstatus - Invalid connection"), std::string::npos);
}

// The device's backup is written only from a complete read-out and a complete write, and only
// then is its folder remembered.
TEST_F(DeviceCommandsTest, TheConfigurationBackupComesOnlyFromACompleteReadOut) {
    ASSERT_TRUE(ConnectTcpIp());
    ConfigurationView reading(events);
    reading.ConnectedUnit().SetDevice(view.GetConnectedTroviBox());
    doc.m_pView = &reading;
    commands.m_pView = &reading;
    QTemporaryDir folder;
    const QString path = folder.path() + "/sicherung.qxc";
    const auto remembered = [&] {
        return std::string(app.GetProfileString("Settings", "LastSaveDeviceConfigDir", ""));
    };

    reading.readOut = FALSE;
    ChooseFile(path);
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        EXPECT_NE(devicedoc::MessageText(h).find("nicht aus dem Ger"), std::string::npos) << devicedoc::MessageText(h);
        ::PostMessage(h, WM_COMMAND, IDOK, 0);
    });
    commands.OnSaveConfigurationFromConnectedDevice();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(remembered(), "");

    reading.readOut = TRUE;
    ChooseFile(path);
    commands.OnSaveConfigurationFromConnectedDevice();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(remembered(), folder.path().toStdString() + "/");
    doc.m_pView = &view;
}

// The frame's own key-downs: the administrator mode's sequence and Escape.
class FrameKeys {
public:
    explicit FrameKeys(CMainFrame& frame) : m_frame(frame) {}
    ~FrameKeys() { afxwin::InputState::Instance().SetModifiers(Qt::NoModifier); }
    BOOL Press(unsigned key, bool ctrl = false) {
        afxwin::InputState::Instance().SetModifiers(ctrl ? Qt::ControlModifier : Qt::NoModifier);
        MSG message{nullptr, WM_KEYDOWN, key, 0, 0, {0, 0}};
        return m_frame.PreTranslateMessage(&message);
    }
    void Sequence() {
        for (const auto& [key, ctrl] : {std::pair{'Q', true}, {'T', true}, {'B', false}, {'F', false}})
            EXPECT_TRUE(Press(static_cast<unsigned>(key), ctrl)) << key;
    }

private:
    CMainFrame& m_frame;
};

bool FlashFormattingEnabled(CMainFrame& frame) {
    CCmdUI ui;
    ui.m_nID = ID_VARDO_FLASH_INITIALIZE;
    EXPECT_TRUE(ui.DoUpdate(&frame, TRUE));
    return ui.m_bEnabled != FALSE;
}

// The sequence while connected opens the flash formatting once, marks the title, and the next
// key outside the sequence closes it again; without a connection it opens nothing.
TEST_F(DeviceCommandsTest, TheKeySequenceOpensTheFlashFormattingUntilAnotherKey) {
    FrameKeys keys(commands);
    keys.Sequence();
    EXPECT_FALSE(FlashFormattingEnabled(commands));
    EXPECT_FALSE(commands.m_bAdminMode);
    EXPECT_FALSE(keys.Press('X')) << "a key outside the sequence starts it again";

    ASSERT_TRUE(ConnectTcpIp());
    doc.SetTitle("Anlage");
    keys.Sequence();
    EXPECT_TRUE(FlashFormattingEnabled(commands));
    EXPECT_EQ(std::string(doc.GetTitle()), "Anlage ( ***BERECHTIGUNGSVERWALTER*** )");
    EXPECT_FALSE(keys.Press('X'));
    EXPECT_FALSE(FlashFormattingEnabled(commands));

    keys.Sequence();
    EXPECT_TRUE(FlashFormattingEnabled(commands));
    responder.Expect(ModalKind::Dialog, IDCANCEL); // the document asks before it formats
    commands.OnTroviboxFlashInitialize();
    EXPECT_FALSE(FlashFormattingEnabled(commands)) << "the mode serves one formatting";
}

TEST_F(DeviceCommandsTest, EscapeStopsTheThreeValueTimers) {
    FrameKeys keys(commands);
    EXPECT_FALSE(keys.Press(VK_ESCAPE));
    for (const char* event : {"view:stop current values", "view:stop network values", "view:stop global values"})
        EXPECT_TRUE(events.Has(event)) << event;
}

// Each link kind calls the document's connect with the record's values in the Part's order; an
// unknown kind connects nothing and gives 0.
TEST_F(DeviceCommandsTest, TheLinkKindChoosesTheDocumentsConnectWithTheRecordsValues) {
    ConnectRecordingDoc recording;
    recording.m_bAutoDelete = FALSE;
    commands.m_pDoc = &recording;
    CVARDOConnection record;
    record.SetIp("10.0.0.5");
    record.SetPort("8001");
    record.SetPassword("geheim");
    record.SetTelephone("0711");
    record.SetCom("COM3");
    record.SetBaud("9600");
    record.SetModemInit("2");
    record.SetUser("anna");
    record.SetDeviceNum(7);
    const struct {
        const char* type;
        std::vector<std::string> call;
    } cases[] = {
        {"tcp_ip", {"TCP_IP", "10.0.0.5", "8001", "geheim"}},
        {"SERIAL", {"SERIAL", "10.0.0.5", "8001", "geheim", "0711"}},
        {"ISDN", {"ISDN", "0711", "geheim"}},
        {"MODEM", {"MODEM", "0711", "geheim", "COM3", "9600", "2"}},
        {"PROXY", {"PROXY", "10.0.0.5", "8001", "anna", "geheim", "7"}},
    };
    for (const auto& c : cases) {
        record.SetType(c.type);
        int result = -1;
        EXPECT_TRUE(commands.ConnectionStart(&record, &result));
        EXPECT_EQ(result, 1) << c.type;
        EXPECT_EQ(recording.call, c.call) << c.type;
    }
    record.SetType("GSM");
    int result = -1;
    EXPECT_TRUE(commands.ConnectionStart(&record, &result));
    EXPECT_EQ(result, -1) << "an unknown kind connects nothing and leaves the result as it was";
    commands.m_pDoc = &doc;
}

// The chosen values go back into a network's attribute by the link kind; a proxy writes only its
// type, and what a kind does not write keeps the attribute's value.
TEST(NetworkAttributeWriteBack, TheLinkKindDecidesWhatIsWrittenBack) {
    CVARDOConnection record;
    record.SetIp("10.0.0.9");
    record.SetPort("8002");
    record.SetPassword("neu");
    record.SetTelephone("0815");
    record.SetCom("COM2");
    record.SetBaud("19200");
    record.SetModemInit("3");
    const CVARDONetworkAttribute untouched;
    const struct {
        const char* type;
        int interfaceKind;
        bool address, port, password, phone, modem;
    } cases[] = {
        {"TCP_IP", 1, true, true, true, false, false},
        {"SERIAL", 4, false, true, true, true, false},
        {"ISDN", 2, false, false, true, true, false},
        {"MODEM", 3, false, false, true, true, true},
        {"PROXY", untouched.GetInterfaceType(), false, false, false, false, false},
    };
    for (const auto& c : cases) {
        CVARDONetworkAttribute attribute;
        record.SetType(c.type);
        CommandsFrame::WriteBackNetworkAttribute(record, attribute);
        EXPECT_EQ(std::string(attribute.GetType()), c.type);
        EXPECT_EQ(std::string(attribute.GetInterface()), c.type);
        EXPECT_EQ(attribute.GetInterfaceType(), c.interfaceKind) << c.type;
        EXPECT_EQ(std::string(attribute.GetAddress()), c.address ? "10.0.0.9" : std::string(untouched.GetAddress()))
            << c.type;
        EXPECT_EQ(attribute.GetPort(), c.port ? 8002 : untouched.GetPort()) << c.type;
        EXPECT_EQ(std::string(attribute.GetPassword()), c.password ? "neu" : std::string(untouched.GetPassword()))
            << c.type;
        EXPECT_EQ(std::string(attribute.GetPhone()), c.phone ? "0815" : std::string(untouched.GetPhone())) << c.type;
        EXPECT_EQ(std::string(attribute.GetCom()), c.modem ? "COM2" : std::string(untouched.GetCom())) << c.type;
        EXPECT_EQ(attribute.GetBaud(), c.modem ? 19200 : untouched.GetBaud()) << c.type;
        EXPECT_EQ(attribute.GetModemInit(), c.modem ? 3 : untouched.GetModemInit()) << c.type;
    }
}

// A device of the workspace connected by its TCP/IP record against the simulator: it becomes the
// connected one with the record's password in its password record, the firmware number read from
// the device and the firmware flag; disconnecting asks about the programs sent for testing and
// saves them on "Ja".
TEST_F(DeviceCommandsTest, ADeviceConnectsByItsRecordAndDisconnectsAfterTheUploadQuestion) {
    ConfigurationView reading(events);
    doc.m_pView = &reading;
    commands.m_pView = &reading;
    CMainFrame::Device device = TcpIpDevice(devicedoc::kDevicePassword);
    device->GetConfigurationCollection()->GetInfo()->SetInfoText4("alt");
    sim::NetworkSettings settings;
    settings.mac = {0x00, 0x50, 0xC2, 0x11, 0x22, 0x33};
    settings.hostName = "Heizung";
    settings.defaultIp = "10.0.0.7";
    settings.activeIp = {10, 0, 0, 7};
    this->device.WithState([&](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(settings);
    });
    const std::unique_ptr<void, std::function<void(void*)>> restoreView(&reading, [&](void*) {
        doc.DisconnectFromDevice();
        doc.m_pView = &view;
    });
    {
        apptest::LogCapture log;
        const BOOL connected = commands.ConnectChosenDevice(device);
        const std::string lines = log.Lines();
        ASSERT_TRUE(connected) << lines;
    }
    ASSERT_EQ(reading.GetConnectedTroviBox().get(), device.get());
    EXPECT_EQ(std::string(device->GetConfigurationCollection()->GetPassword()->GetPassword()),
              devicedoc::kDevicePassword);
    EXPECT_EQ(std::string(device->GetConfigurationCollection()->GetInfo()->GetInfoText4()), "V2.5.17")
        << "emptied, then the firmware read's text";
    EXPECT_EQ(reading.ConnectedUnit().m_nFirmwareVersion, 2517);
    EXPECT_TRUE(commands.m_bFirmware);

    reading.m_nUpload = 1;
    responder.Expect(ModalKind::Dialog, IDOK); // save the tested programs: "Ja"
    EXPECT_TRUE(commands.Disconnection());
    EXPECT_EQ(reading.programSaves, 1);
    EXPECT_EQ(reading.m_nUpload, 0);
    EXPECT_FALSE(commands.m_bFirmware);
    EXPECT_EQ(doc.IsDeviceConnected(), 0);
}

// Firmware above 2518 marks the device as incompatible in the title and tells the user once; 2518
// does not.
TEST_F(DeviceCommandsTest, AnIncompatibleFirmwareIsToldInTheTitleAndAMessage) {
    for (const char* firmware : {"V2.5.18", "V2.5.19"}) {
        SCOPED_TRACE(firmware);
        sim::SetTextRecord(this->device, sim::kFirmwareRecord, std::string("TRV-500;") + firmware + ";ZukMaker;4711");
        sim::NetworkSettings settings;
        settings.hostName = "Heizung";
        this->device.WithState([&](sim::DeviceState& state) {
            state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(settings);
        });
        CMainFrame::Device device = TcpIpDevice(devicedoc::kDevicePassword);
        doc.SetTitle("Anlage");
        const bool incompatible = std::string(firmware) == "V2.5.19";
        // The message names the firmware the unit reported after the program's warning.
        if (incompatible)
            responder.ExpectMessageBox(
                IDOK, "nicht mehr kompatibel. \r\nDas verbundene Ger\xE4t meldet die Firmware V2.5.19.");
        ASSERT_TRUE(commands.ConnectChosenDevice(device));
        EXPECT_EQ(std::string(doc.GetTitle()).find("nicht mehr kompatibel") != std::string::npos, incompatible);
        doc.DisconnectFromDevice();
        view.ConnectedUnit().SetDevice(CMainFrame::Device());
    }
}

// A firmware answer of fewer than three fields gives no firmware: the unit is told as one the
// program does not know, with what it answered.
TEST_F(DeviceCommandsTest, AFirmwareAnswerThatCannotBeReadIsNamedInTheMessage) {
    sim::SetTextRecord(this->device, sim::kFirmwareRecord, "TRV-500;V2.5.17");
    sim::NetworkSettings settings;
    settings.hostName = "Heizung";
    this->device.WithState([&](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(settings);
    });
    CMainFrame::Device device = TcpIpDevice(devicedoc::kDevicePassword);
    doc.SetTitle("Anlage");
    responder.ExpectMessageBox(IDOK, "nicht mehr kompatibel. \r\nDas Ger\xE4t hat auf die Frage nach seiner Firmware "
                                     "\"TRV-500;V2.5.17\" geantwortet.");
    ASSERT_TRUE(commands.ConnectChosenDevice(device));
    EXPECT_NE(std::string(doc.GetTitle()).find("nicht mehr kompatibel"), std::string::npos) << doc.GetTitle();
    doc.DisconnectFromDevice();
    view.ConnectedUnit().SetDevice(CMainFrame::Device());
}

// A log-in with the device's guest password, and one whose answer the server cannot read, so
// that it goes on as guest, connect with the guest's right, which the title tells as
// " - Gastzugriff".
TEST_F(DeviceCommandsTest, AGuestLogInIsToldInTheTitle) {
    GuestLogIn("gast");
}

TEST_F(DeviceCommandsTest, ALogInThatFellBackToGuestAccessIsToldInTheTitle) {
    sim::SetTextRecord(this->device, sim::kAdminPassword, "");
    this->device.SetHandler(98, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{static_cast<std::uint16_t>(-2), {}};
    });
    GuestLogIn("irgendwas");
}

void DeviceCommandsTest::GuestLogIn(const char* password) {
    sim::SetTextRecord(this->device, sim::kGuestPassword, "gast");
    sim::NetworkSettings settings;
    settings.hostName = "Heizung";
    this->device.WithState([&](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(settings);
    });
    CMainFrame::Device device = TcpIpDevice(password);
    doc.SetTitle("Anlage");
    ASSERT_TRUE(commands.ConnectChosenDevice(device));
    ASSERT_EQ(doc.IsDeviceConnected(), TRUE);
    EXPECT_EQ(doc.GetRightOfAccess(), 1);
    EXPECT_NE(std::string(doc.GetTitle()).find(" - Gastzugriff"), std::string::npos) << doc.GetTitle();
    // A guest writes nothing to the unit: the administrator mode does not open the flash
    // formatting for one.
    FrameKeys keys(commands);
    EXPECT_FALSE(FlashFormattingEnabled(commands));
    keys.Sequence();
    EXPECT_FALSE(FlashFormattingEnabled(commands));
    doc.DisconnectFromDevice();
    view.ConnectedUnit().SetDevice(CMainFrame::Device());
}

// A refused connect shows the device server's text, and nothing becomes connected.
TEST_F(DeviceCommandsTest, ARefusedConnectShowsWhyAndConnectsNothing) {
    CMainFrame::Device device = TcpIpDevice("falsch");
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        EXPECT_FALSE(devicedoc::MessageText(h).empty());
        ::PostMessage(h, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(commands.ConnectChosenDevice(device));
    EXPECT_EQ(view.GetConnectedTroviBox().get(), nullptr);
}

// The gateway's conversion and data update ask first and show the message of the gateway's answer;
// an answer without one shows "unknown error", and Cancel sends nothing.
TEST_F(DeviceCommandsTest, TheGatewaysConversionAndUpdateShowTheMessageOfTheirAnswer) {
    const std::shared_ptr<sim::ZAVGateway> gateway = sim::InstallZAVGatewayHandlers(this->device);
    ASSERT_TRUE(ConnectTcpIp());
    responder.ExpectMessageBox(IDCANCEL, "R ERU Ger");
    commands.OnHkvgerConvert();
    EXPECT_EQ(gateway->conversions, 0);
    const struct {
        bool convert;
        std::int16_t result;
        const char* shown;
    } cases[] = {
        {true, 1, "Die Konvertierung wurde gestartet."},
        {true, -3, "bereits R ERU Ger"},
        {true, 0, "unknown error"},
        {false, 1, "Die Aktualisierung wurde gestarted."},
        {false, 2, "da der Bus gerade durchsucht wird"},
        {false, 0, "aus unbekannten Gr"},
        {false, 6, "unknown error"},
    };
    for (const auto& c : cases) {
        (c.convert ? gateway->conversionResult : gateway->updateResult) = c.result;
        responder.ExpectMessageBox(IDOK, c.convert ? "umgeschrieben" : "Aktualisierung der Daten");
        responder.ExpectMessageBox(IDOK, c.shown);
        c.convert ? commands.OnHkvgerConvert() : commands.OnHkvgerUpdate();
    }
    EXPECT_EQ(gateway->conversions, 3);
    EXPECT_EQ(gateway->updates, 4);
}

// The quick connection's device becomes the connected one through the frame's set-up, and its
// connection attributes name its link; without a connection the frame says so and the device is
// still taken.
TEST_F(DeviceCommandsTest, AQuickConnectedDeviceIsSetUpAndNamesItsConnection) {
    app.m_pMainWnd = &commands;
    CMainFrame::Device device = TcpIpDevice(devicedoc::kDevicePassword);
    device->GetConfigurationCollection()->GetTcpIp()->SetHostName("heizung-1");
    responder.Expect(ModalKind::Dialog, IDCANCEL); // the frame tells that no connection was made
    EXPECT_TRUE(view.SetQuickConnectedDevice(device)) << "taken although no connection was made";
    EXPECT_EQ(view.GetConnectedTroviBox().get(), device.get());
    ASSERT_TRUE(ConnectTcpIp());
    sim::NetworkSettings settings;
    settings.hostName = "heizung-1";
    this->device.WithState([&](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(settings);
    });
    EXPECT_TRUE(view.SetQuickConnectedDevice(device));
    EXPECT_EQ(view.GetConnectedTroviBox().get(), device.get());
    CString host, mac, address, kind, time;
    ASSERT_TRUE(view.GetConnectionAttributes(host, mac, address, kind, time));
    EXPECT_EQ(std::string(host), "heizung-1");
    EXPECT_EQ(std::string(kind), "TCP/IP");
    EXPECT_FALSE(time.IsEmpty());
    // The kind is named by its type whatever its case; a kind of no name keeps the caller's text.
    const struct {
        const char* type;
        const char* kind;
    } kinds[] = {{"tcp_ip", "TCP/IP"}, {"Modem", "Modem"}, {"PROXY", "wie vorher"}};
    for (const auto& c : kinds) {
        device->GetConnection()->SetType(c.type);
        kind = "wie vorher";
        ASSERT_TRUE(view.GetConnectionAttributes(host, mac, address, kind, time)) << c.type;
        EXPECT_EQ(std::string(kind), c.kind) << c.type;
    }
    app.m_pMainWnd = nullptr;
}

TEST(ManualsFolder, DocBesideTheHelpFileWithTheLanguageOnlyInTheFirstEdition) {
    const struct {
        const char* help;
        bool first;
        int language;
        const char* folder;
    } cases[] = {
        {"/opt/tbq/tbq_DE.chm", true, 1, "/opt/tbq/doc/de"},
        {"/opt/tbq/tbq_EN.chm", true, 0, "/opt/tbq/doc/en"},
        {"/opt/tbq/tbq_FR.chm", true, 2, "/opt/tbq/doc"},
        {"/opt/lbq/lbq_DE.chm", false, 1, "/opt/lbq/doc"},
        {"hilfe.chm", false, 1, "hilfe.chm/doc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMainFrame::ManualsFolder(c.help, c.first, c.language), c.folder) << c.help;
}

// The manuals' dialog opens on the folder of the edition and language; a chosen PDF goes to the
// shell, any other file does not.
TEST_F(DeviceCommandsTest, TheManualsHandTheChosenPdfToTheShell) {
    QTemporaryDir folder;
    const QString docs = folder.path() + "/doc/de";
    ASSERT_TRUE(QDir().mkpath(docs));
    for (const char* name : {"Handbuch.pdf", "liesmich.txt"}) {
        QFile file(docs + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::string help = (folder.path() + "/tbq_DE.chm").toStdString();
    app.SetHelpFilePath(help.c_str());
    const auto choose = [&](const char* name) {
        responder.ExpectDriven(ModalKind::FileDialog, [&, name](HWND h) {
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(docs).absolutePath());
            dialog->selectFile(docs + "/" + name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    choose("Handbuch.pdf");
    responder.Expect(ModalKind::Shell, 42, "Handbuch.pdf");
    commands.OnManuals();
    choose("liesmich.txt");
    commands.OnManuals(); // no shell call: the responder fails on one it did not expect
}

// With the help installed, the help commands ask the help hook for their page in the folder the
// layer makes of the help file: R ERU's page, and the online help's start page of the edition.
TEST_F(DeviceCommandsTest, TheHelpCommandsOpenTheirPagesOfTheHelpFolder) {
    QTemporaryDir folder;
    const std::string help = (folder.path() + "/tbq_DE.chm").toStdString();
    const std::string pages = folder.path().toStdString() + "/tbq_DE/";
    app.SetHelpFilePath(help.c_str());
    app.SetHelpInstalled(TRUE);
    responder.Expect(ModalKind::Help, IDOK, pages + "HCAonlinehelp.htm");
    commands.OnQAmrHelp();
    responder.Expect(ModalKind::Help, IDOK, pages + (app.IsTBQEdition() ? "tbq_start.htm" : "start.htm"));
    commands.OnOnlineHelp();
    EXPECT_EQ(responder.Requests().size(), 2u);
}

} // namespace
