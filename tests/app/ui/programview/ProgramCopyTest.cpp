// Whole programs on the tab strip: copy and paste through the menu commands (refused at 16
// programs), the move notification of a tab drag, and the program dialogs that work on clones.
#include "ProgramViewFixture.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOProgramPropertyDlg.h"

#include <string>

namespace {

using afxwin::ModalKind;
using programviewtest::ProgramTabsHost;

// The fixture holds "Heizung" with table ids 1 and 2 and "Lueftung" with table id 7. The gap makes
// 7 the highest id in use, although it belongs to the program that is not copied, so the paste
// test can tell an id search over all programs from one over the source program alone.
class ProgramCopyTest : public ProgramTabsHost {
protected:
    void SetUp() override {
        ProgramTabsHost::SetUp();
        heating = AddProgram("1", "Heizung");
        air = AddProgram("2", "Lueftung");
        for (const auto& [program, id, x] :
             {std::tuple{heating, "1", 0}, std::tuple{heating, "2", 1}, std::tuple{air, "7", 0}}) {
            auto* entry =
                new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
            entry->SetId(id);
            entry->SetName(CString("Eintrag ") + id);
            entry->SetXPosition(x);
            entry->SetYPosition(0);
            // Program ids count from "1" but the z position counts from 0: id "2" gives z position
            // 1.
            entry->SetZPosition(atoi(program->GetId()) - 1);
            EXPECT_TRUE(program->AddEntry(entry));
        }
        // The entries went into the programs without the view taking part, so the sheets are
        // rebuilt here; the tests look up boxes by table id and need them from the start. The
        // first tab is then chosen, which makes "Heizung" the program that a copy command takes.
        ASSERT_TRUE(view->UpdateAllPrograms());
        view->SelectFirstProgramItem();
    }
    // SendMessage returns only after the command is handled, including any modal dialog it opens.
    // A dialog's answer therefore has to be queued before this call.
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id); }
    // The strip's notification as the program tool bar passes it to the frame.
    void Notify(UINT code, int item, int item2) {
        // Zeroed first, so fields not set below hold 0. For a move, `item` is the tab dragged and
        // `item2` the tab it lands on, both counted from 0.
        NMFOLDERTAB record{};
        record.hdr.hwndFrom = tabs().m_hWnd;
        record.hdr.idFrom = IDC_VARDO_FOLDER_TAB;
        record.hdr.code = code;
        record.nItem = item;
        record.nItem2 = item2;
        ProgramToolBar().SendMessage(WM_NOTIFY, IDC_VARDO_FOLDER_TAB, reinterpret_cast<LPARAM>(&record));
    }

    CVARDOWorkTable* heating = nullptr;
    CVARDOWorkTable* air = nullptr;
};

TEST_F(ProgramCopyTest, APastedProgramIsACopyAtTheNextPositionWithTableIdsAboveAllInUse) {
    Command(ID_VARDO_COPY_PROGRAM);
    // One copy command serves both pastes, so the copied program has to remain available after the
    // first paste.
    Command(ID_VARDO_PASTE_PROGRAM);
    Command(ID_VARDO_PASTE_PROGRAM);
    ASSERT_EQ(programs().GetProgramCount(), 4);
    for (const char* position : {"3", "4"}) {
        CVARDOWorkTable* copy = programs().GetProgramWithPosition(position);
        ASSERT_NE(copy, nullptr) << position;
        EXPECT_EQ(copy->GetName(), "Kopie von Heizung");
        EXPECT_NE(copy->GetUniqueId(), heating->GetUniqueId());
        EXPECT_EQ(copy->GetEntryCount(), 2);
        // 7 is the highest table id before the pastes, held by the other program. An id of 3 would
        // be free within "Heizung" but is still too low here.
        EXPECT_GT(copy->GetMinId(), 7) << position;
    }
    // The second paste has to count the first copy's ids as in use too. If the first copy held 8
    // and 9, for instance, the second would have to start at 10 or later.
    EXPECT_GT(programs().GetProgramWithPosition("4")->GetMinId(), programs().GetProgramWithPosition("3")->GetMaxId());
    EXPECT_EQ(tabs().GetItemCount(), 4);
    // Tabs count from 0 and positions from 1, so tab 3 shows the program at position "4".
    EXPECT_EQ(tabs().GetItemText(3), "Kopie von Heizung");
    EXPECT_EQ(heating->GetEntryCount(), 2);
}

