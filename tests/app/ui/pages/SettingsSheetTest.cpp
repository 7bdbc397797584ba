// The options sheet: OK lets the backup page and then the disconnection page store their values,
// Cancel neither; the main frame's options command restarts the backup timer after OK only.
#include "PagesFixture.h"

#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/settings/CVARDOOptionDisconnectionPropPage.h"
#include "app/ui/pages/settings/CVARDOSaveOptionPropPage.h"
#include "app/ui/pages/settings/CVARDOSettingsPropSheet.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/testing/WindowTesting.h"
#include "win/WinUser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace pagestest {
namespace {

// The names of the pages in the order in which they were told to store. It is global because the
// recording pages know nothing of the fixture, and SetUp clears it so that no test sees the
// entries of another.
std::vector<std::string> g_stored;

// Replaces the storing step of the backup page with a note of its name. The rest of the page stays
// real, so the sheet can show it and find it by its type, while the base class's storing step does
// not run.
class RecordingSavePage : public CVARDOSaveOptionPropPage {
public:
    void OnUpdateEditField() override { g_stored.push_back("save"); }
};

// The same for the disconnection page; the two names in one list show which page was stored first.
class RecordingDisconnectionPage : public CVARDOOptionDisconnectionPropPage {
public:
    void OnUpdateEditField() override { g_stored.push_back("disconnection"); }
};

// Builds on the frame fixture without calling Connect: the tests here work on the profile, the
// sheet and the view's copies, and need no link to the device.
class SettingsSheet : public ConfigPages {
protected:
    // The backup page makes sure its folder's parent exists: the user's data folder is the test's.
    void SetUp() override {
        ConfigPages::SetUp();
        g_stored.clear();
        const char* previous = std::getenv("XDG_DATA_HOME");
        // The value is copied at once, because setenv may invalidate the pointer that getenv
        // returned. The flag beside it keeps an unset variable apart from one that is set to an
        // empty text.
        previousData = previous != nullptr ? previous : "";
        hadData = previous != nullptr;
        setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    }
    void TearDown() override {
        // A variable that was absent is removed again rather than set to an empty text, so later
        // tests in the process find the environment as it was.
        if (hadData)
            setenv("XDG_DATA_HOME", previousData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ConfigPages::TearDown();
    }
    // The next modal sheet gets a click on its button `id`; its caption goes to `captions`, its
    // picture to the artefact `shot`.
    void PressInSheet(int id, const std::string& shot) {
        // Queued before the sheet opens, because DoModal and the options command return only after
        // it has closed. Both arguments are captured by value since the driver runs after this
        // method has returned. The click is sent as the notification a button gives its parent,
        // with the code in the high word and the id in the low word.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [this, id, shot](HWND sheet) {
            CString caption;
            CWnd::FromHandle(sheet)->GetWindowText(caption);
            captions.emplace_back(caption);
            afxwin::testing::SaveScreenshot(sheet, shot);
            // Once true it stays true, so a single check at the end covers all the sheets a test
            // has opened. A sheet without such a button yields a null handle, which counts as not
            // visible.
            applyShown = applyShown || ::IsWindowVisible(::GetDlgItem(sheet, ID_APPLY_NOW));
            ::SendMessage(sheet, WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | id),
                          reinterpret_cast<LPARAM>(::GetDlgItem(sheet, id)));
        });
    }
    // One entry for each sheet driven through PressInSheet, so its size also tells how often a
    // sheet was opened.
    std::vector<std::string> captions;
    bool applyShown = false;
    apptest::TempFolder data{"data"};
    std::string previousData;
    bool hadData = false;
};

