// The properties of one program and of all programs, opened through the program view on two
// programs with references across them: the table's ID, name, type and unit edits with their
// refusals, what the view takes over after OK and Cancel, and the renumbering without gaps
// around a reserved range with its ID map file.
#include "EditorHost.h"

#include "afxwin/testing/ModalResponder.h"
#include "DialogTestSupport.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOProgramListDlg.h"
#include "app/ui/dialogs/programs/CVARDOProgramPropertyDlg.h"
#include "app/ui/dialogs/programs/CVARDOProgramsPropertyDlg.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <string>

namespace {

using afxwin::ModalKind;
using editorhost::EditorHost;

// Fixture with two programs whose calculation entries refer across to each other: entry 3 of the
// first takes its inside temperature from ID 100 in the second, and entry 4 of the second takes it
// from ID 1 in the first. An ID change in one program therefore has to show up in the other one's
// references.
class ProgramProperties : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        // The host's program is remembered because `program` is redirected below: AddEntry fills
        // the program this member points to, so it names the second one for three entries and goes
        // back to the first before the view is updated.
        first = program;
        AddEntry("DEF_READ_TEMP", "1", "Vorlauf");
        AddEntry("DEF_READ_TEMP", "2", "Ruecklauf");
        RefersTo(AddEntry("DEF_HX_CALC", "3", "Feuchte"), "100");
        second = new CVARDOWorkTable("2", programView->GetWorkTableCollection());
        second->SetName("Lueftung");
        ASSERT_TRUE(programView->GetWorkTableCollection()->AddProgram(second));
        program = second;
        // These IDs stand out of numeric order, so numbering by row (100 becomes 4) and numbering
        // by old value (4 would stay 4) give different results in the renumbering tests.
        AddEntry("DEF_READ_TEMP", "100", "Aussen");
        RefersTo(AddEntry("DEF_HX_CALC", "4", "Zuluft"), "1");
        AddEntry("DEF_READ_TEMP", "50", "Abluft");
        program = first;
        ASSERT_TRUE(programView->UpdateAllPrograms());
        programView->SelectFirstProgramItem();
    }
    // Expects an entry whose instruction is a CVARDOHxCalcInstruction, as DEF_HX_CALC gives it;
    // the cast result is used at once. The reference is the other entry's table ID as text, so it
    // has to be rewritten whenever that ID changes.
    static void RefersTo(CVARDOWorkTableEntry* entry, const char* tableId) {
        dynamic_cast<CVARDOHxCalcInstruction*>(entry->GetInstruction())->SetTempInside(tableId);
    }
    static CString ReferenceOf(CVARDOWorkTableEntry* entry) {
        return dynamic_cast<CVARDOHxCalcInstruction*>(entry->GetInstruction())->GetTempInside();
    }
    // Asked from the view on each call, so a check after OK reads the collection the view holds by
    // then.
    CVARDOWorkTableCollection& Programs() { return *programView->GetWorkTableCollection(); }
    std::string Ids(int position) {
        const CVARDOWorkTable* shown = Programs().GetProgramWithPosition(std::to_string(position).c_str());
        std::string ids;
        // The null test in the loop condition makes a position without a program give an empty
        // string, which then fails the comparison instead of ending the run.
        for (int index = 0; shown != nullptr && index < shown->GetEntryCount(); ++index)
            ids += (ids.empty() ? "" : " ") + std::string(shown->getEntryAt(index)->GetId());
        return ids;
    }
    static CVARDOProgramPropertyDlg& Dialog(HWND window) {
        // FromHandlePermanent finds the C++ object already attached to the window. FromHandle
        // could hand out a temporary CWnd, and the cast to the dialog class would then fail.
        return *dynamic_cast<CVARDOProgramPropertyDlg*>(CWnd::FromHandlePermanent(window));
    }
    // The table's rows as "Nr. ID name unit".
    static std::string Rows(CVARDOProgramPropertyDlg& dialog) {
        CVARDOAssistantCtrl& list = dialog.GetListCtrl();
        std::string rows;
        // Columns 0 to 2 are joined here, that is number, ID and name. The type sits in column 3
        // and the unit in column 4, and tests that need them read or edit these cells directly.
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows += (rows.empty() ? "" : ", ") + std::string(list.GetItemText(row, 0)) + " " +
                    std::string(list.GetItemText(row, 1)) + " " + std::string(list.GetItemText(row, 2));
        return rows;
    }
    // An in-place edit of the cell ending with `text`, as the table reports it.
    static void EndEdit(CVARDOProgramPropertyDlg& dialog, int row, int column, const char* text) {
        // pszText is not const, so the notification gets a local copy. It has to live until
        // SendMessage returns, which it does because that call is synchronous.
        CString typed = text;
        NMLVDISPINFO info{};
        info.hdr.hwndFrom = dialog.GetListCtrl().m_hWnd;
        info.hdr.idFrom = IDC_VARDO_PROGRAM_TABLE;
        info.hdr.code = LVN_ENDLABELEDIT;
        info.item.iItem = row;
        info.item.iSubItem = column;
        info.item.pszText = const_cast<LPSTR>(typed.GetString());
        // The cell takes the typed text before the dialog hears of it. A refusal must therefore
        // put the old text back, and that is what makes the later check of the cell meaningful.
        dialog.GetListCtrl().SetItemText(row, column, text);
        // A refused edit opens its message box inside this call, so ExpectRefusal has to be called
        // first.
        dialog.SendMessage(WMU_ASSISTANT_ENDEDIT, IDC_VARDO_PROGRAM_TABLE, reinterpret_cast<LPARAM>(&info));
    }
    // The next message dialog must say `text` and is closed with its one button, "Beenden".
    void ExpectRefusal(const CString& text) {
        // The text is captured by value because the driver runs later, when the box opens and this
        // function has long returned.
        responder.ExpectDriven(ModalKind::Dialog, [this, text](HWND box) {
            EXPECT_EQ(dialogtest::Text(box, IDC_VARDO_MESSAGE_TEXT), text);
            EXPECT_EQ(dialogtest::Text(box, IDCANCEL), "Beenden");
            ++refusals;
            ::SendMessage(box, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
    }
    static CString RangeRefusal() {
        CString text;
        // The table ID limits are inclusive: 0 and 10001 are refused with this text, while 10000
        // is accepted below.
        text.Format(vardo::LoadText(33286), "ID", "1", "10000");
        return text;
    }
    // The next file dialog takes `path` and is confirmed.
    // The save dialog is built from the program's file dialog template, as the view's others are
    // (its file-name edit 1152 is the template's).
    void ChooseFile(const QString& path) {
        responder.ExpectDriven(ModalKind::FileDialog, [path](HWND h) {
            EXPECT_NE(::GetDlgItem(h, 1152), nullptr);
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            // QFileDialog declares accept as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    CVARDOWorkTable* first = nullptr;
    CVARDOWorkTable* second = nullptr;
    int refusals = 0;
};

TEST_F(ProgramProperties, TableIdEditsAreCheckedAndANewIdTakesTheReferencesAlong) {
    // The driver is queued before the dialog is opened, because EditSelectedProgramProperty
    // returns only after the modal dialog has closed. For the same reason the references captured
    // here stay valid while it runs.
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
        CVARDOProgramPropertyDlg& dialog = Dialog(window);
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_PROGRAM_NAME), "Heizung");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_PROGRAM_POSITION), "1");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_IDS_FROM), "1");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_IDS_TO), "3");
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        dialogtest::Press(window, IDC_VARDO_PROGRAM_TABLE_CHECK);
        EXPECT_TRUE(dialogtest::Visible(window, IDC_VARDO_PROGRAM_TABLE));
        EXPECT_FALSE(dialogtest::Visible(window, IDC_VARDO_PROGRAM_TREE));
        EXPECT_EQ(Rows(dialog), "1 1 Vorlauf, 2 2 Ruecklauf, 3 3 Feuchte");
        // ID 4 belongs to the second program, so the check for taken IDs spans all programs and
        // not just the one being edited. "01" gets the same message, although "1" itself is
        // accepted further down as no change. An empty ID counts as out of range and is logged as
        // well.
        const struct {
            const char* typed;
            CString message;
        } refused[] = {{"10001", RangeRefusal()},
                       {"0", RangeRefusal()},
                       {"4", vardo::LoadText(33570)},
                       {"01", vardo::LoadText(33570)},
                       {"", RangeRefusal()}};
        apptest::LogCapture log;
        for (const auto& each : refused) {
            ExpectRefusal(each.message);
            EndEdit(dialog, 0, 1, each.typed);
            EXPECT_EQ(dialog.GetListCtrl().GetItemText(0, 1), "1") << each.typed;
        }
        // The count shows that each of the five cases opened its box, which the restored cell
        // alone would not tell.
        EXPECT_EQ(refusals, 5);
        EXPECT_TRUE(log.Lines().find("CVARDOProgramPropertyDlg::SetTableIdForItem - Empty table ID") !=
                    std::string::npos)
            << log.Lines();
        EndEdit(dialog, 0, 1, "1");
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK)) << "its own ID again changes nothing";
        EndEdit(dialog, 0, 1, "10000");
        EXPECT_TRUE(dialogtest::Enabled(window, IDOK));
        EXPECT_EQ(Rows(dialog), "1 10000 Vorlauf, 2 2 Ruecklauf, 3 3 Feuchte");
        // The upper ID shown follows the edit at once: the table now holds 10000, 2 and 3, so the
        // end moves from 3 to 10000.
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_IDS_TO), "10000");
        // Entry 4 lies in the other program, yet its reference has already moved from 1 to 10000,
        // because the dialog's collection is a copy of all programs. The view's own collection
        // still says 1 until OK hands the change over.
        EXPECT_EQ(ReferenceOf(dialog.GetCollection()->getEntryWithTableId("4")), "10000");
        EXPECT_EQ(ReferenceOf(Programs().getEntryWithTableId("4")), "1") << "the view's programs wait for OK";
        Screenshot(window, "CVARDOProgramPropertyDlg-table");
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    programView->EditSelectedProgramProperty();
    EXPECT_EQ(Ids(1), "10000 2 3");
    EXPECT_EQ(ReferenceOf(Programs().getEntryWithTableId("4")), "10000");
}