// With 16 programs a paste would give a 17th position that nothing accepts: it is refused.
TEST_F(ProgramCopyTest, APasteOntoSixteenProgramsIsRefusedAndTold) {
    // The two programs of SetUp and the fourteen added here, positions 3 to 16, make exactly 16.
    for (int position = 3; position <= 16; ++position)
        AddProgram(std::to_string(position).c_str(), "Leer");
    ASSERT_TRUE(view->UpdateAllPrograms());
    view->SelectFirstProgramItem();
    Command(ID_VARDO_COPY_PROGRAM);
    // The refusal opens its message inside the paste command, so the answer is queued first. The
    // copy before it needs no answer: only the paste is refused.
    AnswerMessage(IDCANCEL, "bereits 16 Programme");
    apptest::LogCapture log;
    Command(ID_VARDO_PASTE_PROGRAM);
    EXPECT_EQ(programs().GetProgramCount(), 16);
    EXPECT_EQ(tabs().GetItemCount(), 16);
    EXPECT_NE(log.Lines().find("CVARDOManagerView::PasteProgram - Too many programs to paste another"),
              std::string::npos);
}

TEST_F(ProgramCopyTest, ATabDragMovesTheProgramAndRebuildsTheSheetsInTheNewOrder) {
    // Tab 0 is dropped on tab 1, so the two programs change places: "Heizung" goes from position
    // "1" to "2".
    Notify(CVARDOFolderTabCtrl::kMoveProgram, 0, 1);
    EXPECT_EQ(programs().GetProgramWithPosition("1"), air);
    EXPECT_EQ(programs().GetProgramWithPosition("2"), heating);
    EXPECT_EQ(tabs().GetItemText(0), "Lueftung");
    // The selection follows the dragged program to its new tab and does not stay on index 0.
    EXPECT_EQ(tabs().GetCurSel(), 1);
    ASSERT_NE(doc.GetObjectWithTableId("1"), nullptr);
    // Box 1 belongs to "Heizung", now at index 1, and box 7 to "Lueftung", now at index 0. A stale
    // index here would show a box on the wrong program's sheet.
    EXPECT_EQ(doc.GetObjectWithTableId("1")->GetProgramIndex(), 1);
    EXPECT_EQ(doc.GetObjectWithTableId("7")->GetProgramIndex(), 0);

    apptest::LogCapture log;
    // A move whose source and target are the same tab counts as failed and is logged.
    Notify(CVARDOFolderTabCtrl::kMoveProgram, 1, 1);
    EXPECT_NE(log.Lines().find("CVARDOManagerView::OnProgramMove - Failed to move program"), std::string::npos);
}

// The strip's refresh rebuilds the sheets and keeps the tab; its save tells what it exports and
// asks for the file.
TEST_F(ProgramCopyTest, TheStripsRefreshRebuildsKeepingTheTabAndItsSaveAsksForTheFile) {
    // The second tab is chosen because SetUp leaves the first one active: a refresh that fell back
    // to tab 0 would otherwise go unnoticed.
    tabs().SetCurSel(1);
    // This pointer is only compared as an address after the refresh and must not be dereferenced
    // then, since the box may no longer exist.
    const CVARDODrawObject* before = doc.GetObjectWithTableId("7");
    ASSERT_NE(before, nullptr);
    Notify(CVARDOFolderTabCtrl::kRefreshAllPrograms, 1, 1);
    EXPECT_EQ(tabs().GetCurSel(), 1);
    ASSERT_NE(doc.GetObjectWithTableId("7"), nullptr);
    EXPECT_NE(doc.GetObjectWithTableId("7"), before) << "the boxes were built anew";

    // The two answers are queued in the order the export asks for them: first the notice that only
    // the active program is exported, then the file dialog, which is cancelled.
    AnswerMessage(IDOK, "nur das aktuell aktive Programm exportiert");
    responder.Expect(ModalKind::FileDialog, IDCANCEL);
    Notify(CVARDOFolderTabCtrl::kExportProgram, 1, 1);
    EXPECT_EQ(responder.Requests().size(), 2u);
}