TEST_F(SettingsSheet, OkStoresTheBackupPageThenTheDisconnectionPageAndCancelNeither) {
    // Cancel comes first: anything it stored would stand in front of the two names expected after
    // the loop, which come from the OK round alone.
    for (const int button : {IDCANCEL, IDOK}) {
        // The pages are declared before the sheet and so outlive it, since locals are destroyed in
        // reverse order. Each round gets new objects, and m_bAccepted cannot carry over from the
        // round before.
        RecordingSavePage save;
        RecordingDisconnectionPage disconnection;
        CVARDOSettingsPropSheet sheet;
        sheet.AddPage(&save);
        sheet.AddPage(&disconnection);
        PressInSheet(button, "CVARDOSettingsPropSheet-pressed");
        EXPECT_EQ(sheet.DoModal(), button);
        EXPECT_EQ(sheet.m_bAccepted, button == IDOK ? TRUE : FALSE);
    }
    EXPECT_EQ(g_stored, (std::vector<std::string>{"save", "disconnection"}));
    EXPECT_EQ(captions.front(), "Optionen");
    EXPECT_FALSE(applyShown) << "OK stores the pages: the sheet has no apply button";
}

TEST_F(SettingsSheet, ASheetWithoutItsPagesStoresNothingAndStaysOpen) {
    RecordingDisconnectionPage disconnection;
    CVARDOSettingsPropSheet sheet;
    sheet.AddPage(&disconnection);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND window) {
        ::SendMessage(window, WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | IDOK),
                      reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
        // An expectation rather than an assertion, so that the Cancel below is sent even when this
        // fails; without it DoModal would not return.
        EXPECT_TRUE(::IsWindowVisible(window)) << "no backup page: OK is not taken";
        ::SendMessage(window, WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | IDCANCEL),
                      reinterpret_cast<LPARAM>(::GetDlgItem(window, IDCANCEL)));
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The disconnection page is in the sheet, yet it is not stored either: OK is refused as a
    // whole, not page by page.
    EXPECT_TRUE(g_stored.empty());
}

TEST_F(SettingsSheet, TheOptionsCommandRestartsTheBackupTimerAfterOkOnly) {
    // Counted from here, because the timer may already have been started while the frame was set
    // up.
    const int before = view.backupTimerStarts;
    PressInSheet(IDCANCEL, "CVARDOSettingsPropSheet-options");
    // Returns only after the sheet has closed, so the counter can be read on the next line.
    frame->SendMessage(WM_COMMAND, ID_VARDO_OPTIONS, 0);
    EXPECT_EQ(view.backupTimerStarts, before);
    PressInSheet(IDOK, "CVARDOSettingsPropSheet-options");
    frame->SendMessage(WM_COMMAND, ID_VARDO_OPTIONS, 0);
    EXPECT_EQ(view.backupTimerStarts, before + 1);
    EXPECT_EQ(captions, (std::vector<std::string>{"Optionen", "Optionen"})) << "the command opens the sheet each time";
}

// The real pages in the sheet of the options command, on a profile of the test's own.
class OptionPages : public SettingsSheet {
protected:
    // The options command with `drive` on its sheet, then the button `id`.
    void RunOptions(const std::function<void(CPropertySheet&)>& drive, int id = IDOK) {
        // The driver runs inside the sheet's modal loop, when the pages exist and can be used. The
        // cast checks that the window really is a property sheet before `drive` gets it.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [drive, id](HWND window) {
            auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandle(window));
            ASSERT_NE(sheet, nullptr);
            drive(*sheet);
            ::SendMessage(window, WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | id),
                          reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
        });
        // The call lasts until the sheet has closed. Locals that `drive` captured by reference are
        // therefore still alive when it runs, and the profile can be checked right after
        // RunOptions.
        frame->SendMessage(WM_COMMAND, ID_VARDO_OPTIONS, 0);
    }
    // The cast relies on the order in which the options command adds its pages: backup at 0,
    // disconnection at 1.
    static CVARDOSaveOptionPropPage& SavePage(CPropertySheet& sheet) {
        return *static_cast<CVARDOSaveOptionPropPage*>(sheet.GetPage(0));
    }
    static CVARDOOptionDisconnectionPropPage& DisconnectionPage(CPropertySheet& sheet) {
        // A page gets its window and controls when it is first activated, so this has to come
        // before any access to them. It also makes the page count as opened, which decides whether
        // OK stores it.
        sheet.SetActivePage(1);
        return *static_cast<CVARDOOptionDisconnectionPropPage*>(sheet.GetPage(1));
    }
    static CString Selected(CWnd& page, int id) {
        auto* list = static_cast<CComboBox*>(page.GetDlgItem(id));
        CString text;
        // Without a selection the index is negative and the text stays empty, so "" in a test
        // means that nothing is selected.
        if (list->GetCurSel() >= 0)
            list->GetLBText(list->GetCurSel(), text);
        return text;
    }
    // The "..." of a folder or file control, as the control tells the page.
    static void ClickBrowse(CWnd& page, int id) {
        // Does not return while a message dialog is open, so a test that expects one queues its
        // answer first.
        page.SendMessage(WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | id),
                         reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, id)));
    }
    // -1 stands for a key that is not stored; the values the tests expect in the profile are 0 or
    // more.
    int Stored(const char* key) { return static_cast<int>(app->GetProfileInt("Settings", key, -1)); }
    // Where the program view's copies go while the profile names no folder.
    std::string BackupFolder() const { return data.Path("Ostrel-I/tbq/backup/"); }
    void Store(const char* key, int value) { app->WriteProfileInt("Settings", key, value); }
};

