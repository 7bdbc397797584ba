// The main frame's device and access commands on the document connected to the device simulator
// through the real server: what the device receives and what the user is told.
#include "DocumentDeviceFixture.h"

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/InputState.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CMainFrame.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using afxwin::ModalKind;

constexpr std::uint16_t kResetSRam = 272;
constexpr std::uint16_t kGsmNetwork = 151;

// The frame's command handlers on the fixture's application, document and view.
class CommandsFrame : public CMainFrame {
public:
    using CMainFrame::m_pApp;
    using CMainFrame::m_pDoc;
    using CMainFrame::m_pView;
    using CMainFrame::OnExtrasGsmstatus;
    using CMainFrame::OnManuals;
    using CMainFrame::OnQAmrHelp;
    using CMainFrame::OnSaveConfigurationFromConnectedDevice;
    using CMainFrame::OnTroviboxFlashInitialize;
    using CMainFrame::OnSramReset;
};

// The read-out of the configuration answers as the test says.
class ConfigurationView : public devicedoc::RecordingView {
public:
    using RecordingView::RecordingView;
    BOOL ReadConfigurationFromConnectedDevice() override { return readOut; }
    BOOL readOut = TRUE;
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
    reading.connected = view.connected;
    doc.m_pView = &reading;
    commands.m_pView = &reading;
    QTemporaryDir folder;
    const QString path = folder.path() + "/sicherung.qxc";
    const auto remembered = [&] { return std::string(app.GetProfileString("Settings", "LastSaveDeviceConfigDir", "")); };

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

} // namespace
