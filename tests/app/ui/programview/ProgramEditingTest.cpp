// Editing the sheet in the program frame with the mouse, the keys and the context menus: the
// select tool's picks, moves and rubber band, the entry clipboard, the removal commands, and the
// entry types dragged from the entry tool bar onto a cell.
#include "ProgramViewFixture.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/programview/CVARDODrawTool.h"
#include "afxwin/controls/DragImage.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/window/CCmdUI.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <set>
#include <string>

namespace {

using afxwin::ModalKind;
using programviewtest::ProgramViewFixture;

// Mouse and key events go to the sheet widget, so each test passes through the view's own message
// handling. Program 1 has boxes in A1, B3 and B5; program 2 has one in A1 as well, which shows
// whether an action on the visible sheet also reaches the other program.
class ProgramEditingTest : public ProgramViewFixture {
protected:
    void SetUp() override {
        ProgramViewFixture::SetUp();
        Open(CSize(1100, 800));
        // Without the accelerator table, the keys pressed by the tests, such as Ctrl+C or Delete,
        // would not become commands.
        frame->m_hAccelTable = LoadAccelerators(AfxGetResourceHandle(), IDR_MAINFRAME);
        // The current tool is a static shared by all views and tests, so it is set back to 0, the
        // select tool, in case an earlier test left another one.
        CVARDODrawTool::s_nCurrentShape = 0;
        first = AddProgram("1", "Heizung");
        second = AddProgram("2", "Lueftung");
        AddEntry(first, "1", 0, 0, "Vorlauf");    // A1
        AddEntry(first, "2", 2, 1, "Ruecklauf");  // B3
        AddEntry(first, "3", 4, 1, "Aussen");     // B5
        AddEntry(second, "4", 0, 0, "Zuluft");    // A1 of program 2
        Rebuild();
    }
    // Needed after entries are added directly to a program, because boxes appear only when the
    // sheets are rebuilt. Focus is set last, ready for the keys a test presses next.
    void Rebuild() {
        ASSERT_TRUE(view->UpdateAllPrograms());
        view->SelectFirstProgramItem();
        view->SetFocus();
    }
    // x is the column and y the row, both from 0, while the cell names put the row letter first
    // and count columns from 1: x 2, y 1 is B3.
    CVARDOWorkTableEntry* AddEntry(CVARDOWorkTable* program, const char* tableId, int x, int y, const char* name) {
        auto* entry = new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
        entry->SetId(tableId);
        entry->SetName(name);
        entry->SetXPosition(x);
        entry->SetYPosition(y);
        entry->SetZPosition(atoi(program->GetId()) - 1);
        EXPECT_TRUE(program->AddEntry(entry));
        return entry;
    }
    CVARDOWorkTableEntry* Entry(const char* tableId) { return programs().getEntryWithTableId(tableId); }
    CVARDODrawObject* Box(const char* tableId) { return doc.GetObjectWithTableId(tableId); }
    // The move is sent in two steps, to the midpoint and then to the target, so that the tool sees
    // a drag in progress before the release. The modifier keys accompany only the press and the
    // release.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mousePress(Sheet(), Qt::LeftButton, keys, from);
        QTest::mouseMove(Sheet(), (from + to) / 2);
        QTest::mouseMove(Sheet(), to);
        QTest::mouseRelease(Sheet(), Qt::LeftButton, keys, to);
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseClick(Sheet(), Qt::LeftButton, keys, at);
    }
    void Key(int key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::keyClick(Sheet(), static_cast<Qt::Key>(key), keys);
    }
    // The posted command of a pop-up menu's answer reaches the view.
    void Settle() { EXPECT_TRUE(afxwin::testing::RunPosted()); }
    // The answer to the pop-up menu has to be queued before this call. The menu's choice arrives
    // as a posted command, which Settle lets through.
    void RightClick(QPoint at) {
        QTest::mouseClick(Sheet(), Qt::RightButton, Qt::NoModifier, at);
        Settle();
    }
    // A missing entry gives (-1, -1), which matches no cell, so a comparison fails cleanly and no
    // null pointer is read.
    std::pair<long, long> Cell(const char* tableId) {
        const CVARDOWorkTableEntry* entry = Entry(tableId);
        return entry != nullptr ? std::pair<long, long>(entry->GetXPosition(), entry->GetYPosition())
                                : std::pair<long, long>(-1, -1);
    }