TEST_F(ProgramProperties, ATypeChangeSetsTheTypesFirstUnitAndOneTypeIsListedWithoutAlle) {
    // The table works with the display name of a type, whereas the stored entry keeps the DEF_
    // name, as the check after OK shows. The name is looked up so that the test does not depend on
    // its wording.
    const CString temperature = app.GetTypeFromDefinedCommandType("DEF_READ_TEMP");
    CStringArray units;
    ASSERT_TRUE(programView->GetUnitsForCommandType("DEF_READ_TEMP", units));
    ASSERT_GT(units.GetSize(), 0);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
        CVARDOProgramPropertyDlg& dialog = Dialog(window);
        dialogtest::Press(window, IDC_VARDO_PROGRAM_TABLE_CHECK);
        // Row 2 is entry 3, the first program's one calculation entry. Its new type also replaces
        // the unit in column 4 by the first unit that type offers.
        EndEdit(dialog, 2, 3, temperature);
        EXPECT_EQ(dialog.GetListCtrl().GetItemText(2, 4), units[0]);
        EndEdit(dialog, 1, 2, "Kessel");
        dialogtest::Press(window, IDC_VARDO_CHOICE_ALL);
        EXPECT_TRUE(dialogtest::Enabled(window, IDC_VARDO_CHOICE_TYPE));
        CComboBox* types = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_VARDO_CHOICE_TYPE));
        types->SetCurSel(types->FindStringExact(-1, app.GetTypeFromDefinedCommandType("DEF_HX_CALC")));
        // SetCurSel sends no CBN_SELCHANGE by itself, so the notification is sent by hand; without
        // it the table would keep its old rows.
        dialog.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_CHOICE_TYPE, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(types->m_hWnd));
        EXPECT_EQ(Rows(dialog), "") << "the third is a temperature now";
        types->SetCurSel(types->FindStringExact(-1, temperature));
        dialog.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_CHOICE_TYPE, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(types->m_hWnd));
        // All three entries are temperatures now. The new name "Kessel" is still there after the
        // table was refilled twice, so edits are kept in the dialog's copy and not just in the
        // cells.
        EXPECT_EQ(Rows(dialog), "1 1 Vorlauf, 2 2 Kessel, 3 3 Feuchte");
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    programView->EditSelectedProgramProperty();
    EXPECT_EQ(Programs().getEntryWithTableId("3")->GetTypeName(), "DEF_READ_TEMP");
    EXPECT_EQ(Programs().getEntryWithTableId("3")->GetUnit(), units[0]);
    EXPECT_EQ(Programs().getEntryWithTableId("2")->GetName(), "Kessel");
}

