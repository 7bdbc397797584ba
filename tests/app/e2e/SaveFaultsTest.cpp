// Every way a user saves the workspace, under every fault of the disk: the program started on a
// workspace file from the command line (as the shell starts it) or with one opened through
// "Öffnen...", a change, then Strg+S, "Arbeitsbereich speichern", "Speichern unter", closing,
// opening another or "Beenden" with "Ja" to saving. A save that fails leaves the file byte for
// byte as it was and no temporary file, tells the file and the cause, and keeps the workspace
// open with its change; a save through a symbolic link writes the linked file and keeps the link.
//
// The disk is full and read-only for real where the process may mount a small file system of
// its own; elsewhere, and for the missing permission (the suite runs as the super-user, who may
// write anywhere), the platform's file layer fails the step as the file system would.
#include "E2eProgram.h"
#include "SaveFaultsFolder.h"
#include "UserHands.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CMainFrame.h"
#include "win/CodePage.h"
#include "win/Registry.h"
#include "win/ReplaceFileContent.h"

#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using afxwin::ModalKind;

enum class Fault { DiskFull, NoPermission, ReadOnly, Folder, Link };
enum class Command { KeyAfterCommandLine, KeyAfterOpen, SaveItem, SaveAs, CloseYes, OpenOverYes, ExitYes };

constexpr const char* kChanged = "Geaendert";

std::string WorkspaceText(const char* name) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n<WORKSPACE ID=\"WS-1\"><NAME>") +
           name + "</NAME></WORKSPACE>\n</Device_Manager>\n";
}

std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

// The words of the message that tells the fault, in the message's own spelling.
std::string CauseOf(Fault fault) {
    switch (fault) {
    case Fault::DiskFull:
        return "der Datentr\xC3\xA4ger ist voll";
    case Fault::NoPermission:
        return "keine Berechtigung zum Schreiben";
    case Fault::ReadOnly:
        return "das Dateisystem ist schreibgesch\xC3\xBCtzt";
    case Fault::Folder:
        return "der Pfad ist ein Ordner";
    case Fault::Link:
        break;
    }
    return std::string();
}

const char* NameOf(Fault fault) {
    constexpr const char* kNames[] = {"DiskFull", "NoPermission", "ReadOnly", "TargetIsAFolder", "TargetIsALink"};
    return kNames[static_cast<int>(fault)];
}

const char* NameOf(Command command) {
    constexpr const char* kNames[] = {
        "CtrlSAfterCommandLine", "CtrlSAfterOpen", "ArbeitsbereichSpeichern", "SpeichernUnter", "CloseYes",
        "OpenOverChangedYes",    "BeendenYes"};
    return kNames[static_cast<int>(command)];
}

class SaveFaults : public ::testing::TestWithParam<std::tuple<Fault, Command>> {
protected:
    void SetUp() override {
        folder = e2e::savefaults::Folder();
        ASSERT_FALSE(folder.empty());
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        std::ofstream(e2e::savefaults::CommandLineWorkspace()) << WorkspaceText("Kommandozeile");
        std::ofstream(folder / "offen.tbq") << WorkspaceText("Offen");
        std::ofstream(folder / "naechster.tbq") << WorkspaceText("Naechster");
        ASSERT_TRUE(program.Start(responder)) << program.StartLines();
        ASSERT_EQ(OpenName(), "Kommandozeile") << program.StartLines();
    }
    void TearDown() override { Undo(); }