    CVARDOWorkTable* first = nullptr;
    CVARDOWorkTable* second = nullptr;
};

using CellOf = std::pair<long, long>;

TEST_F(ProgramEditingTest, ABoxDraggedOverAFreeCellTakesIt) {
    Drag(CellPoint(0, 0), CellPoint(1, 2));
    EXPECT_EQ(Cell("1"), CellOf(1, 2));
    ASSERT_NE(Box("1"), nullptr);
    // Cells are numbered row by row with eight to a row: column 1 in row 2 is 1 + 16 = 17.
    EXPECT_EQ(Box("1")->GetCellNumber(), 1 + 8 * 2);
    // The mouse capture has to end with the release, or later mouse events would still go to the
    // drag.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ProgramEditingTest, ABoxDraggedOntoAnotherAsksAndNoPutsItBackYesReplacesTheOther) {
    // The question comes up while the drag is being finished, so its answer is queued before the
    // drag begins.
    AnswerMessage(IDCANCEL, "existiert bereits");
    Drag(CellPoint(0, 0), CellPoint(2, 1));
    EXPECT_EQ(Cell("1"), CellOf(0, 0));
    EXPECT_EQ(Box("1")->GetCellNumber(), 0);
    EXPECT_NE(Entry("2"), nullptr);

    AnswerMessage(IDOK, "existiert bereits");
    Drag(CellPoint(0, 0), CellPoint(2, 1));
    EXPECT_EQ(Cell("1"), CellOf(2, 1));
    // Replacing removes the other entry together with its box; it is not moved to another cell.
    EXPECT_EQ(Entry("2"), nullptr);
    EXPECT_EQ(Box("2"), nullptr);
}

TEST_F(ProgramEditingTest, ShiftClickAndARubberBandSelectSeveralWhichMoveTogether) {
    Click(CellPoint(0, 0));
    Click(CellPoint(2, 1), Qt::ShiftModifier);
    EXPECT_EQ(view->GetSelection().GetCount(), 2);
    // A band from an empty cell over B3 and B5 selects just those two.
    Drag(CellPoint(5, 3), CellPoint(2, 1));
    // The band is drawn from lower right to upper left, so its corners arrive in reverse order. It
    // replaces the earlier selection: box 1, picked before, is no longer in it.
    ASSERT_EQ(view->GetSelection().GetCount(), 2);
    EXPECT_TRUE(view->IsSelected(Box("2")));
    EXPECT_TRUE(view->IsSelected(Box("3")));

    // Both move by one row down.
    Drag(CellPoint(2, 1), CellPoint(2, 2));
    // Only box 2 is dragged, but the same offset applies to the whole selection: box 3 goes from
    // (4, 1) to (4, 2).
    EXPECT_EQ(Cell("2"), CellOf(2, 2));
    EXPECT_EQ(Cell("3"), CellOf(4, 2));
    afxwin::testing::SaveScreenshot(view->m_hWnd, "editing-moved-together");

    // A held target cell sends every box back.
    AddEntry(first, "5", 4, 3, "Speicher");
    // The rebuild is needed to give the new entry its box. The two boxes are then selected again
    // by clicks, as the test cannot count on the old selection.
    ASSERT_TRUE(view->UpdateAllPrograms());
    view->SelectFirstProgramItem();
    Click(CellPoint(2, 2));
    Click(CellPoint(4, 2), Qt::ShiftModifier);
    // Box 2 would land on the free cell (2, 3), but box 3 would land on (4, 3), held by entry 5.
    // The group moves as a whole or not at all, and unlike a single box it asks no question.
    Drag(CellPoint(2, 2), CellPoint(2, 3));
    EXPECT_EQ(Cell("2"), CellOf(2, 2));
    EXPECT_EQ(Cell("3"), CellOf(4, 2));
    // Row 2 starts at cell 16, so the boxes are back in cells 18 and 20.
    EXPECT_EQ(Box("2")->GetCellNumber(), 2 + 16);
    EXPECT_EQ(Box("3")->GetCellNumber(), 4 + 16);
}