// An empty name keeps OK disabled; only a new name is taken into the program and its tab at once.
TEST_F(ProgramProperties, TheNameGoesIntoTheProgramAndItsTabAndHelpShowsItsText) {
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
        CWnd::FromHandle(window)->SetDlgItemText(IDC_VARDO_PROGRAM_NAME, "");
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        // The help dialog is modal too, so its driver must be queued before the button is pressed:
        // the press does not return until the help is closed.
        responder.ExpectDriven(ModalKind::Dialog, [](HWND help) {
            EXPECT_EQ(dialogtest::Text(help, IDOK), "Beenden");
            Screenshot(help, "CVARDOProgramHelpDlg");
            ::SendMessage(help, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        dialogtest::Press(window, IDC_VARDO_PROGRAM_HELP);
        dialogtest::Type(window, IDC_VARDO_PROGRAM_NAME, "Fussboden");
        EXPECT_TRUE(dialogtest::Enabled(window, IDOK));
        Screenshot(window, "CVARDOProgramPropertyDlg-tree");
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    // The pointer is taken before the dialog opens, so comparing it afterwards tells a renamed
    // program from one that was replaced by a new object.
    CVARDOWorkTable* shown = Programs().GetProgramWithPosition("1");
    programView->EditSelectedProgramProperty();
    EXPECT_EQ(Programs().GetProgramWithPosition("1"), shown) << "the same program, renamed";
    EXPECT_EQ(shown->GetName(), "Fussboden");
    EXPECT_EQ(windows.ProgramToolBar().GetFolderTabCtrl().GetItemText(0), "Fussboden");

    // The second round changes both an ID and the name and then cancels. Neither 77 nor "Anders"
    // may reach the view's program.
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
        dialogtest::Press(window, IDC_VARDO_PROGRAM_TABLE_CHECK);
        EndEdit(Dialog(window), 0, 1, "77");
        dialogtest::Type(window, IDC_VARDO_PROGRAM_NAME, "Anders");
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    programView->EditSelectedProgramProperty();
    EXPECT_EQ(Ids(1), "1 2 3");
    EXPECT_EQ(shown->GetName(), "Fussboden");
}

// The rule is checked without a window. Two empty fields enable the button if the start was just
// changed and otherwise keep its state; a start without an end disables it; a start not above the
// end enables it. With the end edited to lie below the start, as in 9 to 8, the previous state
// stays. The bounds compare as numbers: as text "100" would come before "99".
TEST(ProgramsPropertyRule, RenumberingButtonFollowsTheRange) {
    const struct {
        bool fromChanged;
        const char* from;
        const char* to;
        BOOL before;
        BOOL expected;
    } cases[] = {
        {true, "", "", FALSE, TRUE},       {false, "", "", FALSE, FALSE},    {false, "", "", TRUE, TRUE},
        {true, "5", "", TRUE, FALSE},      {false, "5", "", TRUE, FALSE},    {true, "5", "8", FALSE, TRUE},
        {false, "5", "5", FALSE, TRUE},    {false, "9", "8", TRUE, TRUE},    {false, "9", "8", FALSE, FALSE},
        {true, "100", "99", FALSE, FALSE}, {false, "0", "100", FALSE, TRUE},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CVARDOProgramsPropertyDlg::IsRenumberingEnabled(each.fromChanged, each.from, each.to, each.before),
                  each.expected)
            << each.fromChanged << " '" << each.from << "' '" << each.to << "' " << each.before;
}

// The renumbering runs on the dialog's copy; the map pairs every old ID with its new one.
TEST_F(ProgramProperties, WithoutARangeAllIdsRunFromOneAndTheMapIsWrittenWhereChosen) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/ids.qvIDMap";
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_IDS_FROM), "0");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_IDS_TO), "100");
        EXPECT_TRUE(dialogtest::Enabled(window, IDC_VARDO_IDS_WITHOUT_GAPS));
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        Screenshot(window, "CVARDOProgramsPropertyDlg");
        // Clearing the start also clears and locks the end, which leaves no reserved range;
        // otherwise the preset 0 to 100 would be kept out of the numbering.
        CWnd::FromHandle(window)->SetDlgItemText(IDC_VARDO_IDS_FROM, "");
        EXPECT_FALSE(dialogtest::Enabled(window, IDC_VARDO_IDS_TO));
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_IDS_TO), "");
        responder.ExpectDriven(ModalKind::Dialog, [](HWND box) {
            EXPECT_EQ(dialogtest::Text(box, IDC_VARDO_MESSAGE_TEXT), vardo::LoadText(33571));
            ::SendMessage(box, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        // Both expectations are queued in the order the windows open: first the confirmation, then
        // the file dialog. The single press below runs through both.
        ChooseFile(path);
        dialogtest::Press(window, IDC_VARDO_IDS_WITHOUT_GAPS);
        EXPECT_TRUE(dialogtest::Enabled(window, IDOK));
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    programView->EditSheetProperty();
    EXPECT_EQ(Ids(1), "1 2 3");
    // Numbers are given program by program in row order, so 100, 4 and 50 become 4, 5 and 6. The
    // reference from entry 3 to the old 100 follows to 4.
    EXPECT_EQ(Ids(2), "4 5 6");
    EXPECT_EQ(ReferenceOf(Programs().getEntryWithTableId("3")), "4");
    EXPECT_EQ(ReferenceOf(Programs().getEntryWithTableId("5")), "1");
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "LastSaveAllProgramsDir", "")),
              folder.path().toStdString() + "/");
    // newline='' stops Python from translating line ends, so the split proves that the file uses
    // CR LF. Of the first line just the beginning is compared.
    const std::string pairs =
        dialogtest::Python("import sys\n"
                           "lines = open(sys.argv[1], newline='').read().split('\\r\\n')\n"
                           "print(lines[0].startswith('Mapping IDs created: '), '|'.join(lines[1:]))\n",
                           path.toStdString());
    // The pairs are ordered by old ID as a number and not by row: 4, 50, 100. The last bar comes
    // from the empty piece after the final line end.
    EXPECT_EQ(pairs, "True FW Version: 0|OldID NewID|1 1|2 2|3 3|4 5|50 6|100 4|\n");
}