TEST_F(OptionPages, TheDefaultsShowOnBothPagesAndCancelWritesNothing) {
    RunOptions(
        [&](CPropertySheet& sheet) {
            CVARDOSaveOptionPropPage& save = SavePage(sheet);
            EXPECT_EQ(save.IsDlgButtonChecked(IDC_VARDO_SAVE_WORKSPACE_COPY), BST_CHECKED);
            EXPECT_EQ(save.IsDlgButtonChecked(IDC_VARDO_SAVE_PROGRAMS_COPY), BST_CHECKED);
            EXPECT_EQ(Selected(save, IDC_VARDO_SAVE_COPY_INTERVAL), "1");
            EXPECT_EQ(save.m_folder.GetValueText(), CString(BackupFolder().c_str()));
            EXPECT_EQ(save.m_programsFile.GetValueText(), "ProgramsBackup.QVT");
            EXPECT_EQ(save.m_workspaceFile.GetValueText(), "WorkspaceBackup.TBQ");
            Shot(sheet, "CVARDOSaveOptionPropPage-defaults");
            // Changed on purpose before Cancel, as is the box on the second page: the missing keys
            // below then show that changes were dropped, not merely that there were none.
            Click(save, IDC_VARDO_SAVE_WORKSPACE_COPY);
            CVARDOOptionDisconnectionPropPage& off = DisconnectionPage(sheet);
            EXPECT_EQ(off.IsDlgButtonChecked(IDC_VARDO_AUTO_DISCONNECTION), BST_CHECKED);
            EXPECT_EQ(Selected(off, IDC_VARDO_AUTO_DISCONNECTION_TIME), "5");
            Shot(sheet, "CVARDOOptionDisconnectionPropPage-defaults");
            Click(off, IDC_VARDO_AUTO_DISCONNECTION);
        },
        IDCANCEL);
    for (const char* key : {"SaveCopyTimer", "SaveWorkspaceBackupCopy", "SaveProgramsBackupCopy", "AutoDisconnection",
                            "AutoDisconnectionTimer"})
        EXPECT_EQ(Stored(key), -1) << key;
    // The default "none" comes back only if the key is absent, so no folder was written either.
    EXPECT_EQ(app->GetProfileString("Settings", "SaveBackupDirectory", "none"), "none");
}

// What OK writes, from stored values and the user's changes.
struct OptionCase {
    const char* what;
    int storedTimer, storedMinutes;             // -1: not stored
    bool clearCopies, chooseFour, switchOff;    // the user's changes
    bool showDisconnection;                     // the second page was opened
    // In `autoOff` a 1 means that the automatic disconnection is on, and 0 that the user switched
    // it off.
    int timer, workspaceCopy, autoOff, minutes; // stored afterwards; -1: not stored
};

