// Command 33731 end to end: the document connected to the simulated device through the real
// device server, the program view a recording stand-in whose read-out asks the device and, when
// it answers, puts the fixture's programs into the connected device's model (the read-out itself
// is the program view's), and the modal responder answering the dialogs.
#include "AutoDocFixture.h"
#include "DocumentDeviceFixture.h"
#include "UiTestProgram.h"

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "win/CodePage.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::WidgetOf;
using autodoctest::ReadBytes;
using autodoctest::WriteBytes;

constexpr const char* kFolderKey = "LastSaveAutoDocumentationDir";

// The notification `code` of control `id` to its dialog, as the control sends it.
void NotifyDialog(HWND dialog, int id, UINT code) {
    ::SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id) | (static_cast<WPARAM>(code) << 16),
                  reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// The program view as the command sees it: the programs it edits and a read-out that needs the
// device to answer, filling the connected device the document's connected unit holds.
class AutoDocView : public CVARDOManagerView {
public:
    CVARDOWorkTableCollection* GetWorkTableCollection() override { return &programs; }
    bool SaveAllProgramsInFile() override {
        calls.emplace_back("save programs");
        return true;
    }
    BOOL RemoveAllProgramsFromView() override {
        calls.emplace_back("remove programs");
        programs.RemoveAllPrograms();
        return TRUE;
    }
    void SelectFirstProgramItem() override { calls.emplace_back("select first program"); }
    BOOL ReadAllFromConnectedDevice() override {
        calls.emplace_back("read all");
        // A device that does not answer gives no echo.
        CComBSTR answer;
        if (connection == nullptr || connection->Echo(CComBSTR("autodoc"), &answer) != S_OK || answer.Length() == 0)
            return FALSE;
        return connected->GetWorkTableCollection()->OpenFromFile(
                   (std::string(autodoctest::kFixtureFolder) + "programs.qvt").c_str(), 1)
                   ? TRUE
                   : FALSE;
    }

    Device connected;
    IVardoConnection* connection = nullptr;
    CVARDOWorkTableCollection programs;
    std::vector<std::string> calls;
};

// The frame without a window, over the test's application, document and view.
class AutoDocFrame : public CMainFrame {
public:
    void Use(CVARDOManagerApp* app, CVARDOManagerDoc* doc, CVARDOManagerView* view) {
        m_pApp = app;
        m_pDoc = doc;
        m_pView = view;
    }
};

class AutoDocCommand : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        programView.connected = autodoctest::MakeFixtureDevice();
        // Before the read-out the device's model holds other programs than the device.
        programView.connected->GetWorkTableCollection()->RemoveAllPrograms();
        doc.m_pView = &programView;
        autoDocFrame.Use(&app, &doc, &programView);
    }
    bool Connect() {
        if (!ConnectTcpIp())
            return false;
        programView.connection = doc.m_pConnection;
        // The fixture's device stands for the unit the connection found.
        doc.GetConnectedUnit().SetDevice(programView.connected);
        return true;
    }
    void Run() { autoDocFrame.OnCmdMsg(ID_VARDO_AUTO_DOCUMENTATION, CN_COMMAND, nullptr, nullptr); }
    CString Folder() { return app.GetProfileString("Settings", kFolderKey, "<none>"); }

    // The options dialog answered with `separator` (its list index) and the parts to uncheck.
    void ExpectOptions(int separator, std::vector<int> unchecked) {
        responder.ExpectDriven(
            ModalKind::Dialog,
            [=](HWND h) {
                ::SendMessage(::GetDlgItem(h, IDC_VARDO_AUTO_DOC_SEPARATOR), CB_SETCURSEL, separator, 0);
                NotifyDialog(h, IDC_VARDO_AUTO_DOC_SEPARATOR, CBN_SELCHANGE);
                for (int id : unchecked) {
                    ::SendMessage(::GetDlgItem(h, id), BM_SETCHECK, BST_UNCHECKED, 0);
                    NotifyDialog(h, id, BN_CLICKED);
                }
                QTest::mouseClick(WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton);
            },
            "Automatische Dokumentation");
    }
    void ExpectOptionsCancelled() {
        responder.ExpectDriven(
            ModalKind::Dialog, [](HWND h) { QTest::mouseClick(WidgetOf(::GetDlgItem(h, IDCANCEL)), Qt::LeftButton); },
            "Automatische Dokumentation");
    }
    // The save dialog answered with `name` typed into it, or cancelled for an empty name.
    void ExpectFile(const std::string& name, std::string* shownFolder = nullptr) {
        responder.ExpectDriven(ModalKind::FileDialog, [=](HWND h) {
            auto* files = WidgetOf(h)->findChild<QFileDialog*>();
            ASSERT_NE(files, nullptr);
            if (shownFolder != nullptr)
                *shownFolder = files->directory().absolutePath().toStdString();
            if (name.empty()) {
                QMetaObject::invokeMethod(files, "reject");
                return;
            }
            auto* edit = WidgetOf(h)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromStdString(name));
            QMetaObject::invokeMethod(files, "accept");
        });
    }

    AutoDocView programView;
    AutoDocFrame autoDocFrame;
    apptest::TempFolder folder{"vardo_autodoc_command"};
};