TEST_F(ProgramEditingTest, CopyAndTwoPastesMakeTwoCopiesWithNewIdentitiesInTheChosenCells) {
    Click(CellPoint(0, 0));
    Key(Qt::Key_C, Qt::ControlModifier);
    const CString sourceId = Entry("1")->GetUniqueId();
    // This first paste is chosen in the pop-up menu and goes to the cell that was right-clicked.
    responder.Expect(ModalKind::PopupMenu, ID_VARDO_PASTE_INSTRUCTION);
    RightClick(CellPoint(3, 3));
    // The next menu is left without a choice; the main menu's paste then takes its cell.
    responder.Expect(ModalKind::PopupMenu, 0);
    // Leaving the menu without a choice still remembers cell (5, 6), and the Ctrl+V that follows
    // pastes there.
    RightClick(CellPoint(5, 6));
    Key(Qt::Key_V, Qt::ControlModifier);
    Settle();

    // The set starts with the source's id, so it reaches 3 only if both copies have ids that
    // differ from the source and from each other.
    std::set<CString> uniqueIds{sourceId};
    int copies = 0;
    // Table ids 1 to 4 are in use across both programs, so the copies get 5 and 6; counting only
    // the first program would give 4 again.
    for (const auto& [x, y, tableId] : {std::tuple{3L, 3L, "5"}, std::tuple{5L, 6L, "6"}}) {
        CVARDOWorkTableEntry* copy = first->getEntryWithXYZPosition(x, y, 0);
        ASSERT_NE(copy, nullptr) << x << "," << y;
        EXPECT_EQ(copy->GetName(), "Kopie von Vorlauf");
        EXPECT_EQ(copy->GetTableId(), tableId);
        EXPECT_EQ(copy->GetProgramId(), first->GetUniqueId());
        EXPECT_NE(Box(tableId), nullptr);
        uniqueIds.insert(copy->GetUniqueId());
        ++copies;
    }
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(uniqueIds.size(), 3u);
    // The main menu's paste stays on while something is copied; without a menu's cell it takes
    // the first free cell of the sheet.
    CCmdUI state;
    state.m_nID = ID_EDIT_PASTE;
    state.DoUpdate(view, FALSE);
    EXPECT_TRUE(state.m_bEnabled);
    const int entries = first->GetEntryCount();
    Key(Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(first->GetEntryCount(), entries + 1);
}

TEST_F(ProgramEditingTest, DeleteRemovesOneEntryAndSelectAllWithCtrlDeleteEmptiesTheProgram) {
    // Foreign text on the system clipboard serves as a marker: deleting entries must not overwrite
    // it, as a cut would.
    QApplication::clipboard()->setText("copied elsewhere");
    Click(CellPoint(2, 1));
    AnswerMessage(IDOK, "Soll die Anweisung");
    Key(Qt::Key_Delete);
    Settle();
    EXPECT_EQ(Entry("2"), nullptr);
    EXPECT_EQ(Box("2"), nullptr);

    Key(Qt::Key_A, Qt::ControlModifier);
    // Two of the three entries are left after the first deletion. The entry of program 2 is not
    // selected and survives the Ctrl+Delete.
    EXPECT_EQ(view->GetSelection().GetCount(), 2);
    AnswerMessage(IDOK, "selektierte Anweisungen");
    Key(Qt::Key_Delete, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(first->GetEntryCount(), 0);
    EXPECT_EQ(second->GetEntryCount(), 1);
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), "copied elsewhere");
}