// "Alle Programme löschen" of the strip's pop-up menu asks first; only "Ja" empties the view.
TEST_F(ProgramCopyTest, TheStripsDeleteAllAsksAndOnlyJaRemovesEveryProgram) {
    constexpr UINT kStripDeleteAll = 32910;
    // A program is copied first so that the strip has a copied id to forget. Without this step the
    // check for an empty id below would prove nothing.
    Command(ID_VARDO_COPY_PROGRAM);
    // The message is matched in a single-byte encoding, where \xF6 is the o with umlaut. The
    // escape ends at the "s", which is no hex digit; a following letter from a to f would be read
    // as part of it.
    AnswerMessage(IDCANCEL, "Sollen alle Programme gel\xF6scht werden?");
    tabs().SendMessage(WM_COMMAND, kStripDeleteAll);
    // Requests are counted over the whole test, so the first question makes 1 and the repeated one
    // below makes 2.
    EXPECT_EQ(responder.Requests().size(), 1u);
    EXPECT_EQ(programs().GetProgramCount(), 2) << "Nein";
    EXPECT_EQ(tabs().GetItemCount(), 2);
    EXPECT_EQ(tabs().GetCopiedProgramId(), "") << "the strip forgets its copy before it asks";

    AnswerMessage(IDOK, "Sollen alle Programme gel\xF6scht werden?");
    tabs().SendMessage(WM_COMMAND, kStripDeleteAll);
    EXPECT_EQ(responder.Requests().size(), 2u);
    EXPECT_EQ(programs().GetProgramCount(), 0);
    EXPECT_EQ(tabs().GetItemCount(), 0);
    EXPECT_EQ(doc.GetObjectWithTableId("1"), nullptr) << "the boxes go with their programs";
}

TEST_F(ProgramCopyTest, TheProgramDialogRenamesTheTabAtOnce) {
    // The lambda runs while the dialog is open and has to close it itself by sending IDOK; only
    // then does the notification below return.
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_PROGRAM_NAME))->SetWindowText("Fussboden");
        ::SendMessage(shown, WM_COMMAND, IDOK, 0);
    });
    Notify(CVARDOFolderTabCtrl::kProperties, 0, 0);
    EXPECT_EQ(heating->GetName(), "Fussboden");
    EXPECT_EQ(tabs().GetItemText(0), "Fussboden");
}

// Changed entries replace the shown programs by a clone of the dialog's; the tab stays. When that
// clone cannot be made, the programs stay as they were.
TEST_F(ProgramCopyTest, ChangedEntriesRebuildAndKeepTheTabAFailedCloneKeepsThePrograms) {
    tabs().SetCurSel(1);
    // Used for both rounds below. It edits the collection the dialog holds, not the programs
    // shown, and sets the flag by which the dialog reports changed entries, then confirms. A
    // failed ASSERT in here leaves only the lambda, not the test.
    auto changeEntries = [](HWND shown) {
        auto* dialog = dynamic_cast<CVARDOProgramPropertyDlg*>(CWnd::FromHandle(shown));
        ASSERT_NE(dialog, nullptr);
        dialog->GetCollection()->getEntryWithTableId("7")->SetName("Geaendert");
        dialog->m_bEntriesChanged = TRUE;
        ::SendMessage(shown, WM_COMMAND, IDOK, 0);
    };
    responder.ExpectDriven(ModalKind::Dialog, changeEntries);
    Command(ID_VARDO_PROPERTIES);
    EXPECT_EQ(programs().getEntryWithTableId("7")->GetName(), "Geaendert");
    EXPECT_EQ(tabs().GetCurSel(), 1);
    EXPECT_EQ(programs().GetProgramCount(), 2);

    view->clonesLeft = 1; // the dialog's copy, but not the replacement
    // Kept as an address to show that the failed clone did not swap the collection.
    CVARDOWorkTableCollection* shown = &programs();
    responder.ExpectDriven(ModalKind::Dialog, changeEntries);
    Command(ID_VARDO_PROPERTIES);
    EXPECT_EQ(&programs(), shown);
    EXPECT_EQ(programs().GetProgramCount(), 2);
    EXPECT_EQ(programs().getEntryWithTableId("1")->GetName(), "Eintrag 1");
    EXPECT_EQ(tabs().GetItemCount(), 2);
}