    CMainFrame* Frame() { return program.Frame(); }
    CVARDOManagerDoc* Doc() { return program.app.GetDocument(); }
    std::string OpenName() {
        return Doc() != nullptr && Doc()->GetWorkSpace() != nullptr ? Doc()->GetWorkSpace()->GetName().GetString() : "";
    }
    void ChooseFile(const fs::path& path) {
        responder.ExpectDriven(ModalKind::FileDialog,
                               [path](HWND shown) { EXPECT_TRUE(afxwin::testing::ChooseFile(shown, path.string())); });
    }
    void Answer(const std::string& part) {
        responder.ExpectDriven(ModalKind::Dialog, [part](HWND dialog) {
            const std::string text = TextOf(dialog);
            EXPECT_NE(text.find(part), std::string::npos) << text;
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
    }
    // The message that tells the failed save; its text goes to `told`.
    void ExpectTold() {
        responder.ExpectDriven(ModalKind::Dialog, [this](HWND dialog) {
            told = TextOf(dialog);
            titleWhileTold = Doc()->GetTitle().GetString();
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
    }
    static std::string TextOf(HWND dialog) {
        CString text;
        CWnd::FromHandle(dialog)->GetDlgItem(IDC_VARDO_MESSAGE_TEXT)->GetWindowText(text);
        return win::Cp1252ToUtf8(text.GetString());
    }

    // The fault on the file the command saves to: of the disk where the folder is a file system
    // of its own, else of the file layer.
    void Apply(Fault fault, const fs::path& target) {
        switch (fault) {
        case Fault::DiskFull:
            if (!e2e::savefaults::Mounted())
                return win::InjectReplaceFault(win::ReplaceStep::Write, ENOSPC);
            {
                std::ofstream ballast(folder / "ballast", std::ios::binary);
                const std::string block(4096, 'b');
                while (ballast.write(block.data(), static_cast<std::streamsize>(block.size())) && ballast.flush())
                    ;
            }
            m_ballast = true;
            return;
        case Fault::NoPermission:
            return win::InjectReplaceFault(win::ReplaceStep::Create, EACCES);
        case Fault::ReadOnly:
            if (!e2e::savefaults::Mounted())
                return win::InjectReplaceFault(win::ReplaceStep::Create, EROFS);
            ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
            m_readOnly = true;
            return;
        case Fault::Folder:
            fs::remove(target);
            fs::create_directory(target);
            std::ofstream(target / "darin.txt") << "bleibt";
            return;
        case Fault::Link:
            fs::create_directory(folder / "echt");
            if (fs::exists(target))
                fs::rename(target, folder / "echt" / target.filename());
            fs::create_symlink(fs::path("echt") / target.filename(), target);
            return;
        }
    }
    void Undo() {
        for (const win::ReplaceStep step : {win::ReplaceStep::Create, win::ReplaceStep::Write})
            win::InjectReplaceFault(step, 0);
        if (m_readOnly)
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, nullptr);
        m_readOnly = false;
        if (m_ballast)
            fs::remove(folder / "ballast");
        m_ballast = false;
    }

    // The command as the user gives it, with the questions it asks answered "Ja".
    void Run(Command command) {
        switch (command) {
        case Command::KeyAfterCommandLine:
        case Command::KeyAfterOpen:
            QTest::keyClick(afxwin::testing::WidgetOf(Frame()->GetSafeHwnd()), Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(e2e::CommandsRan());
            return;
        case Command::SaveItem:
            return e2e::ChooseItem(Frame(), {"Datei", "Arbeitsbereich speichern"});
        case Command::SaveAs:
            return e2e::ChooseItem(Frame(), {"Datei", "Arbeitsbereich speichern unter..."});
        case Command::CloseYes:
            return e2e::ChooseItem(Frame(), {"Datei", "Arbeitsbereich schlie\xC3\x9F"
                                                      "en"});
        case Command::OpenOverYes:
            return e2e::ChooseItem(Frame(), {"Datei", "\xC3\x96"
                                                      "ffnen..."});
        case Command::ExitYes:
            return e2e::ChooseItem(Frame(), {"Datei", "Beenden"});
        }
    }
    void ExpectQuestions(Command command, const fs::path& saveAsTarget) {
        if (command == Command::SaveAs)
            ChooseFile(saveAsTarget);
        if (command == Command::OpenOverYes)
            ChooseFile(folder / "naechster.tbq");
        if (command == Command::CloseYes || command == Command::OpenOverYes)
            Answer("den aktuellen Arbeitsbereich");
        if (command == Command::CloseYes || command == Command::OpenOverYes || command == Command::ExitYes)
            Answer("nderungen im Arbeitsbereich");
    }

    afxwin::testing::ModalResponder responder;
    e2e::E2eProgram program;
    fs::path folder;
    std::string told;
    std::string titleWhileTold; // the document's title while the failed save is told

private:
    bool m_ballast = false;
    bool m_readOnly = false;
};

TEST_P(SaveFaults, TheOldFileStaysWholeTheUserIsToldAndTheWorkspaceStaysOpen) {
    const auto [fault, command] = GetParam();
    if (fault == Fault::Folder && command == Command::SaveAs)
        GTEST_SKIP() << "the save dialog opens a folder that is chosen instead of saving to it";
    std::cout << (e2e::savefaults::Mounted() ? "a file system of its own\n" : "faults of the file layer\n");

    // The file the command saves to: the command line's, or the one "Öffnen..." opened.
    fs::path target = e2e::savefaults::CommandLineWorkspace();
    if (command != Command::KeyAfterCommandLine) {
        target = folder / "offen.tbq";
        ChooseFile(target);
        Answer("den aktuellen Arbeitsbereich");
        e2e::ChooseItem(Frame(), {"Datei", "\xC3\x96"
                                           "ffnen..."});
        ASSERT_EQ(OpenName(), "Offen");
    }
    Doc()->GetWorkSpace()->SetName(kChanged);
    Doc()->GetWorkSpace()->SetModified(TRUE);

    const fs::path saveAsTarget = folder / "unter.tbq";
    const fs::path faulted = command == Command::SaveAs ? saveAsTarget : target;
    Apply(fault, faulted);
    const std::string before = fs::is_regular_file(target) ? Bytes(target) : std::string();
    std::set<std::string> namesBefore = Names(folder);
    namesBefore.erase("ballast");

    const bool fails = fault != Fault::Link;
    ExpectQuestions(command, saveAsTarget);
    if (fails)
        ExpectTold();
    Run(command);
    Undo();

    if (!fails) {
        // Through the link: the linked file has the workspace whole, the link is still one.
        const fs::path real = folder / "echt" / faulted.filename();
        EXPECT_TRUE(fs::is_symlink(faulted));
        const std::string saved = Bytes(real);
        EXPECT_NE(saved.find(std::string("<NAME>") + kChanged + "</NAME>"), std::string::npos) << saved;
        EXPECT_NE(saved.find("</Device_Manager>"), std::string::npos);
        EXPECT_EQ(Names(folder / "echt").size(), 1u) << "no temporary file beside the linked file";
        // And the command went on as after any save.
        if (command == Command::SaveAs)
            EXPECT_EQ(std::string(program.app.GetWorkspaceFileName()), saveAsTarget.string());
        if (command == Command::CloseYes)
            EXPECT_EQ(Doc()->GetWorkSpace(), nullptr);
        if (command == Command::OpenOverYes)
            EXPECT_EQ(OpenName(), "Naechster");
        if (command == Command::ExitYes)
            EXPECT_TRUE(Frame() == nullptr || !::IsWindow(Frame()->GetSafeHwnd()));
        if (command <= Command::SaveItem)
            EXPECT_FALSE(Doc()->GetWorkSpace()->IsModified());
        return;
    }
    EXPECT_NE(told.find(faulted.string()), std::string::npos) << told;
    EXPECT_NE(told.find(CauseOf(fault)), std::string::npos) << told;
    EXPECT_EQ(Names(folder), namesBefore) << "no temporary file, nothing else written";
    if (fault == Fault::Folder) {
        EXPECT_TRUE(fs::is_directory(faulted));
        EXPECT_EQ(Bytes(faulted / "darin.txt"), "bleibt");
    } else {
        EXPECT_TRUE(Bytes(target) == before) << "the old file byte for byte";
    }
    ASSERT_NE(Frame(), nullptr) << "the program is still open";
    EXPECT_TRUE(::IsWindow(Frame()->GetSafeHwnd()));
    EXPECT_EQ(OpenName(), kChanged) << "the workspace is still open with its change";
    EXPECT_TRUE(Doc()->GetWorkSpace()->IsModified());
    EXPECT_EQ(std::string(program.app.GetWorkspaceFileName()), target.string()) << "the name it had";
    EXPECT_EQ(titleWhileTold, target.filename().string()) << "the title named the file not written";
}

INSTANTIATE_TEST_SUITE_P(FaultsAndCommands, SaveFaults,
                         ::testing::Combine(::testing::Values(Fault::DiskFull, Fault::NoPermission, Fault::ReadOnly,
                                                              Fault::Folder, Fault::Link),
                                            ::testing::Values(Command::KeyAfterCommandLine, Command::KeyAfterOpen,
                                                              Command::SaveItem, Command::SaveAs, Command::CloseYes,
                                                              Command::OpenOverYes, Command::ExitYes)),
                         [](const ::testing::TestParamInfo<SaveFaults::ParamType>& info) {
                             return std::string(NameOf(std::get<0>(info.param))) + "_" +
                                    NameOf(std::get<1>(info.param));
                         });

// Without a workspace Strg+S writes nothing and asks nothing.
TEST_F(SaveFaults, CtrlSWithoutAWorkspaceWritesNothing) {
    Answer("den aktuellen Arbeitsbereich");
    e2e::ChooseItem(Frame(), {"Datei", "Arbeitsbereich schlie\xC3\x9F"
                                       "en"});
    ASSERT_EQ(Doc()->GetWorkSpace(), nullptr);
    const std::set<std::string> namesBefore = Names(folder);
    const std::string before = Bytes(e2e::savefaults::CommandLineWorkspace());
    QTest::keyClick(afxwin::testing::WidgetOf(Frame()->GetSafeHwnd()), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(e2e::CommandsRan());
    EXPECT_EQ(Names(folder), namesBefore);
    EXPECT_EQ(Bytes(e2e::savefaults::CommandLineWorkspace()), before);
}

// The temporary files that backups killed midway left in the backup folder go at the start, of
// ended processes only.
TEST(SaveFaultsStart, TheStartClearsTheBackupFolderOfKilledBackups) {
    const fs::path backups = fs::path(e2e::savefaults::Folder()) / "sicherung";
    fs::create_directories(backups);
    std::ofstream(e2e::savefaults::CommandLineWorkspace()) << WorkspaceText("Kommandozeile");
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string left = "WorkspaceBackup.TBQ.tmp" + std::to_string(ended) + "-0";
    const std::string running = "WorkspaceBackup.TBQ.tmp1-0";
    std::ofstream(backups / left) << "halb";
    std::ofstream(backups / running) << "halb";

    afxwin::testing::ModalResponder responder;
    e2e::E2eProgram program;
    const std::string folder = backups.string();
    ASSERT_EQ(RegSetKeyValue(HKEY_CURRENT_USER, "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings",
                             "SaveBackupDirectory", REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                             static_cast<DWORD>(folder.size() + 1)),
              ERROR_SUCCESS);
    ASSERT_TRUE(program.Start(responder)) << program.StartLines();
    EXPECT_FALSE(fs::exists(backups / left));
    EXPECT_TRUE(fs::exists(backups / running)) << "a running process's file stays";
}

} // namespace
