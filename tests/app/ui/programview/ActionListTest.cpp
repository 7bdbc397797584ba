// The action list as a unit: its recordings, payload stores, removals and edge cases, and the
// view's removal of what a recorded paste added, which leaves the model and the sheet as before.
#include "ProgramViewFixture.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/programview/CVARDORedoAction.h"
#include "app/ui/programview/CVARDOUndoAction.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The type is looked up by name in the global data, so that instance must exist before the call.
// The caller owns the entry until it releases it to a list or a program.
std::unique_ptr<CVARDOWorkTableEntry> NewEntry(const char* tableId) {
    auto entry =
        std::make_unique<CVARDOWorkTableEntry>(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
    entry->SetId(tableId);
    return entry;
}

class ActionListTest : public ::testing::Test {
protected:
    void SetUp() override { NYXVardoGlobalData::CreateInstance(); }
    void TearDown() override { NYXVardoGlobalData::ReleaseInstance(); }
    CVARDOUndoAction list;
};

TEST_F(ActionListTest, ANewListIsEmptyAndTenRecordingsFillItWithoutALimitOnTheEleventh) {
    CString type, id;
    int position = -1;
    EXPECT_FALSE(list.GetLastAction(type, id, position));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(list.IsFull());
    for (int index = 0; index < 10; ++index)
        ASSERT_TRUE(list.AddMoveAction("5", "1:2"));
    EXPECT_TRUE(list.IsFull());
    // IsFull holds only at a count of exactly ten. The eleventh recording is accepted and the
    // answer turns false again, so keeping to a limit is left to the caller, who has to ask before
    // recording.
    ASSERT_TRUE(list.AddMoveAction("9", "3:4"));
    EXPECT_FALSE(list.IsFull());
    EXPECT_EQ(list.GetActionCount(), 11);
    ASSERT_TRUE(list.GetLastAction(type, id, position));
    EXPECT_EQ(type, "9");
    // Positions count from 0, so the last of eleven actions is at 10. Removing the first one moves
    // it to 9 while its id stays the same.
    EXPECT_EQ(position, 10);
    EXPECT_EQ(list.GetMoveActionWithId(id), "3:4");
    // Identifiers are found in any letter case.
    CString upper = id;
    upper.MakeUpper();
    EXPECT_EQ(list.GetActionPos(upper), 10);
    EXPECT_TRUE(list.RemoveFirstAction());
    EXPECT_EQ(list.GetActionPos(id), 9);
    EXPECT_TRUE(list.Initialize());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetActionCount(), 0);
}

TEST_F(ActionListTest, EachStoreKeepsOnlyItsTypesAndReadsOnlyThem) {
    auto entry = NewEntry("1");
    // Type 8 belongs to the entry collections: the action is registered, the entry stays ours.
    ASSERT_TRUE(list.AddEntryAction("8", entry.get()));
    CString type, other;
    int position = 0;
    ASSERT_TRUE(list.GetLastAction(type, other, position));
    EXPECT_EQ(list.GetEntryWithId(other), nullptr);
    EXPECT_EQ(list.GetEntryCollectionWithId(other), nullptr);

    // Released from its owner because a type 6 entry goes into the entry store; the lookup below
    // gives back this same object, not a copy.
    CVARDOWorkTableEntry* kept = NewEntry("2").release();
    ASSERT_TRUE(list.AddEntryAction("6", kept));
    CString id;
    ASSERT_TRUE(list.GetLastAction(type, id, position));
    EXPECT_EQ(list.GetEntryWithId(id), kept);
    EXPECT_EQ(list.GetProgramWithId(id), nullptr);
    auto* program = new CVARDOWorkTable("1", nullptr);
    ASSERT_TRUE(list.AddProgramAction("10", program));
    ASSERT_TRUE(list.GetLastAction(type, id, position));
    EXPECT_EQ(list.GetProgramWithId(id), program);
    // Asking the wrong store for a known id gives null instead of an object of another type.
    EXPECT_EQ(list.GetEntryCollectionWithId(id), nullptr);

    // A type no store knows is registered and dropped without touching a store.
    ASSERT_TRUE(list.AddMoveAction("12", "x"));
    ASSERT_TRUE(list.GetLastAction(type, id, position));
    EXPECT_EQ(list.GetMoveActionWithId(id), "");
    EXPECT_TRUE(list.RemoveLastAction());
    // Four actions were recorded, of types 8, 6, 10 and 12, and only the last was removed. Its id
    // is then no longer found, which reads as -1.
    EXPECT_EQ(list.GetActionCount(), 3);
    EXPECT_EQ(list.GetActionPos(id), -1);
}