// The selection's property command decides by the selection: with none it is the program's own
// dialog, whichever menu sent it.
TEST_F(ProgramCopyTest, TheSelectionPropertyCommandWithNothingSelectedOpensTheProgramDialog) {
    // Starts as false, so the test also fails when no dialog opens at all.
    bool programDialog = false;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        programDialog = dynamic_cast<CVARDOProgramPropertyDlg*>(CWnd::FromHandle(shown)) != nullptr;
        ::SendMessage(shown, WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_VARDO_SELECTED_INPUTS_PROPERTIES);
    EXPECT_TRUE(programDialog);
}

TEST_F(ProgramCopyTest, TheDialogOfAllProgramsReplacesThemOnlyOnOk) {
    // Cancel has to leave the very same collection object in place, so its address is compared and
    // not merely its contents.
    CVARDOWorkTableCollection* before = &programs();
    responder.Expect(ModalKind::Dialog, IDCANCEL);
    Command(ID_VARDO_PROGRAMS_PROPERTIES);
    EXPECT_EQ(&programs(), before);
    // The second tab is chosen so that the return to tab 0 after OK can be seen. This differs from
    // the dialog of a single program, which keeps the tab when entries changed.
    tabs().SetCurSel(1);
    responder.Expect(ModalKind::Dialog, IDOK);
    Command(ID_VARDO_PROGRAMS_PROPERTIES);
    EXPECT_EQ(programs().GetProgramCount(), 2);
    EXPECT_EQ(programs().GetProgramWithPosition("1")->GetName(), "Heizung");
    EXPECT_EQ(tabs().GetCurSel(), 0);
}

} // namespace

namespace {

// The meters of an M-Bus list: a known meter updates its entry, a new one gets an entry and a box.
TEST_F(ProgramCopyTest, AMeterUpdatesItsMBusEntryOrGetsANewOneInTheCell) {
    CVARDOMbusInstruction meter;
    meter.SetName("Waermezaehler");
    meter.SetAddress("12");
    meter.SetCycle("30");
    meter.SetMedium("04");
    meter.SetPrimary(1);
    // Neither of the call's two answers: it writes 1 for a new entry and 0 for an updated one, so
    // -1 would show that nothing was written.
    int created = -1;
    // Cell 5 lies in the first row, so the entry is looked for at x 5, y 0, and z 0 of the first
    // program. The fourth argument sets whether the entry is active: 1 here, 0 in the second call.
    ASSERT_TRUE(view->CreateMBusChannelFromList(5, &meter, &created, 1, 0));
    EXPECT_EQ(created, 1);
    CVARDOWorkTableEntry* entry = heating->getEntryWithXYZPosition(5, 0, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetTypeName(), "DEF_READ_MBUS");
    EXPECT_EQ(entry->GetAddress(), "0") << "a meter without value";
    EXPECT_TRUE(entry->IsActive());
    EXPECT_EQ(entry->GetStartTime().GetHour(), 0);
    ASSERT_NE(doc.GetObjectWithTableId(entry->GetTableId()), nullptr);
    // This pointer and `entry` are read again after the second call, so an update has to change
    // both objects in place and not replace them.
    auto* instruction = dynamic_cast<CVARDOMbusInstruction*>(entry->GetInstruction());
    ASSERT_NE(instruction, nullptr);
    EXPECT_EQ(instruction->GetMedium(), "04");

    const int entries = heating->GetEntryCount();
    // Only cycle and medium change; name, address and primary setting stay, so the meter is still
    // recognised. The call names cell 6, yet the number of entries stays the same.
    meter.SetCycle("60");
    meter.SetMedium("07");
    ASSERT_TRUE(view->CreateMBusChannelFromList(6, &meter, &created, 0, 1));
    EXPECT_EQ(created, 0);
    EXPECT_EQ(heating->GetEntryCount(), entries);
    EXPECT_EQ(entry->GetCycle(), "60");
    EXPECT_FALSE(entry->IsActive());
    EXPECT_EQ(instruction->GetMedium(), "07");
}

} // namespace