class RecordingCmdUI : public CCmdUI {
public:
    void Enable(BOOL on) override {
        enabled = on;
        CCmdUI::Enable(on);
    }
    BOOL enabled = -1;
};

TEST_F(AutoDocCommand, TheCommandIsEnabledOnlyWhileADeviceIsConnected) {
    RecordingCmdUI state;
    state.m_nID = ID_VARDO_AUTO_DOCUMENTATION;
    ASSERT_TRUE(state.DoUpdate(&autoDocFrame, FALSE));
    EXPECT_FALSE(state.enabled);
    apptest::LogCapture log;
    Run();
    EXPECT_NE(log.Lines().find("CMainFrame::OnDeviceAutoDocumentation - Invalid connection"), std::string::npos);
    EXPECT_TRUE(programView.calls.empty());

    ASSERT_TRUE(Connect());
    ASSERT_TRUE(state.DoUpdate(&autoDocFrame, FALSE));
    EXPECT_TRUE(state.enabled);
}

TEST_F(AutoDocCommand, ModifiedProgramsAreOfferedForAFileAndRemovedWhateverTheAnswer) {
    ASSERT_TRUE(Connect());
    const struct {
        const char* answer;
        int button;
        std::vector<std::string> calls;
    } cases[] = {{"Ja", IDOK, {"save programs", "remove programs"}}, {"Nein", IDCANCEL, {"remove programs"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        programView.calls.clear();
        programView.programs.AddProgram(new CVARDOWorkTable("1", &programView.programs));
        doc.SetModifiedFlag(TRUE);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
            EXPECT_NE(devicedoc::MessageText(h).find("Wollen Sie alle Programme in Datei speichern?"),
                      std::string::npos);
            EXPECT_EQ(uitest::TextOf(::GetDlgItem(h, IDOK)), "Ja");
            EXPECT_EQ(uitest::TextOf(::GetDlgItem(h, IDCANCEL)), "Nein");
            QTest::mouseClick(WidgetOf(::GetDlgItem(h, c.button)), Qt::LeftButton);
        });
        ExpectOptionsCancelled();
        Run();
        EXPECT_EQ(programView.calls, c.calls);
        EXPECT_EQ(programView.programs.GetProgramCount(), 0);
        EXPECT_FALSE(doc.IsModified());
    }
    // Unchanged programs are not asked about.
    programView.calls.clear();
    programView.programs.AddProgram(new CVARDOWorkTable("1", &programView.programs));
    ExpectOptionsCancelled();
    Run();
    EXPECT_TRUE(programView.calls.empty());
}