// A rectangle tool's click without movement leaves nothing and hands back to the select tool; a
// drag leaves an object that is no entry box.
TEST_F(ProgramEditingTest, ARectangleToolClickMakesNothingAndReturnsToTheSelectTool) {
    const INT_PTR objects = doc.GetObjects()->GetCount();
    CVARDODrawTool::s_nCurrentShape = 1;
    Click(CellPoint(6, 6));
    EXPECT_EQ(doc.GetObjects()->GetCount(), objects);
    // After a click without movement the tool falls back to 0, whereas after a real drag below it
    // stays at 1 for the next object.
    EXPECT_EQ(CVARDODrawTool::s_nCurrentShape, 0);

    CVARDODrawTool::s_nCurrentShape = 1;
    Drag(CellPoint(6, 6), CellPoint(7, 7));
    ASSERT_EQ(doc.GetObjects()->GetCount(), objects + 1);
    EXPECT_NE(doc.GetObjects()->GetTail()->GetObjectType(), "TYPE_INPUT");
    EXPECT_EQ(CVARDODrawTool::s_nCurrentShape, 1);
    // The drag left the tool active, and as a static it would outlast this test.
    CVARDODrawTool::s_nCurrentShape = 0;
}

// A deletion that fails half-way keeps what it could not take and tells it in the log.
TEST_F(ProgramEditingTest, ADeletionThatMeetsAMissingEntryStopsWithTheRestSelected) {
    Click(CellPoint(0, 0));
    Click(CellPoint(2, 1), Qt::ShiftModifier);
    first->RemoveEntryWithTableId("2"); // the box stays without its entry
    apptest::LogCapture log;
    AnswerMessage(IDOK, "selektierte Anweisungen");
    // Called directly, so the handler has finished on return and no posted command has to be run.
    view->OnEditClear();
    EXPECT_EQ(Entry("1"), nullptr);
    // Entry 1 was deleted before the missing entry stopped the loop, so only box 2 is still
    // selected.
    EXPECT_EQ(view->GetSelection().GetCount(), 1);
    EXPECT_NE(log.Lines().find("CVARDOManagerView::OnEditClear - Failed to get entry with table ID: 2"),
              std::string::npos);
}

TEST_F(ProgramEditingTest, TheContextMenuFollowsTheSelectionAndWhatLiesUnderThePoint) {
    // The cell geometry is recalculated before it is read. The point is in logical coordinates,
    // the kind ContextMenuAt is given here; column 6 in row 6 is cell 6 + 48 = 54.
    auto logical = [&](int column, int row) {
        view->CalculateTableItem();
        return view->GetCellRect(column + 8 * row).CenterPoint();
    };
    const CString position = view->GetActiveFolderTabItemPosition();
    // The returned number names the menu. A box under the point gives 210 and is selected by the
    // call itself; a free cell gives 235, or 236 once something is selected; a point beside the
    // sheet gives 181 with or without a selection; with no program left the result is 310.
    EXPECT_EQ(view->ContextMenuAt(logical(0, 0), position, true), 210u);
    EXPECT_TRUE(view->IsSelected(Box("1")));
    EXPECT_EQ(view->ContextMenuAt(logical(6, 6), position, true), 235u);
    // A free cell under the point also marks it as the target for the next paste.
    EXPECT_TRUE(view->m_bPasteAtPoint);
    EXPECT_EQ(view->ContextMenuAt(CPoint(-50, 50), position, false), 181u);
    view->Select(Box("2"), TRUE);
    EXPECT_EQ(view->ContextMenuAt(logical(6, 6), position, true), 236u);
    EXPECT_EQ(view->ContextMenuAt(CPoint(-50, 50), position, false), 181u);
    // The selection is cleared before the programs and their boxes are removed. The last call then
    // passes an empty position because no tab is left.
    view->Select(nullptr);
    ASSERT_TRUE(view->RemoveAllProgramsFromView());
    EXPECT_EQ(view->ContextMenuAt(logical(6, 6), "", true), 310u);
}