// 5 to 8 keep their IDs; the entry holding 4 makes way for 100 and goes past the range to 9.
TEST_F(ProgramProperties, AReservedRangeIsLeftOutAndCancelKeepsTheViewsPrograms) {
    // Cancel comes first so that the OK round starts from the same untouched programs.
    for (int answer : {IDCANCEL, IDOK}) {
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
            dialogtest::Type(window, IDC_VARDO_IDS_FROM, "5");
            dialogtest::Type(window, IDC_VARDO_IDS_TO, "8");
            responder.ExpectDriven(ModalKind::Dialog, [](HWND box) {
                EXPECT_EQ(dialogtest::Text(box, IDC_VARDO_MESSAGE_TEXT),
                          vardo::LoadText(33571) + " , mit Ausnahme des reservierten ID-Bereichs von  5  bis  8.");
                ::SendMessage(box, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
            });
            responder.Expect(ModalKind::FileDialog, IDCANCEL);
            dialogtest::Press(window, IDC_VARDO_IDS_WITHOUT_GAPS);
            EXPECT_TRUE(dialogtest::Enabled(window, IDOK)) << "a cancelled file still leaves the renumbering";
            ::SendMessage(window, WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
        });
        programView->EditSheetProperty();
        if (answer == IDCANCEL)
            EXPECT_EQ(Ids(1) + " | " + Ids(2), "1 2 3 | 100 4 50");
    }
    // The count runs 1, 2, 3, 4, and the next number, 5, lies in the reserved range, so it jumps
    // to 9 and then 10. The old 100 gets 4, the old 4 gets 9 and the old 50 gets 10.
    EXPECT_EQ(Ids(1) + " | " + Ids(2), "1 2 3 | 4 9 10");
    EXPECT_EQ(ReferenceOf(Programs().getEntryWithTableId("3")), "4");
    EXPECT_EQ(ReferenceOf(Programs().getEntryWithTableId("9")), "1");
}

// Each of the three buttons ends the choice with its own result.
TEST_F(ProgramProperties, TheProgramListChoiceAnswersOneThreeOrTwo) {
    // 1 and 2 are the values of IDOK and IDCANCEL; the add button has to end the dialog with a
    // result of its own, 3, so that callers can tell it from both.
    const struct {
        int button;
        const char* caption;
        INT_PTR result;
    } buttons[] = {
        {IDOK, "Neue Programmliste", 1}, {IDC_VARDO_PROGRAM_LIST_ADD, "Hinzuf\xfcgen", 3}, {IDCANCEL, "Abbrechen", 2}};
    for (const auto& each : buttons) {
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
            EXPECT_EQ(dialogtest::Text(window, each.button), each.caption);
            if (each.button == IDOK)
                Screenshot(window, "CVARDOProgramListDlg");
            dialogtest::Press(window, each.button);
        });
        CVARDOProgramListDlg choice(programView);
        EXPECT_EQ(choice.DoModal(), each.result) << each.caption;
    }
}

} // namespace