TEST_F(ActionListTest, RefusalsAndEmptyListsAreLoggedAndChangeNothing) {
    struct Case {
        const char* line;
        std::function<BOOL(CVARDOAction&)> run;
    };
    // The lookups are turned into TRUE or FALSE so that all rows share one signature: a null
    // result counts as the refusal.
    const Case cases[] = {
        {"CVARDOAction::AddMoveAction - Invalid action move position", [](CVARDOAction& l) { return l.AddMoveAction("5", ""); }},
        {"CVARDOAction::AddEntryAction - Invalid action entry", [](CVARDOAction& l) { return l.AddEntryAction("6", nullptr); }},
        {"CVARDOAction::AddProgramCollectionAction - Invalid action program collection",
         [](CVARDOAction& l) {
             // A local is enough here, since a refused collection is not kept by the list.
             CVARDOWorkTableCollection empty;
             return l.AddProgramCollectionAction("3", &empty);
         }},
        {"CVARDOAction::GetEntryWithId - Empty entry id",
         [](CVARDOAction& l) { return l.GetEntryWithId("") != nullptr ? TRUE : FALSE; }},
        {"CVARDOAction::GetActionType - Failed to get action type",
         [](CVARDOAction& l) { return l.GetProgramWithId("unknown") != nullptr ? TRUE : FALSE; }},
        {"CVARDOAction::RemoveActionWithPos - unknown exception caught", [](CVARDOAction& l) { return l.RemoveFirstAction(); }},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so a line logged by an earlier row cannot satisfy this one.
        apptest::LogCapture log;
        EXPECT_FALSE(c.run(list)) << c.line;
        EXPECT_NE(log.Lines().find(c.line), std::string::npos) << c.line;
        EXPECT_TRUE(list.IsEmpty()) << c.line;
    }
}

TEST_F(ActionListTest, ARedoListRecordsNothing) {
    CVARDORedoAction redo;
    apptest::LogCapture log;
    // The undo list accepts these same arguments; the redo list creates no id for a new action,
    // and the recording stops there.
    EXPECT_FALSE(redo.AddMoveAction("5", "1:2"));
    EXPECT_NE(log.Lines().find("CVARDOAction::GetActionId - Failed to get/create action ID"), std::string::npos);
    EXPECT_TRUE(redo.IsEmpty());
}

// The entries that pastes added, recorded as one entry collection, taken out again.
class RecordedPasteTest : public programviewtest::ProgramTabsHost {
protected:
    // The whole program model as text, so that one comparison covers all that is written for
    // programs and entries.
    std::string ModelXml() {
        std::string document;
        EXPECT_TRUE(zuk::CXmlTreeBuilder(&programs(), "1.0").WriteDataString(document, "PROGRAMS", true, false));
        return document;
    }
    // The ids in list order: a box that is missing, left over or moved makes two lists differ.
    std::vector<CString> ObjectList() {
        std::vector<CString> ids;
        for (POSITION position = doc.GetObjects()->GetHeadPosition(); position != nullptr;)
            ids.push_back(doc.GetObjects()->GetNext(position)->GetUniqueId());
        return ids;
    }
};

TEST_F(RecordedPasteTest, TheEntriesOfAPasteRecordedAsOneCollectionLeaveViewAndModelAsBefore) {
    CVARDOWorkTable* first = AddProgram("1", "Heizung");
    AddProgram("2", "Lueftung");
    auto source = NewEntry("1");
    source->SetName("Vorlauf");
    ASSERT_TRUE(first->AddEntry(source.get()));
    // Released only after AddEntry has succeeded; until then a failed assertion would still free
    // the entry.
    const CString sourceId = source.release()->GetUniqueId();
    ASSERT_TRUE(view->UpdateAllPrograms());
    view->SelectFirstProgramItem();
    tabs().SetCurSel(1);
    // Both snapshots are taken after the view has built its boxes and the second sheet is
    // selected, so the pastes are the only change between them and the checks at the end.
    const std::string before = ModelXml();
    const std::vector<CString> objects = ObjectList();

    // Every cell of the second sheet but the last four gets a copy.
    view->m_strClipboardId = sourceId;
    auto holder = std::make_unique<CVARDOWorkTable>("2", nullptr);
    view->CalculateTableItem();
    for (int cell = 0; cell < 100; ++cell) {
        // The drop point decides which cell the copy goes to, so it is moved to the centre of a
        // free cell before each paste.
        view->m_ptDrop = view->GetCellRect(cell).CenterPoint();
        ASSERT_TRUE(view->CreateNewInputFromClipboard()) << cell;
        // A new box is appended to the document's objects, so the tail is the one just pasted, and
        // its id leads to the entry in the model. The holder gets a clone, because the model keeps
        // its own entry.
        CVARDODrawObject* box = doc.GetObjects()->GetTail();
        holder->AddEntry(view->GetEntryClone(programs().getEntryWithId(box->GetUniqueId())));
    }
    // The results of AddEntry are not checked in the loop; the count shows that no clone was
    // refused.
    ASSERT_EQ(holder->GetEntryCount(), 100);
    CVARDOUndoAction list;
    ASSERT_TRUE(list.AddEntryCollectionAction("8", holder.release()));
    CString type, id;
    int position = 0;
    ASSERT_TRUE(list.GetLastAction(type, id, position));

    ASSERT_TRUE(view->RemoveEntryCollectionFromUndoRedoAction(list.GetEntryCollectionWithId(id)));
    // The text shows that the model lost all 100 copies and nothing else, the id list below that
    // the view's boxes went with them.
    EXPECT_EQ(ModelXml(), before);
    EXPECT_EQ(ObjectList(), objects);
    // The view only reads the recorded collection; the action is still in the list and is removed
    // separately.
    EXPECT_TRUE(list.RemoveLastAction());
}

} // namespace