TEST_F(OptionPages, OkWritesTheKeysTheRulesAskFor) {
    // In the second row the interval is stored as 3 and both copies are switched off. The list
    // then shows nothing, but after OK the key must still be 3 while the workspace copy becomes 0.
    // In the fifth row the stored 7 minutes survive in the same way when the disconnection is
    // switched off.
    const OptionCase cases[] = {
        {"the defaults", -1, -1, false, false, false, true, 1, 1, 1, 5},
        {"both copies off leaves the interval", 3, -1, true, false, false, true, 3, 0, 1, 5},
        {"a stored 12 is kept", 12, 12, false, false, false, true, 12, 1, 1, 12},
        {"a new interval", 7, -1, false, true, false, true, 4, 1, 1, 5},
        {"disconnection off leaves its time", -1, 7, false, false, true, true, 1, 1, 0, 7},
        {"an unopened page writes nothing", -1, 7, false, false, false, false, 1, 1, -1, 7},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A null value deletes the key. The rows share one profile, so without this the results of
        // one row would be the stored values of the next.
        for (const char* key :
             {"SaveCopyTimer", "AutoDisconnectionTimer", "AutoDisconnection", "SaveWorkspaceBackupCopy"})
            app->WriteProfileString("Settings", key, nullptr);
        // With -1 the key stays absent and the page falls back on its default, 1 for the interval
        // and 5 for the minutes in the first row.
        if (c.storedTimer >= 0)
            Store("SaveCopyTimer", c.storedTimer);
        if (c.storedMinutes >= 0)
            Store("AutoDisconnectionTimer", c.storedMinutes);
        RunOptions([&](CPropertySheet& sheet) {
            CVARDOSaveOptionPropPage& save = SavePage(sheet);
            // The list is checked after both boxes are off, as the interval serves the two copies
            // together.
            if (c.clearCopies) {
                Click(save, IDC_VARDO_SAVE_WORKSPACE_COPY);
                Click(save, IDC_VARDO_SAVE_PROGRAMS_COPY);
                EXPECT_FALSE(Enabled(save, IDC_VARDO_SAVE_COPY_INTERVAL));
                EXPECT_EQ(Selected(save, IDC_VARDO_SAVE_COPY_INTERVAL), "");
            }
            // The entries count from 1, so index 3 is the interval 4, which replaces the stored 7.
            if (c.chooseFour)
                Choose(save, IDC_VARDO_SAVE_COPY_INTERVAL, 3);
            // Leaves the second page without ever activating it. The last row expects that OK then
            // creates no AutoDisconnection key and leaves the stored 7 alone.
            if (!c.showDisconnection)
                return;
            CVARDOOptionDisconnectionPropPage& off = DisconnectionPage(sheet);
            if (c.switchOff) {
                Click(off, IDC_VARDO_AUTO_DISCONNECTION);
                EXPECT_FALSE(Enabled(off, IDC_VARDO_AUTO_DISCONNECTION_TIME));
                // The list is emptied as well as disabled, so OK finds no selection here and must
                // not write one over the stored time.
                EXPECT_EQ(static_cast<CComboBox*>(off.GetDlgItem(IDC_VARDO_AUTO_DISCONNECTION_TIME))->GetCount(), 0);
            }
        });
        EXPECT_EQ(Stored("SaveCopyTimer"), c.timer);
        EXPECT_EQ(Stored("SaveWorkspaceBackupCopy"), c.workspaceCopy);
        EXPECT_EQ(Stored("AutoDisconnection"), c.autoOff);
        EXPECT_EQ(Stored("AutoDisconnectionTimer"), c.minutes);
    }
}

