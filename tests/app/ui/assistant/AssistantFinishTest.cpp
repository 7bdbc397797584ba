// "Fertigstellen" of a new workspace: the summary with its rows and their apply, the file it
// writes, and a write that fails.
#include "AssistantFixture.h"

#include "ApiCoreHandlers.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/model/CVARDOProgramming.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/assistant/CVARDOAssistantCompleteDlg.h"

#include <cstdio>
#include <filesystem>

namespace assistanttest {
namespace {

using afxwin::ModalKind;

// SetUp fixes the folder and the file that WalkDetailedPath leads to, so the name typed there and
// `target` have to stay in step: "AnlageNord" ends up as AnlageNord.tbq. The tests queue the
// summary with ExpectSummary before they click IDOK on the assistant, because that click does not
// return until the summary has been closed again.
class NewWorkspaceFinish : public AssistantTest {
protected:
    void SetUp() override {
        AssistantTest::SetUp();
        // Folder empties the directory, so `target` does not exist when a test body starts, and a
        // later exists() check shows that this test wrote it.
        folder = Folder("anlage");
        target = folder + "/AnlageNord.tbq";
    }
    void WalkDetailedPath(CVARDOAppAssistantDlg& assistant) {
        // StartNewWorkspace leaves the assistant on the workspace page. The clicks on "Weiter >"
        // then open the project page, the building page and the device search in this order, and
        // WalkToProgramming passes the device pages itself if the search page is the active one.
        StartNewWorkspace(assistant, "AnlageNord", folder.c_str());
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        Type(assistant, IDC_VARDO_PROJECT_NAME, "Projekt Nord");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        Type(assistant, IDC_VARDO_BUILDING_NAME, "Haus A");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        WalkToProgramming(assistant);
    }
    // The summary of the next "Fertigstellen", handed to `drive`.
    void ExpectSummary(const std::function<void(CVARDOAssistantCompleteDlg&)>& drive) {
        // `drive` is captured by value, since the lambda runs later, when the dialog opens and
        // this method has long returned. FromHandlePermanent yields the object attached to the
        // window, so another dialog in its place fails the cast and is reported.
        responder.ExpectDriven(ModalKind::Dialog, [drive](HWND shown) {
            auto* summary = dynamic_cast<CVARDOAssistantCompleteDlg*>(CWnd::FromHandlePermanent(shown));
            ASSERT_NE(summary, nullptr);
            drive(*summary);
        });
    }
    // SendMessage comes back after the handler has run, so the lines behind a Press already see
    // its result.
    static void Press(CWnd& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    static std::string State(CVARDOAssistantCompleteDlg& summary, int row) {
        // Column 2 carries the state of the page: "OK", "Verändert" or "Fehler" in these tests.
        return std::string(summary.m_listCtrl.GetItemText(row, 2));
    }
    // A click on the row's button cell, as the list reports it.
    static void ClickRow(CVARDOAssistantCompleteDlg& summary, int row) {
        // The list's notification is built by hand: the header names the list and the event, row
        // and column name the pressed cell. The structure may live on the stack, because
        // SendMessage has finished with it on return.
        NMASSISTANTCTRL click{};
        click.hdr.hwndFrom = summary.m_listCtrl.m_hWnd;
        click.hdr.idFrom = IDC_VARDO_COMPLETE_LIST;
        click.hdr.code = ACN_BUTTONCLICKED;
        click.row = row;
        click.column = 0;
        summary.SendMessage(WM_NOTIFY, IDC_VARDO_COMPLETE_LIST, reinterpret_cast<LPARAM>(&click));
    }
    // How often the device was sent `code`.
    std::size_t SentCount(std::uint16_t code) const {
        // Counts over the whole log without a starting mark, so the expected numbers add up over a
        // test: a refused and a repeated router write make 2.
        std::size_t count = 0;
        for (const sim::SimFrame& request : device.Requests())
            count += request.code == code ? 1 : 0;
        return count;
    }
    // Puts a handler in place that answers with `result` and stores nothing. The tests use 0 for a
    // refusal and 1 for an acceptance.
    void Answer(std::uint16_t code, std::uint16_t result) {
        device.SetHandler(code, [result](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
            return sim::SimReply{result, {}};
        });
    }
    // A change typed into the edit `id` of the page at `index`, then back to the last page.
    static void Edit(CVARDOAppAssistantDlg& assistant, int index, int id, const char* text) {
        // `index` counts from 0 and equals the page's row in the summary. A failed ASSERT_TRUE
        // leaves just this helper, not the test that called it.
        ASSERT_TRUE(assistant.GetSheet().SetActivePage(index));
        Type(assistant, id, text);
        ASSERT_TRUE(assistant.GetSheet().SetActivePage(assistant.GetSheet().GetPageCount() - 1));
    }

    std::string folder;
    std::string target;
};

// The element names under the root of the file, by an XML parser of its own.
std::string RootChildren(const std::string& path) {
    // Prints the root's tag, a colon and the tags of its direct children joined by commas; print
    // adds the newline that the expected strings end with. If the file cannot be parsed, nothing
    // reaches standard output and the comparison fails on an empty string. The path stands in
    // single quotes on the command line and must not contain one.
    const std::string command =
        "python3 -c \"import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot();"
        " print(r.tag + ':' + ','.join(c.tag for c in r))\" '" +
        path + "'";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // fgets hands over at most 255 characters at a time, so a longer line arrives in pieces
        // that are joined here.
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        pclose(pipe);
    }
    return output;
}

TEST_F(NewWorkspaceFinish, TheSummaryListsThePathAndSpeichernWritesTheFileForItsOwnerOnly) {
    CVARDOAppAssistantDlg assistant(nullptr);
    const INT_PTR result = Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailedPath(dialog);
        ExpectSummary([&](CVARDOAssistantCompleteDlg& summary) {
            afxwin::testing::SaveScreenshot(summary.m_hWnd, "CVARDOAssistantCompleteDlg");
            EXPECT_EQ(TextOf(&summary, IDC_VARDO_COMPLETE_WORKSPACE), target);
            EXPECT_EQ(TextOf(&summary, IDC_VARDO_COMPLETE_PROJECT), "Projekt Nord");
            EXPECT_EQ(TextOf(&summary, IDC_VARDO_COMPLETE_BUILDING), "Haus A");
            EXPECT_EQ(TextOf(&summary, IDC_VARDO_COMPLETE_DEVICE), kSimName);
            // A device without programs gets the programming page's standard program.
            EXPECT_EQ(TextOf(&summary, IDC_VARDO_COMPLETE_PROGRAM_COUNT), "1");
            // ASSERT rather than EXPECT, because the loop and the look at row 1 below need these
            // rows to exist.
            ASSERT_EQ(summary.m_listCtrl.GetItemCount(), 22);
            for (int row = 0; row < 22; ++row) {
                // Column 0 counts from 1, column 1 repeats the assistant's own page name. The
                // check for a non-empty name keeps two empty strings from passing as equal.
                EXPECT_EQ(summary.m_listCtrl.GetItemText(row, 0), CString(std::to_string(row + 1).c_str()));
                EXPECT_EQ(summary.m_listCtrl.GetItemText(row, 1), dialog.GetPageName(row)) << row;
                EXPECT_FALSE(dialog.GetPageName(row).IsEmpty()) << row;
                EXPECT_EQ(State(summary, row), "OK") << row;
            }
            EXPECT_EQ(summary.m_listCtrl.GetItemText(1, 1), "Arbeitsbereich");
            // No row has a change waiting, so there is nothing to apply.
            EXPECT_FALSE(Enabled(summary, IDC_VARDO_ASSISTANT_APPLY));
            Press(summary, IDOK);
        });
        Click(dialog, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(assistant.m_strWorkSpacePath, CString(target.c_str()));
    ASSERT_TRUE(std::filesystem::exists(target));
    // The comparison is for equality: the mode has to be exactly 0600, and a read bit for the
    // group would already fail it.
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(RootChildren(target), "Device_Manager:WORKSPACE\n");
    const std::string text = ReadFile(target);
    EXPECT_EQ(text.find(kAdminPassword), std::string::npos) << "the password is enciphered";
    // The workspace carries the name typed on its page, not the path of its file.
    EXPECT_NE(text.find("<NAME>AnlageNord</NAME>"), std::string::npos) << text;
    EXPECT_EQ(text.find("<NAME>" + target + "</NAME>"), std::string::npos);
    EXPECT_NE(text.find("DEVICE_ROUTER"), std::string::npos);
    EXPECT_NE(text.find("Projekt Nord"), std::string::npos);
    EXPECT_NE(text.find("Haus A"), std::string::npos);
}

// The quick path from its workspace step over the device pages to the written file.
TEST_F(NewWorkspaceFinish, TheQuickPathWritesTheWorkspaceNamedAndDescribedOnItsSecondStep) {
    // SetUp's `target` belongs to the detailed path; the quick path writes a file of its own into
    // the same folder.
    const std::string quickTarget = folder + "/AnlageSued.tbq";
    CVARDOAppAssistantDlg assistant(nullptr);
    const INT_PTR result = Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        // The choice of the quick path is a control of the active page, while "Weiter >" belongs
        // to the assistant around it, hence the two different windows.
        Click(*dialog.GetSheet().GetActivePage(), IDC_VARDO_ASSISTANT_QUICK);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        Type(dialog, IDC_VARDO_NEW_WORKSPACE_FOLDER, folder.c_str());
        Type(dialog, IDC_VARDO_WORKSPACE_NAME, "AnlageSued");
        Type(dialog, IDC_VARDO_WORKSPACE_DESCRIPTION, "Pumpen");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        WalkToProgramming(dialog);
        ExpectSummary([&](CVARDOAssistantCompleteDlg& summary) {
            EXPECT_EQ(TextOf(&summary, IDC_VARDO_COMPLETE_WORKSPACE), quickTarget);
            EXPECT_EQ(summary.m_listCtrl.GetItemCount(), 12);
            Press(summary, IDOK);
        });
        Click(dialog, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_TRUE(std::filesystem::exists(quickTarget));
    EXPECT_EQ(RootChildren(quickTarget), "Device_Manager:WORKSPACE\n");
    const std::string text = ReadFile(quickTarget);
    EXPECT_NE(text.find("Pumpen"), std::string::npos);
    EXPECT_NE(text.find("DEVICE_ROUTER"), std::string::npos);
}

TEST_F(NewWorkspaceFinish, RowsWithChangesApplyOneByOneOrAllAndAFailedApplyCanBeRepeated) {
    // The same record number that AnswerRouterAndModem fills for the router. A write goes out
    // under this code, which lets SentCount tell router writes from modem writes.
    constexpr std::uint16_t kSetRouter = 129;
    constexpr std::uint16_t kSetModem = sim::kModemIdentityRecord;
    // The records have to be in the device before the assistant walks over its router and modem
    // pages.
    AnswerRouterAndModem(device);
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailedPath(dialog);
        // Router and modem edited; the device refuses the router's settings at first.
        Edit(dialog, 19, IDC_VARDO_ROUTER_PORT, "1502");
        Edit(dialog, 20, IDC_VARDO_MODEM_PIN, "4711");
        Answer(kSetRouter, 0);
        ExpectSummary([&](CVARDOAssistantCompleteDlg& summary) {
            for (int row : {19, 20})
                EXPECT_EQ(State(summary, row), "Ver\xE4ndert") << row;
            // Two untouched rows as a cross-check: walking over a page does not count as a change.
            EXPECT_EQ(State(summary, 10), "OK");
            EXPECT_EQ(State(summary, 13), "OK");
            EXPECT_TRUE(Enabled(summary, IDC_VARDO_ASSISTANT_APPLY));
            // Applying this row alone sends the modem's record and leaves row 19 waiting, so
            // "Übernehmen" further down has just the router left to send.
            ClickRow(summary, 20);
            EXPECT_EQ(State(summary, 20), "OK");
            EXPECT_EQ(SentCount(kSetModem), 1u);
            EXPECT_EQ(SentCount(kSetRouter), 0u);
            ClickRow(summary, 20);
            EXPECT_EQ(SentCount(kSetModem), 1u) << "a row that shows OK is not applied again";
            Press(summary, IDC_VARDO_ASSISTANT_APPLY);
            EXPECT_EQ(State(summary, 19), "Fehler");
            EXPECT_EQ(SentCount(kSetRouter), 1u);
            // A failed row is still waiting, which keeps the button on for another try.
            EXPECT_TRUE(Enabled(summary, IDC_VARDO_ASSISTANT_APPLY));
            // The accepting handler replaces the refusing one, so the next click sends the
            // settings a second time and the count goes from 1 to 2.
            Answer(kSetRouter, 1);
            ClickRow(summary, 19);
            EXPECT_EQ(State(summary, 19), "OK");
            EXPECT_EQ(SentCount(kSetRouter), 2u);
            EXPECT_FALSE(Enabled(summary, IDC_VARDO_ASSISTANT_APPLY));
            Press(summary, IDCANCEL);
        });
        Click(dialog, IDOK);
        EXPECT_TRUE(::IsWindow(dialog.m_hWnd)) << "Abbrechen returns to the assistant";
        // Project and building enter the workspace on finishing, so a cancelled summary leaves it
        // with none.
        EXPECT_EQ(dialog.GetWorkSpace()->GetCountProjects(), 0);
        // The answer has to be queued before the click, since the click on IDCANCEL asks and
        // waits.
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(std::filesystem::exists(target));
}

// The entry IDs of the device's program at position 1.
std::string EntryIds(const CVARDOWorkTableCollection& programs) {
    // Joins the IDs with blanks in the order of the entries, so that 1, 2 and 900 give "1 2 900";
    // without a program the result is empty. A renumbering changes the string.
    const CVARDOWorkTable* program = programs.GetProgramWithPosition("1");
    std::string ids;
    for (int index = 0; program != nullptr && index < program->GetEntryCount(); ++index)
        ids += (ids.empty() ? "" : " ") + std::string(program->getEntryAt(index)->GetId());
    return ids;
}

// "Programme:" edits a copy of the device's programs: cancelled it leaves them, confirmed after
// a renumbering the device's own collection holds the renumbered entries.
TEST_F(NewWorkspaceFinish, ProgrammeEditsTheDevicesProgramsOnACopyThatOnlyOkTakesOver) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailedPath(dialog);
        // The address of the collection matters as well as its content: the device must hand out
        // this same object after the confirmed edit, so the edited copy is taken over into it and
        // does not replace it.
        CVARDOWorkTableCollection* programs = dialog.GetDevice()->GetProgramming()->GetWorkTableCollection();
        CVARDOWorkTable* program = programs->GetProgramWithPosition("1");
        ASSERT_NE(program, nullptr);
        // With a single entry there would be no neighbour in front of which a gap could open.
        ASSERT_GE(program->GetEntryCount(), 2);
        const std::string before = EntryIds(*programs);
        // A gap in front of the last entry, which the renumbering closes.
        program->getEntryAt(program->GetEntryCount() - 1)->SetId("900");
        // `before` and `gapped` differ in the last ID, so the comparisons below can tell a
        // cancelled edit, still gapped, from a confirmed one.
        const std::string gapped = EntryIds(*programs);
        ExpectSummary([&](CVARDOAssistantCompleteDlg& summary) {
            ASSERT_TRUE(Enabled(summary, IDC_VARDO_COMPLETE_PROGRAMS));
            // Queued from inside the summary's own handler, because the editor opens as a second
            // modal dialog on top of it.
            responder.ExpectDriven(ModalKind::Dialog, [](HWND editor) {
                ::SendMessage(editor, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
            });
            Press(summary, IDC_VARDO_COMPLETE_PROGRAMS);
            EXPECT_EQ(EntryIds(*programs), gapped) << "a cancelled edit leaves the programs";
            responder.ExpectDriven(ModalKind::Dialog, [this](HWND editor) {
                // The press on the renumbering button brings up a box and then a file dialog, so
                // both answers are queued before it. The file dialog is cancelled, and the
                // renumbering holds all the same.
                CWnd::FromHandle(editor)->SetDlgItemText(IDC_VARDO_IDS_FROM, "");
                responder.ExpectDriven(ModalKind::Dialog,
                                       [](HWND box) { ::SendMessage(box, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0); });
                responder.Expect(ModalKind::FileDialog, IDCANCEL);
                Press(*CWnd::FromHandle(editor), IDC_VARDO_IDS_WITHOUT_GAPS);
                ::SendMessage(editor, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
            });
            Press(summary, IDC_VARDO_COMPLETE_PROGRAMS);
            EXPECT_EQ(dialog.GetDevice()->GetProgramming()->GetWorkTableCollection(), programs);
            // The last ID goes from 900 back to the value it had, since it now follows its
            // predecessor without a gap again.
            EXPECT_EQ(EntryIds(*programs), before);
            Press(summary, IDCANCEL);
        });
        Click(dialog, IDOK);
        EXPECT_EQ(EntryIds(*programs), before) << "Abbrechen keeps the edited programs";
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The first finish fails while writing, the second succeeds. What the first one put into the
// workspace has to be taken out again, otherwise the second would leave two projects there.
TEST_F(NewWorkspaceFinish, AFailedWriteLeavesThePathEmptyAndTheNextFinishAddsOneProjectAndBuilding) {
    CVARDOAppAssistantDlg assistant(nullptr);
    const INT_PTR result = Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailedPath(dialog);
        // A folder in the file's place: nothing can be written there, not even by root.
        std::filesystem::create_directory(target);
        ExpectSummary([](CVARDOAssistantCompleteDlg& summary) { Press(summary, IDOK); });
        ExpectMessage("der Pfad ist ein Ordner", IDOK);
        Click(dialog, IDOK);
        EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
        EXPECT_TRUE(dialog.m_strWorkSpacePath.IsEmpty());
        EXPECT_EQ(dialog.GetWorkSpace()->GetCountProjects(), 0);
        // The folder is still empty, so remove succeeds, and the same finish finds the path free.
        std::filesystem::remove(target);
        ExpectSummary([](CVARDOAssistantCompleteDlg& summary) { Press(summary, IDOK); });
        Click(dialog, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(assistant.GetWorkSpace()->GetCountProjects(), 1);
    EXPECT_EQ(assistant.GetWorkSpace()->GetProjectWithPos(0)->GetCountBuildings(), 1);
    const std::string text = ReadFile(target);
    // Equal positions from find and rfind mean that the text occurs at most once; that the project
    // is there at all is covered by the counts above.
    EXPECT_EQ(text.find("Projekt Nord"), text.rfind("Projekt Nord"));
    EXPECT_EQ(text.find("<BUILDING"), text.rfind("<BUILDING"));
}

} // namespace
} // namespace assistanttest
