// The drawn-object list: duplicate checks, hit-testing, painting by sheet and the count of the
// shown sheet's entry boxes.
#include "DocumentTestSupport.h"

#include "afxwin/gdi/CDC.h"

#include <gtest/gtest.h>

namespace {

using doctest::TestProgram;

// Records the calls and counts the objects deleted.
class RecordingObject : public CVARDODrawObject {
public:
    RecordingObject(const char* type, CRect rect, int x, int y, int z, const char* tableId = "", const char* name = "")
        : CVARDODrawObject(type, rect, x, y, z) {
        SetTableId(tableId);
        SetName(name);
    }
    ~RecordingObject() override { ++deleted; }
    void Draw(CDC*, int zoom) override { calls.push_back("Draw " + std::to_string(zoom)); }
    void DrawTracker(CDC*, int state, int) override { calls.push_back("Tracker " + std::to_string(state)); }
    std::vector<std::string> calls;
    static int deleted;
};
int RecordingObject::deleted = 0;

RecordingObject* Box(int x, int y, int z, const char* tableId, const char* name = "") {
    return new RecordingObject("TYPE_INPUT", CRect(x * 10, y * 10, x * 10 + 10, y * 10 + 10), x, y, z, tableId, name);
}

class DrawObjectsTest : public ::testing::Test {
protected:
    void TearDown() override { program.doc.RemoveAll(); }
    int Count() const { return static_cast<int>(program.doc.m_objects.GetCount()); }
    TestProgram program;
};

TEST_F(DrawObjectsTest, AddingRefusesDuplicateTableIdsAndOccupiedPlaces) {
    RecordingObject* first = Box(1, 2, 0, "T1", "Zaehler");
    program.doc.Add(first);
    EXPECT_EQ(first->GetDocument(), &program.doc);
    EXPECT_EQ(first->GetView(), &program.view);
    EXPECT_TRUE(program.doc.IsModified());
    struct Case {
        RecordingObject* object;
        const char* log;
    };
    const Case cases[] = {
        {Box(5, 5, 0, "t1"), "CVARDOManagerDoc::Add - Already exists command with table ID: T1 and Name: Zaehler"},
        {Box(1, 2, 0, "T2"),
         "CVARDOManagerDoc::Add - Already exists command with table table XYZ position: lXPosition = 1, "
         "lYPosition = 2, lZPosition = 0 ID: T1 and Name: Zaehler"},
        {Box(3, 3, 0, ""), "CVARDOManagerDoc::Add - Object table ID is empty"},
    };
    for (const Case& c : cases) {
        apptest::LogCapture log;
        program.doc.Add(c.object);
        EXPECT_NE(log.Lines().find(c.log), std::string::npos) << c.log;
        delete c.object; // a refused object stays with its caller
    }
    program.doc.Add(Box(1, 2, 1, "T3")); // the same place on another sheet
    program.doc.Add(new RecordingObject("TABLE_CELL", CRect(0, 0, 5, 5), 0, 0, 0));
    program.doc.Add(new RecordingObject("TABLE_CELL", CRect(0, 0, 5, 5), 0, 0, 0)); // no checks
    EXPECT_EQ(Count(), 4);
}

// The look-ups answer as a walk over the list does, after boxes moved, were renamed, changed
// their type, came to the front or went: the first box in list order, table IDs without regard
// to case.
TEST_F(DrawObjectsTest, LookUpsFollowMovesRenamesTypeChangesReorderingAndRemovals) {
    RecordingObject* first = Box(1, 1, 0, "A");
    RecordingObject* second = Box(2, 2, 0, "B");
    program.doc.Add(first);
    program.doc.Add(second);
    const auto at = [&](int x, int y, int z) { return program.doc.GetObjectWithXYZPosition(x, y, z); };
    EXPECT_EQ(at(1, 1, 0), first);
    EXPECT_EQ(program.doc.GetObjectWithTableId("b"), second);
    // Moved onto the first's place: both stand there, the first in the list wins.
    second->SetColumn(1);
    second->SetRow(1);
    EXPECT_EQ(at(1, 1, 0), first);
    EXPECT_EQ(at(2, 2, 0), nullptr);
    // Renamed to the first's table ID in other case: again the first wins; its old ID is free.
    second->SetTableId("a");
    EXPECT_EQ(program.doc.GetObjectWithTableId("A"), first);
    EXPECT_EQ(program.doc.GetObjectWithTableId("B"), nullptr);
    // Brought to the front of the sheet, the second comes first in the list.
    program.view.MoveObjectToFront(first);
    EXPECT_EQ(at(1, 1, 0), second);
    EXPECT_EQ(program.doc.GetObjectWithTableId("a"), second);
    // No longer an entry box: the other answers.
    second->SetObjectType("TABLE_CELL");
    EXPECT_EQ(at(1, 1, 0), first);
    second->SetObjectType("TYPE_INPUT");
    second->SetProgramIndex(1);
    EXPECT_EQ(at(1, 1, 1), second);
    program.doc.Remove(first);
    EXPECT_EQ(at(1, 1, 0), nullptr);
    EXPECT_EQ(program.doc.GetObjectWithTableId("A"), second);
    // A box of the first's table ID is refused while the second holds it, taken once it moved on.
    RecordingObject* third = Box(1, 1, 0, "A");
    program.doc.Add(third);
    EXPECT_EQ(Count(), 1);
    second->SetTableId("C");
    program.doc.Add(third);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(program.doc.GetObjectWithTableId("a"), third);
    delete first;
}

TEST_F(DrawObjectsTest, HitsFindTheTopmostBoxOfTheShownSheetOrAHeaderCell) {
    RecordingObject* otherSheet = Box(0, 0, 1, "A");
    RecordingObject* cell = new RecordingObject("TABLE_CELL", CRect(0, 0, 10, 10), 9, 9, 0);
    RecordingObject* lower = Box(2, 2, 0, "B");
    RecordingObject* upper = new RecordingObject("TYPE_INPUT", CRect(20, 20, 30, 30), 3, 3, 0);
    upper->SetTableId("C");
    for (CVARDODrawObject* object : {static_cast<CVARDODrawObject*>(otherSheet), static_cast<CVARDODrawObject*>(cell),
                                     static_cast<CVARDODrawObject*>(lower), static_cast<CVARDODrawObject*>(upper)})
        program.doc.Add(object);
    program.view.activeTab = 0;
    struct Case {
        CPoint point;
        CVARDODrawObject* expected;
    };
    for (const Case& c : {Case{CPoint(5, 5), cell}, Case{CPoint(25, 25), upper}, Case{CPoint(95, 95), nullptr}}) {
        CPoint point = c.point;
        EXPECT_EQ(program.doc.ObjectAt(point), c.expected) << c.point.x;
    }
    int x = 2, y = 2, z = 0;
    EXPECT_EQ(program.doc.GetObjectWithXYZPosition(x, y, z), lower);
    EXPECT_EQ(program.doc.GetObjectWithTableId("b"), lower);
    lower->SetId("Entry-7");
    EXPECT_EQ(program.doc.GetObjectWithId("ENTRY-7"), lower);
    EXPECT_EQ(program.doc.GetObjectWithId(""), nullptr);
    EXPECT_EQ(program.doc.GetCountInputsInSelectedTable(&program.view), 2);
    program.view.activeTab = 1;
    EXPECT_EQ(program.doc.GetCountInputsInSelectedTable(&program.view), 1);
}

TEST_F(DrawObjectsTest, PaintingShowsTitlesAndCellsAlwaysAndBoxesOfTheShownSheetWithTheirTrackers) {
    auto* title = new RecordingObject("TABLE_TITLE", CRect(), 0, 0, 0);
    auto* cell = new RecordingObject("TABLE_CELL", CRect(), 0, 0, 5);
    RecordingObject* shown = Box(1, 1, 0, "S");
    RecordingObject* hidden = Box(1, 1, 1, "H");
    for (CVARDODrawObject* object : {static_cast<CVARDODrawObject*>(title), static_cast<CVARDODrawObject*>(cell),
                                     static_cast<CVARDODrawObject*>(shown), static_cast<CVARDODrawObject*>(hidden)})
        program.doc.Add(object);
    // The zoom the view prepared its DC with counts (1000 on a printer), not the screen's setting.
    program.view.m_nZoom = 1500;
    program.view.SetDCZoom(750);
    program.view.m_bActive = TRUE;
    program.view.selection = {shown};
    program.view.selectedCell = cell;
    CDC dc;
    program.view.activeTab = 0;
    program.doc.Draw(&dc, &program.view);
    EXPECT_EQ(title->calls, (std::vector<std::string>{"Draw 750"}));
    EXPECT_EQ(cell->calls, (std::vector<std::string>{"Draw 750"}));
    EXPECT_EQ(cell->GetTrackerState(), 1);
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"Tracker 1", "Draw 750"}));
    EXPECT_TRUE(hidden->calls.empty());

    // No tab: titles and cells only.
    for (RecordingObject* object : {title, cell, shown, hidden})
        object->calls.clear();
    program.view.activeTab = -1;
    program.doc.Draw(&dc, &program.view);
    EXPECT_EQ(title->calls.size() + cell->calls.size(), 2u);
    EXPECT_TRUE(shown->calls.empty() && hidden->calls.empty());
}