TEST_F(OptionPages, SwitchingTheDisconnectionBackOnSelectsTheStoredTimeAgain) {
    // 8 differs from the default of 5, so the check can tell a time read back from the profile
    // from one that was merely reset. The first click empties the list and the second has to fill
    // it again.
    Store("AutoDisconnectionTimer", 8);
    RunOptions(
        [&](CPropertySheet& sheet) {
            CVARDOOptionDisconnectionPropPage& off = DisconnectionPage(sheet);
            Click(off, IDC_VARDO_AUTO_DISCONNECTION);
            Click(off, IDC_VARDO_AUTO_DISCONNECTION);
            EXPECT_TRUE(Enabled(off, IDC_VARDO_AUTO_DISCONNECTION_TIME));
            EXPECT_EQ(Selected(off, IDC_VARDO_AUTO_DISCONNECTION_TIME), "8");
        },
        IDCANCEL);
}

// The folder the page shows is the one the program view's copies go to, by default and once
// another is stored.
TEST_F(OptionPages, TheShownFolderIsTheOneTheCopiesGoTo) {
    apptest::TempFolder chosen("chosen");
    // The empty text stands for a profile that names no folder, so the first round tests the
    // default and the second a stored folder.
    for (const std::string stored : {std::string(), chosen.Path("copies")}) {
        SCOPED_TRACE(stored);
        if (!stored.empty())
            app->WriteProfileString("Settings", "SaveBackupDirectory", stored.c_str());
        // Hides the fixture's member of the same name, which collects dialog texts; here it is the
        // folder on the page.
        std::string shown;
        RunOptions([&](CPropertySheet& sheet) { shown = SavePage(sheet).m_folder.GetValueText().GetString(); },
                   IDCANCEL);
        // Also protects the call of back() below, which is undefined on an empty text.
        ASSERT_FALSE(shown.empty());
        view.SaveBackup();
        std::string file = shown;
        // The default folder ends in a slash, a stored one such as ".../copies" need not; the
        // separator is added only where it is missing.
        if (file.back() != '/')
            file += '/';
        file += "WorkspaceBackup.TBQ";
        EXPECT_TRUE(std::ifstream(file).good()) << file << " (the page shows " << shown << ")";
    }
}

TEST_F(OptionPages, AMissingCopyShowsItsFullPathAndAPresentOneIsOpened) {
    const std::string folder = BackupFolder();
    // create_directories returns true only if it made a directory, so this also shows that the
    // folder did not exist before and that both copies are missing.
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    RunOptions(
        [&](CPropertySheet& sheet) {
            CVARDOSaveOptionPropPage& save = SavePage(sheet);
            AnswerMessage(IDCANCEL);
            ClickBrowse(save, IDC_VARDO_SAVE_PROGRAMS_FILE);
            AnswerMessage(IDCANCEL);
            ClickBrowse(save, IDC_VARDO_SAVE_WORKSPACE_FILE);
            EXPECT_TRUE(view.openedPrograms.empty());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the next click looks for it.
            std::ofstream(folder + "ProgramsBackup.QVT") << "x";
            std::ofstream(folder + "WorkspaceBackup.TBQ") << "x";
            // No answer is queued: a copy that exists goes straight to the view, whose override
            // records the path and refuses it.
            ClickBrowse(save, IDC_VARDO_SAVE_PROGRAMS_FILE);
            // The frame's open asks first whether to close the open workspace: "Nein".
            AnswerMessage(IDCANCEL);
            ClickBrowse(save, IDC_VARDO_SAVE_WORKSPACE_FILE);
        },
        IDCANCEL);
    // Two messages about missing copies and one question about the open workspace. The assertion
    // guards the indexed reads below.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "Die Sicherungskopie \"" + folder + "ProgramsBackup.QVT\" von Programme existiert nicht.");
    EXPECT_EQ(shown[1],
              "Die Sicherungskopie \"" + folder + "WorkspaceBackup.TBQ\" von Arbeitsbereich existiert nicht.");
    EXPECT_EQ(view.openedPrograms, (std::vector<std::string>{folder + "ProgramsBackup.QVT"}));
    EXPECT_EQ(doc.GetWorkSpace()->GetName(), "Anlagen") << "the open workspace stays";
}

} // namespace
} // namespace pagestest
