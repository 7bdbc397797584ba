// The programs of a device: positions without gaps, table IDs unique over all programs, the
// import beside the device's programs, and reading a file that holds faults without losing or
// half-changing programs.
#include "AppTestSupport.h"
#include "WorkProgramTestSupport.h"

#include <fstream>
#include <set>

namespace programstest {
namespace {

constexpr int kCollectionTemperature = 4;

CVARDOWorkTable* NewProgram(CVARDOWorkTableCollection& collection, const char* position, const char* name = "") {
    auto* program = new CVARDOWorkTable(position, &collection);
    program->SetName(name);
    EXPECT_TRUE(collection.AddProgram(program));
    return program;
}

// The names of the programs at the positions 1 to 16, joined by blanks.
std::string Order(const CVARDOWorkTableCollection& collection) {
    std::string order;
    for (int position = 1; position <= 16; ++position) {
        if (const CVARDOWorkTable* program = collection.GetProgramWithPosition(std::to_string(position).c_str()))
            order += (order.empty() ? "" : " ") + std::string(program->GetName().GetString());
    }
    return order;
}

class WorkTableCollection : public ::testing::Test {
protected:
    std::string File(const char* name, const std::string& text) {
        const std::string path = folder.Path(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    apptest::TempFolder folder{"collection"};
    CVARDOWorkTableCollection collection;
};

TEST_F(WorkTableCollection, ImportShiftsTableIdsAndReferencesPastTheDevicesOwn) {
    CVARDOWorkTable* own = NewProgram(collection, "1", "Eigen");
    ASSERT_TRUE(own->AddEntry(NewEntry(kCollectionTemperature, "12")));
    CVARDOWorkTableCollection imported;
    ASSERT_TRUE(imported.OpenFromFile(Fixture("two-programs.qvt").c_str(), TRUE));

    ASSERT_TRUE(collection.ImportPrograms(imported));
    EXPECT_EQ(Order(collection), "Eigen Heizung Alarme");
    EXPECT_EQ(collection.GetProgramWithPosition("2")->getEntryAt(0)->GetZPosition(), 1);
    for (const char* moved : {"15", "17", "19", "21", "24", "26"})
        EXPECT_NE(collection.getEntryWithTableId(moved), nullptr) << moved;
    // 10502 is described as an external reference that the shift does not name: it stays.
    EXPECT_EQ(ReferenceTexts(*collection.getEntryWithTableId("19")), "10502 15");
    EXPECT_EQ(ReferenceTexts(*collection.getEntryWithTableId("21")), "15 19");
    // The message reads the calculator of the other imported program.
    EXPECT_EQ(ReferenceTexts(*collection.getEntryWithTableId("24")), "19");
    EXPECT_EQ(collection.getEntryWithTableId("12")->GetName(), "");
}

// Imported entries without a table ID above 0 get their own IDs past every other, where the
// shift would give them the device's highest; IDs near the end of an int shift without
// overflowing one.
TEST_F(WorkTableCollection, ImportGivesEntriesWithoutAnIdTheirOwnAndShiftsLargeIdsWhole) {
    CVARDOWorkTable* own = NewProgram(collection, "1", "Eigen");
    ASSERT_TRUE(own->AddEntry(NewEntry(kCollectionTemperature, "100", 0, 0)));
    CVARDOWorkTableCollection imported;
    CVARDOWorkTable* other = NewProgram(imported, "1", "Fremd");
    const char* ids[] = {"0", "keine", "2147483600", "5"};
    for (int cell = 0; cell < 4; ++cell)
        ASSERT_TRUE(other->AddEntry(NewEntry(kCollectionTemperature, ids[cell], cell, 0)));

    ASSERT_TRUE(collection.ImportPrograms(imported));
    std::set<std::string> seen;
    CVARDOWorkTable* moved = collection.GetProgramWithPosition("2");
    ASSERT_NE(moved, nullptr);
    for (int index = 0; index < moved->GetEntryCount(); ++index)
        seen.insert(moved->getEntryAt(index)->GetId().GetString());
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.count("100"), 0u) << "the device's own highest ID";
    EXPECT_EQ(seen.count("105"), 1u);
    EXPECT_EQ(seen.count("2147483700"), 1u);
    EXPECT_EQ(seen.count("2147483701"), 1u) << "the entry without a number, past the highest";
    EXPECT_EQ(collection.getEntryWithTableId("100"), own->getEntryAt(0));
}

TEST_F(WorkTableCollection, ImportThatWouldMakeSeventeenProgramsIsRefusedWhole) {
    for (int position = 1; position <= 15; ++position)
        NewProgram(collection, std::to_string(position).c_str());
    CVARDOWorkTableCollection imported;
    ASSERT_TRUE(imported.OpenFromFile(Fixture("two-programs.qvt").c_str(), TRUE));
    EXPECT_FALSE(collection.ImportPrograms(imported));
    EXPECT_EQ(collection.GetProgramCount(), 15);
    EXPECT_EQ(imported.GetProgramCount(), 2);
    EXPECT_NE(imported.getEntryWithTableId("3"), nullptr) << "the refused import is not shifted";

    NewProgram(collection, "16");
    std::unique_ptr<CVARDOWorkTable> seventeenth(new CVARDOWorkTable("", nullptr));
    EXPECT_FALSE(collection.AddProgramFromImport(seventeenth.get()));
    EXPECT_EQ(collection.GetProgramCount(), 16);
    for (const char* position : {"17", "0", "x"})
        EXPECT_EQ(collection.GetProgramWithPosition(position), nullptr) << position;
}

TEST_F(WorkTableCollection, PositionsStayWithoutGapsAfterRemovalsAndMoves) {
    NewProgram(collection, "1", "A");
    NewProgram(collection, "2", "B");
    NewProgram(collection, "3", "C");
    ASSERT_TRUE(collection.RemoveProgramWithPosition("2"));
    // The writer walks the positions 1 to the count: C is left out until the gap closes.
    EXPECT_EQ(Written(collection).find("<NAME>C</NAME>"), std::string::npos);
    ASSERT_TRUE(collection.UpdateProgramsPosition());
    EXPECT_EQ(Order(collection), "A C");
    EXPECT_NE(Written(collection).find("<NAME>C</NAME>"), std::string::npos);

    NewProgram(collection, "3", "D");
    struct Move {
        int from;
        int to;
        const char* order;
    };
    for (const Move& move : {Move{2, 0, "D A C"}, Move{0, 2, "A C D"}, Move{1, 1, "A C D"}}) {
        ASSERT_TRUE(collection.MoveProgramFromPosToPos(move.from, move.to));
        ASSERT_TRUE(collection.UpdateProgramsPosition());
        EXPECT_EQ(Order(collection), move.order);
    }
    EXPECT_FALSE(collection.MoveProgramFromPosToPos(5, 0));
}

TEST_F(WorkTableCollection, SameUniqueIdGivesTheSecondProgramANewOne) {
    CVARDOWorkTable* first = NewProgram(collection, "1");
    auto* second = new CVARDOWorkTable("2", &collection);
    second->SetUniqueId(first->GetUniqueId());
    CVARDOWorkTableEntry* entry = NewEntry(kCollectionTemperature, "4");
    ASSERT_TRUE(second->AddEntry(entry));
    ASSERT_TRUE(collection.AddProgram(second));
    EXPECT_NE(second->GetUniqueId(), first->GetUniqueId());
    EXPECT_EQ(entry->GetProgramId(), second->GetUniqueId());
    EXPECT_EQ(collection.GetProgramCount(), 2);
}

TEST_F(WorkTableCollection, TableIdsComeFromACounterThatRestartsOnlyWhenEmpty) {
    CVARDOWorkTable* program = NewProgram(collection, "1");
    EXPECT_EQ(collection.GetNextTableId(), "1");
    EXPECT_EQ(collection.GetNextTableId(), "1");
    ASSERT_TRUE(program->AddEntry(NewEntry(kCollectionTemperature, "1", 0, 0)));
    EXPECT_EQ(collection.GetNextTableId(), "2");
    ASSERT_TRUE(program->AddEntry(NewEntry(kCollectionTemperature, "2", 1, 0)));
    ASSERT_TRUE(collection.RemoveEntryWithTableId("2"));
    EXPECT_EQ(collection.GetNextTableId(), "2");
    ASSERT_TRUE(collection.RemoveEntryWithTableId("1"));
    collection.SetKeepTableIdCounter(true);
    collection.SetTableIdCounter(40);
    EXPECT_EQ(collection.GetNextTableId(), "41");
}

TEST_F(WorkTableCollection, SramMarksAreCountedOverAllPrograms) {
    CVARDOWorkTable* first = NewProgram(collection, "1");
    CVARDOWorkTable* second = NewProgram(collection, "2");
    for (int cell = 0; cell < 4; ++cell) {
        CVARDOWorkTableEntry* entry = NewEntry(kCollectionTemperature, std::to_string(cell + 1).c_str(), cell);
        entry->SetSram(1);
        ASSERT_TRUE((cell < 3 ? first : second)->AddEntry(entry));
    }
    EXPECT_EQ(collection.GetNextOverSramID(), 4);
}

TEST_F(WorkTableCollection, ReferencesOfAnEntryAreDescribedFromTheCommandsTheyName) {
    CVARDOWorkTable* program = NewProgram(collection, "1");
    CVARDOWorkTableEntry* input = NewEntry(kCollectionTemperature, "3", 0, 0);
    input->SetName("Vorlauf");
    input->SetUnit("C");
    input->SetAddress("2");
    ASSERT_TRUE(program->AddEntry(input));
    CVARDOWorkTableEntry* calculator = NewCalculator("7", {"3", "65001"}, 1, 0);
    ASSERT_TRUE(program->AddEntry(calculator));

    CMapStringToString references;
    ASSERT_TRUE(collection.GetAllReferencesForEntryWithId(calculator->GetUniqueId(), &references));
    ASSERT_EQ(calculator->GetReferenceWithTableId("3")->GetName(), "Vorlauf");
    EXPECT_FALSE(calculator->GetReferenceWithTableId("3")->IsExternal());
    EXPECT_EQ(calculator->GetReferenceWithTableId("65001")->GetName(), "");
    // Asked again, nothing is described twice.
    ASSERT_TRUE(collection.GetAllReferencesForEntryWithId(calculator->GetUniqueId(), &references));
    EXPECT_EQ(calculator->GetReferenceCollection()->GetCount(), 2);

    ASSERT_TRUE(collection.GetAllReferencesForEntryWithId(input->GetUniqueId(), &references));
    ASSERT_EQ(input->GetExternalReferenceCount(), 1);
    EXPECT_EQ(input->GetExternalReferenceAt(0)->GetTableId(), "3");
    EXPECT_EQ(input->GetExternalReferenceAt(0)->GetType(), "DEF_READ_TEMP");

    collection.UpdateAllEntriesReferencedFlag();
    EXPECT_TRUE(input->IsReferenced());
    EXPECT_FALSE(calculator->IsReferenced());
}

// An entry is marked read when any instruction of any program reads it or one of its values;
// a mark left from before goes when nothing reads it any more.
TEST_F(WorkTableCollection, ReferencedMarksFollowReadsOfAnEntryAndOfItsValuesAcrossPrograms) {
    CVARDOWorkTable* first = NewProgram(collection, "1");
    CVARDOWorkTable* second = NewProgram(collection, "2");
    CVARDOWorkTableEntry* byValue = NewEntry(kCollectionTemperature, "5", 0, 0);
    CVARDOWorkTableEntry* unread = NewEntry(kCollectionTemperature, "6", 1, 0);
    unread->SetReferenced(1);
    CVARDOWorkTableEntry* byId = NewEntry(kCollectionTemperature, "8", 0, 0);
    ASSERT_TRUE(first->AddEntry(byValue));
    ASSERT_TRUE(first->AddEntry(unread));
    ASSERT_TRUE(second->AddEntry(byId));
    ASSERT_TRUE(second->AddEntry(NewCalculator("7", {"10502", "8", "65001"}, 1, 0)));

    collection.UpdateAllEntriesReferencedFlag();
    EXPECT_TRUE(byValue->IsReferenced()) << "value 2 of table ID 5 is read";
    EXPECT_TRUE(byId->IsReferenced());
    EXPECT_FALSE(unread->IsReferenced());
}

TEST_F(WorkTableCollection, FileThatDoesNotReadChangesNothing) {
    NewProgram(collection, "1", "Bleibt");
    apptest::LogCapture log;
    const std::string broken = File("broken.qvt", "<PROGRAMS><PROGRAM ID=\"1\"><NAME>Neu</NAME>");
    EXPECT_FALSE(collection.OpenFromFile(broken.c_str(), TRUE));
    EXPECT_EQ(Order(collection), "Bleibt");
    EXPECT_FALSE(collection.OpenFromFile(folder.Path("missing.qvt").c_str(), TRUE));
    EXPECT_NE(log.Lines().find("CVARDOWorkTableCollection::OpenFromFile - file not found "), std::string::npos);
    EXPECT_EQ(Order(collection), "Bleibt");

    // A file that reads replaces the programs with the clear flag, and adds to them without,
    // a position held already giving way to the lowest free one.
    const std::string good = File("good.qvt", "<PROGRAMS COUNT=\"5\"><PROGRAM ID=\"1\"><NAME>Neu</NAME></PROGRAM>"
                                              "<PROGRAM ID=\"2\"><NAME>Zwei</NAME></PROGRAM></PROGRAMS>");
    ASSERT_TRUE(collection.OpenFromFile(good.c_str(), FALSE));
    EXPECT_EQ(Order(collection), "Bleibt Neu Zwei");
    ASSERT_TRUE(collection.OpenFromFile(good.c_str(), TRUE));
    EXPECT_EQ(Order(collection), "Neu Zwei");
}

// Positions with a gap close up on reading: the save and the transfer walk the positions 1 to
// the count and would never reach the program at 3 of two.
TEST_F(WorkTableCollection, ProgramAboveTheCountClosesTheGapAndIsSavedAgain) {
    const std::string path =
        File("gap.qvt", "<PROGRAMS COUNT=\"2\"><PROGRAM ID=\"1\"><NAME>Eins</NAME></PROGRAM>"
                        "<PROGRAM ID=\"3\"><NAME>Drei</NAME><ENTRY ID=\"7\" TYPE=\"DEF_READ_TEMP\">"
                        "<XPOSITION>2</XPOSITION><YPOSITION>1</YPOSITION><ZPOSITION>2</ZPOSITION>"
                        "</ENTRY></PROGRAM></PROGRAMS>");
    ASSERT_TRUE(collection.OpenFromFile(path.c_str(), TRUE));
    EXPECT_EQ(Order(collection), "Eins Drei");
    const CVARDOWorkTable* moved = collection.GetProgramWithPosition("2");
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(moved->getEntryAt(0), nullptr);
    EXPECT_EQ(moved->getEntryAt(0)->GetZPosition(), 1);

    const std::string saved = folder.Path("saved.qvt");
    ASSERT_TRUE(collection.SaveToFile(saved.c_str()));
    ASSERT_TRUE(XmllintAccepts(saved));
    const std::string text = FileText(saved);
    EXPECT_NE(text.find("<NAME>Drei</NAME>"), std::string::npos) << text;
    EXPECT_NE(text.find("<ENTRY ID = \"7\""), std::string::npos) << text;
    CVARDOWorkTableCollection reread;
    ASSERT_TRUE(reread.OpenFromFile(saved.c_str(), TRUE));
    EXPECT_EQ(Order(reread), "Eins Drei");
    EXPECT_NE(reread.getEntryWithTableId("7"), nullptr);

    // Beside the device's own programs the read ones follow them, in their order.
    CVARDOWorkTableCollection device;
    NewProgram(device, "1", "Bleibt");
    ASSERT_TRUE(device.OpenFromFile(path.c_str(), FALSE));
    EXPECT_EQ(Order(device), "Bleibt Eins Drei");
    EXPECT_EQ(device.GetProgramWithPosition("3")->GetName(), "Drei");
}

// Programs and entries a file places where no save or transfer would reach them are moved to
// where they are reached, with a line in the log.
TEST_F(WorkTableCollection, ReadProgramsAndEntriesLandWhereTheWriterReachesThem) {
    std::string entries;
    const auto entry = [](int id, int x, int y) {
        return "<ENTRY ID=\"" + std::to_string(id) + "\" TYPE=\"DEF_READ_TEMP\"><XPOSITION>" + std::to_string(x) +
               "</XPOSITION><YPOSITION>" + std::to_string(y) + "</YPOSITION><ZPOSITION>0</ZPOSITION></ENTRY>";
    };
    const std::string path = File("faults.qvt", "<PROGRAMS>"
                                                "<PROGRAM ID=\"01\"><NAME>Null-Eins</NAME>" +
                                                    entry(1, 0, 0) + entry(2, 0, 0) + entry(3, 9, 0) +
                                                    "</PROGRAM>"
                                                    "<PROGRAM><NAME>Ohne</NAME>" +
                                                    entry(4, 0, 0) +
                                                    "</PROGRAM>"
                                                    "<PROGRAM ID=\"1\"><NAME>Doppelt</NAME></PROGRAM>"
                                                    "</PROGRAMS>");
    apptest::LogCapture log;
    ASSERT_TRUE(collection.OpenFromFile(path.c_str(), TRUE));
    EXPECT_EQ(Order(collection), "Null-Eins Ohne Doppelt");
    const CVARDOWorkTable* first = collection.GetProgramWithPosition("1");
    ASSERT_EQ(first->GetEntryCount(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_NE(first->getEntryAt(index), nullptr) << index;
    EXPECT_EQ(collection.GetProgramWithPosition("2")->getEntryAt(0)->GetZPosition(), 1);
    EXPECT_EQ(collection.CountEntries(), 4);
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOWorkTable::PlaceEntriesOnFreeCells - Entry moved to a free cell: 3"),
              std::string::npos);
    EXPECT_NE(lines.find("CVARDOWorkTableCollection::startElement - Program position \"01\" replaced by \"1\""),
              std::string::npos);
}

TEST_F(WorkTableCollection, EntryWithoutAFreeCellIsDroppedAfterTheRead) {
    std::string entries;
    for (int cell = 0; cell < 105; ++cell)
        entries += "<ENTRY ID=\"" + std::to_string(cell + 1) + "\" TYPE=\"DEF_READ_TEMP\"><XPOSITION>" +
                   std::to_string(cell % 8) + "</XPOSITION><YPOSITION>" + std::to_string(cell < 104 ? cell / 8 : 20) +
                   "</YPOSITION></ENTRY>";
    const std::string path = File("full.qvt", "<PROGRAMS><PROGRAM ID=\"1\">" + entries + "</PROGRAM></PROGRAMS>");
    apptest::LogCapture log;
    ASSERT_TRUE(collection.OpenFromFile(path.c_str(), TRUE));
    EXPECT_EQ(collection.CountEntries(), 104);
    EXPECT_EQ(collection.getEntryWithTableId("105"), nullptr);
    EXPECT_NE(log.Lines().find("CVARDOWorkTable::PlaceEntriesOnFreeCells - No free cell, entry dropped: 105"),
              std::string::npos);
}

// Every look-up across the programs answers what asking each program in the collection's own
// order answers, through additions, moves between programs, renumbering, shifts, removals, an
// entry put back, programs leaving and a table ID two programs hold.
class EntryLookups : public ::testing::Test {
protected:
    // The first program in the collection's order that holds the key, as the look-ups did by
    // walking every program.
    template <class Ask> CVARDOWorkTableEntry* Walk(Ask&& ask) const {
        for (int index = 0; index < collection.GetProgramCount(); ++index) {
            if (CVARDOWorkTableEntry* entry = ask(*collection.GetProgramAt(index)))
                return entry;
        }
        return nullptr;
    }

    // Each unique ID seen so far, and each table ID from 0 to past the highest, with texts the
    // programs read as the same number.
    void ExpectLookupsAsTheWalk(const char* step) {
        SCOPED_TRACE(step);
        for (int index = 0; index < collection.GetProgramCount(); ++index) {
            collection.GetProgramAt(index)->ForEachEntry([&](CVARDOWorkTableEntry& entry) {
                uniqueIds.insert(entry.GetUniqueId().GetString());
                return true;
            });
        }
        for (const std::string& id : uniqueIds) {
            const CString key = id.c_str();
            EXPECT_EQ(collection.getEntryWithId(key), Walk([&](auto& p) { return p.getEntryWithId(key); })) << id;
        }
        for (int number = 0; number <= collection.UpdateLastTableId() + 2; ++number) {
            for (const CString key :
                 {CString(std::to_string(number).c_str()), CString(("0" + std::to_string(number)).c_str())}) {
                EXPECT_EQ(collection.getEntryWithTableId(key),
                          Walk([&](auto& p) { return p.getEntryWithTableId(key); }))
                    << key.GetString();
            }
        }
    }

    CVARDOWorkTableCollection collection;
    std::set<std::string> uniqueIds;
};

TEST_F(EntryLookups, AnswerAsAWalkOverThePrograms) {
    CVARDOWorkTable* first = NewProgram(collection, "1", "Eins");
    CVARDOWorkTable* second = NewProgram(collection, "2", "Zwei");
    for (int cell = 0; cell < 6; ++cell) {
        ASSERT_TRUE(first->AddEntry(NewEntry(kCollectionTemperature, std::to_string(cell + 1).c_str(), cell)));
        // The same table IDs again: the second program's entries take the next free ones.
        ASSERT_TRUE(second->AddEntry(NewEntry(kCollectionTemperature, std::to_string(cell + 1).c_str(), cell)));
    }
    ExpectLookupsAsTheWalk("added");

    // An entry moved to the other program keeps its IDs.
    CVARDOWorkTableEntry* moving = first->getEntryWithTableId("3");
    auto* moved = NewEntry(kCollectionTemperature, "3", 7, 7);
    moved->SetUniqueId(moving->GetUniqueId());
    ASSERT_TRUE(first->RemoveEntryWithTableId("3"));
    ASSERT_TRUE(second->AddEntry(moved));
    EXPECT_EQ(collection.getEntryWithTableId("3"), moved);
    ExpectLookupsAsTheWalk("moved");

    collection.SwitchTableId(second->getEntryWithTableId("7"), "7", "40");
    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithGap(-1, -1));
    ExpectLookupsAsTheWalk("renumbered");
    int offset = 100;
    ASSERT_TRUE(collection.UpdateAllProgramsEntryTableIdWithOffset(&offset));
    ExpectLookupsAsTheWalk("shifted");

    // Removed, then put back under its old IDs as undoing the removal does.
    CVARDOWorkTableEntry* removing = second->getEntryAt(0);
    const CString uniqueId = removing->GetUniqueId();
    const CString tableId = removing->GetId();
    ASSERT_TRUE(collection.RemoveEntryWithId(uniqueId));
    EXPECT_EQ(collection.getEntryWithId(uniqueId), nullptr);
    EXPECT_EQ(collection.getEntryWithTableId(tableId), nullptr);
    auto* back = NewEntry(kCollectionTemperature, tableId.GetString());
    back->SetUniqueId(uniqueId);
    ASSERT_TRUE(second->AddEntry(back));
    EXPECT_EQ(collection.getEntryWithId(uniqueId), back);
    ExpectLookupsAsTheWalk("put back");

    // A table ID two programs hold: the walk's first program answers.
    CVARDOWorkTableEntry* twin = first->getEntryAt(0);
    ASSERT_TRUE(second->SwitchTableId(second->getEntryAt(1), second->getEntryAt(1)->GetId(), twin->GetId()));
    ExpectLookupsAsTheWalk("held twice");

    ASSERT_TRUE(collection.RemoveProgramWithPosition("1"));
    ExpectLookupsAsTheWalk("program removed");
    ASSERT_TRUE(collection.RemoveAllPrograms());
    ExpectLookupsAsTheWalk("all removed");
}

// Programs whose owner is another collection or none report their changes elsewhere: the
// look-ups still find what they hold, and what they no longer hold is not found.
TEST_F(EntryLookups, ProgramsOwnedElsewhereAreStillAnswered) {
    CVARDOWorkTableCollection other;
    auto* stray = new CVARDOWorkTable("1", nullptr);
    ASSERT_TRUE(stray->AddEntry(NewEntry(kCollectionTemperature, "5")));
    ASSERT_TRUE(collection.AddProgram(stray));
    CVARDOWorkTable* owned = NewProgram(collection, "2");
    ASSERT_TRUE(owned->AddEntry(NewEntry(kCollectionTemperature, "6")));
    owned->SetOwner(&other);
    ASSERT_TRUE(owned->AddEntry(NewEntry(kCollectionTemperature, "8", 1)));
    ASSERT_TRUE(owned->RemoveEntryWithTableId("6"));
    EXPECT_NE(collection.getEntryWithTableId("5"), nullptr);
    EXPECT_NE(collection.getEntryWithTableId("8"), nullptr);
    EXPECT_EQ(collection.getEntryWithTableId("6"), nullptr);
    ExpectLookupsAsTheWalk("owned elsewhere");
}

// A collection read from a file and the programs an import takes over are found where they
// are now, not in the imported collection they left.
TEST_F(EntryLookups, ReadAndImportedEntriesAreFoundWhereTheyAre) {
    ASSERT_TRUE(collection.OpenFromFile(Fixture("two-programs.qvt").c_str(), TRUE));
    ASSERT_NE(collection.getEntryWithTableId("3"), nullptr);
    ExpectLookupsAsTheWalk("read");
    CVARDOWorkTableCollection imported;
    ASSERT_TRUE(imported.OpenFromFile(Fixture("two-programs.qvt").c_str(), TRUE));
    const int highest = collection.UpdateLastTableId();
    ASSERT_TRUE(collection.ImportPrograms(imported));
    EXPECT_EQ(imported.getEntryWithTableId("3"), nullptr);
    EXPECT_EQ(imported.getEntryWithId("entry-12-from-file"), nullptr);
    const CString shifted = std::to_string(highest + 3).c_str();
    ASSERT_NE(collection.getEntryWithTableId(shifted), nullptr);
    EXPECT_EQ(collection.getEntryWithTableId(shifted)->GetZPosition(), 2);
    ExpectLookupsAsTheWalk("imported");
}

} // namespace
} // namespace programstest