TEST_F(AutoDocCommand, TheChosenPartsOfWhatTheReadOutGaveAreWrittenAndTheFolderIsRemembered) {
    ASSERT_TRUE(Connect());
    app.WriteProfileString("Settings", kFolderKey, (folder.Path() + "/").c_str());
    ExpectOptions(
        1, {IDC_VARDO_AUTO_DOC_CONFIGURATION, IDC_VARDO_AUTO_DOC_CALIBRATION, IDC_VARDO_AUTO_DOC_NETWORK_VARIABLES});
    std::string shownFolder;
    ExpectFile("Doku.txt", &shownFolder);
    Run();
    EXPECT_EQ(shownFolder, folder.Path()) << "the dialog opens in the remembered folder";
    EXPECT_EQ(programView.calls, (std::vector<std::string>{"read all", "select first program"}));
    const std::string document = win::Cp1252ToUtf8(ReadBytes(folder.Path("Doku.txt")));
    EXPECT_EQ(document.rfind("Bereich;Tab;Tag;Wert;\r\nProgrammierung;Programm;\"Anlage Nord\";", 0), 0u) << document;
    EXPECT_NE(document.find("Programmierung;Anweisung;\"Druck\";ID=\"30\", XYZ=\"(7, M, 1)\""), std::string::npos);
    EXPECT_NE(document.find("\r\nGlobalvariablen;Globalvarible;Jahr;ID=\"65001\", Status=\"Ja\";\r\n"),
              std::string::npos);
    for (const char* left : {"\r\nKonfiguration;", "\r\nKalibrierung;", "\r\nNetzwerkvariablen;"})
        EXPECT_EQ(document.find(left), std::string::npos) << left;
    EXPECT_EQ(Folder(), (folder.Path() + "/").c_str());

    // Another folder chosen: its directory is remembered, whatever the file's name holds.
    const std::string other = folder.Path("Doku.txt-Ordner");
    ASSERT_TRUE(std::filesystem::create_directory(other));
    ExpectOptions(0, {});
    ExpectFile(other + "/Doku.txt");
    Run();
    EXPECT_FALSE(ReadBytes(other + "/Doku.txt").empty());
    EXPECT_EQ(Folder(), (other + "/").c_str());

    // Under "Alle Dateien (*.*)" a name typed without an extension is the file's whole name.
    ExpectOptions(0, {});
    ExpectFile("anlage");
    Run();
    EXPECT_FALSE(ReadBytes(other + "/anlage").empty());
    EXPECT_FALSE(std::filesystem::exists(other + "/anlage.*"));
}

TEST_F(AutoDocCommand, CancellingEitherDialogWritesNothingAndKeepsTheSetting) {
    ASSERT_TRUE(Connect());
    app.WriteProfileString("Settings", kFolderKey, (folder.Path() + "/").c_str());
    ExpectOptionsCancelled();
    Run();
    ExpectOptions(0, {});
    ExpectFile("");
    Run();
    EXPECT_TRUE(programView.calls.empty()) << "nothing read";
    EXPECT_EQ(Folder(), (folder.Path() + "/").c_str());
}

TEST_F(AutoDocCommand, WhenTheDeviceStopsAnsweringDuringTheReadOutNoFileIsWritten) {
    ASSERT_TRUE(Connect());
    const std::string path = folder.Path("Doku.txt");
    WriteBytes(path, "the earlier document\r\n");
    app.WriteProfileString("Settings", kFolderKey, (folder.Path() + "/").c_str());
    device.InjectFault(100, {sim::FaultKind::NoAnswer, -1, 0});
    ExpectOptions(0, {});
    ExpectFile("Doku.txt");
    responder.ExpectMessageBox(IDYES, "bereits vorhanden"); // the file dialog asks before replacing
    apptest::LogCapture log;
    Run();
    EXPECT_NE(log.Lines().find("CMainFrame::OnDeviceAutoDocumentation - Failed to read all from connected device"),
              std::string::npos);
    EXPECT_EQ(programView.calls, std::vector<std::string>{"read all"});
    EXPECT_EQ(ReadBytes(path), "the earlier document\r\n");
    EXPECT_EQ(Folder(), (folder.Path() + "/").c_str()) << "the setting as it was";
}

TEST_F(AutoDocCommand, AnUnwritableTargetIsNamedInTheMessageAndLeavesDocumentAndSetting) {
    ASSERT_TRUE(Connect());
    // The document goes into a new file beside the target first: every name that file could take
    // in this process is taken, so the target cannot be written.
    const std::string name = "Doku.txt";
    const std::string path = folder.Path(name);
    for (int taken = 0; taken < 1024; ++taken)
        WriteBytes(path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(taken), "");
    WriteBytes(path, "the earlier document\r\n");
    app.WriteProfileString("Settings", kFolderKey, (folder.Path() + "/").c_str());
    ExpectOptions(0, {});
    ExpectFile(name);
    responder.ExpectMessageBox(IDYES, "bereits vorhanden");
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        const std::string text = devicedoc::MessageText(h);
        EXPECT_NE(text.find("konnte nicht in die Datei"), std::string::npos) << text;
        EXPECT_NE(text.find(name), std::string::npos) << text;
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(h, IDCANCEL)));
        uitest::Shot(h, "AutoDocNotWritten");
        QTest::mouseClick(WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton);
    });
    Run();
    EXPECT_EQ(ReadBytes(path), "the earlier document\r\n");
    EXPECT_EQ(Folder(), (folder.Path() + "/").c_str()) << "the setting as it was";
}

} // namespace