// The entry tool bar's gesture: a press on a button, a move, then over the sheet and a release.
class EntryDragTest : public ProgramEditingTest {
protected:
    // The drag changes hands halfway: the bar gets the press and a small move, and the posted
    // message run by Settle lets the view take the capture. Only then may the sheet receive the
    // move and the release. The second Settle runs whatever the drop has posted, so the caller can
    // check the result at once.
    void DragFromBar(UINT command, QPoint to) {
        CVARDOEntryToolBar& bar = programFrame->GetEntryToolBar();
        CRect button;
        bar.GetItemRect(bar.CommandToIndex(command), &button);
        QWidget* barWidget = afxwin::testing::ClientWidgetOf(bar.m_hWnd);
        const QPoint press(button.CenterPoint().x, button.CenterPoint().y);
        QTest::mousePress(barWidget, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(barWidget, press + QPoint(3, 3));
        Settle();
        // Checked in mid-drag: if the view had not taken over, the events sent to the sheet below
        // would be ordinary mouse input and not a drop.
        EXPECT_TRUE(view->m_bDragEntry);
        EXPECT_EQ(CWnd::GetCapture(), view);
        EXPECT_TRUE(afxwin::DragImage::Instance().Dragging());
        QTest::mouseMove(Sheet(), to);
        QTest::mouseRelease(Sheet(), Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }
    // Every drop has to leave this state, whether it created an entry, was refused or hit no entry
    // cell. A tool id of -1 means that no entry type is being dragged.
    void ExpectDragEnded() {
        EXPECT_FALSE(view->m_bDragEntry);
        EXPECT_EQ(view->m_nEntryToolId, -1);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_FALSE(afxwin::DragImage::Instance().Dragging());
        EXPECT_FALSE(programFrame->GetEntryToolBar().IsPressed());
    }
};

TEST_F(EntryDragTest, ARelayDroppedOnAFreeCellBecomesASwitchEntryWithItsBox) {
    DragFromBar(ID_VARDO_ENTRY_RELAY, CellPoint(2, 4)); // E3
    ExpectDragEnded();
    CVARDOWorkTableEntry* relay = first->getEntryWithXYZPosition(2, 4, 0);
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->GetTypeName(), "DEF_SWITCH");
    EXPECT_EQ(relay->GetUnit(), "I/O");
    ASSERT_NE(Box(relay->GetTableId()), nullptr);
    // Column 2 in row 4 is cell 2 + 32 = 34.
    EXPECT_EQ(Box(relay->GetTableId())->GetCellNumber(), 2 + 8 * 4);
}

TEST_F(EntryDragTest, ADropOnAHeldCellAsksCancelKeepsOkReplaces) {
    AnswerMessage(IDCANCEL, "neue Anweisung");
    DragFromBar(ID_VARDO_ENTRY_RELAY, CellPoint(2, 1));
    ExpectDragEnded();
    EXPECT_EQ(Entry("2")->GetTypeName(), "DEF_READ_TEMP");

    AnswerMessage(IDOK, "neue Anweisung");
    DragFromBar(ID_VARDO_ENTRY_RELAY, CellPoint(2, 1));
    ExpectDragEnded();
    // The new entry does not take over table id "2", so the old id finds nothing, and the relay is
    // looked up by its cell.
    EXPECT_EQ(Entry("2"), nullptr);
    CVARDOWorkTableEntry* relay = first->getEntryWithXYZPosition(2, 1, 0);
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->GetTypeName(), "DEF_SWITCH");
}

TEST_F(EntryDragTest, ADropOnAHeadCellCreatesNothingAndEndsTheDrag) {
    const int before = first->GetEntryCount();
    view->CalculateTableItem();
    // Cell numbers from kEntryCells upwards lie behind the entry cells, so this one has a
    // rectangle on the sheet but can hold no entry.
    CPoint head = view->GetCellRect(vardo::sheet::kEntryCells + 1).CenterPoint();
    CClientDC dc(view);
    // GetCellRect gives logical coordinates while the mouse events need device pixels. OnPrepareDC
    // has to set the view's mapping on the device context first, or LPtoDP would convert without
    // it and the drop would miss the head cell.
    view->OnPrepareDC(&dc, nullptr);
    dc.LPtoDP(&head);
    DragFromBar(ID_VARDO_ENTRY_RELAY, QPoint(head.x, head.y));
    ExpectDragEnded();
    EXPECT_EQ(first->GetEntryCount(), before);
}

} // namespace