TEST_F(DrawObjectsTest, RemovingUnlinksAndDeselectsAndRemoveAllDeletesEverything) {
    RecordingObject* kept = Box(1, 1, 0, "K");
    program.doc.Add(kept);
    program.doc.Add(Box(2, 2, 0, "L"));
    program.doc.SetModifiedFlag(FALSE);
    RecordingObject stranger("TYPE_INPUT", CRect(), 9, 9, 9);
    program.doc.Remove(&stranger);
    EXPECT_TRUE(program.doc.IsModified()) << "also for an object that is not in the list";
    EXPECT_EQ(program.view.deselected, (std::vector<CVARDODrawObject*>{&stranger}));
    program.doc.Remove(kept);
    EXPECT_EQ(Count(), 1);
    delete kept;

    EXPECT_EQ(program.doc.GetCountInputsInSelectedTable(&program.view), 1);
    program.doc.m_objects.AddTail(nullptr);
    EXPECT_EQ(program.doc.GetCountInputsInSelectedTable(&program.view), -1);

    const int deletedBefore = RecordingObject::deleted;
    program.doc.RemoveAll();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(RecordingObject::deleted, deletedBefore + 1);
}

TEST_F(DrawObjectsTest, WithoutViewNothingIsAddedAndRemoveAllStillDeletes) {
    program.doc.Add(Box(1, 1, 0, "A"));
    program.doc.m_pView = nullptr;
    program.doc.RemoveView(&program.view);
    apptest::LogCapture log;
    RecordingObject* refused = Box(2, 2, 0, "B");
    program.doc.Add(refused);
    EXPECT_NE(log.Lines().find("CVARDOManagerDoc::Add - Invalid view"), std::string::npos);
    delete refused;
    const int deletedBefore = RecordingObject::deleted;
    program.doc.RemoveAll();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(RecordingObject::deleted, deletedBefore + 1);
    program.doc.AddView(&program.view);
}

} // namespace
