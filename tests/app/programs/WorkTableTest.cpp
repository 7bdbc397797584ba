// One device program: entries kept on free cells with table IDs unique over the device, both
// indexes in step, table-ID shifts, the names of network variables, and the program alone in
// a program file.
#include "AppTestSupport.h"
#include "WorkProgramTestSupport.h"

#include <filesystem>
#include <set>

namespace programstest {
namespace {

// Every test starts with a fresh collection of two empty programs, fills them through AddEntry and
// then looks the entries up by table ID, unique ID, cell, name or address. A program's position
// sets the level of its entries: program "1" works on level 0, program "2" on level 1. Table IDs
// are kept unique by the collection, so an entry added to one program can be renumbered because of
// the other. After a change the tests ask several look-ups, since an entry has to appear in, or
// vanish from, all of them together.
constexpr int kTableTemperature = 4;

// A collection with program 1 and program 2 (empty).
class WorkTable : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running with programs the collection did not
    // take.
    void SetUp() override {
        first = new CVARDOWorkTable("1", &collection);
        second = new CVARDOWorkTable("2", &collection);
        ASSERT_TRUE(collection.AddProgram(first));
        ASSERT_TRUE(collection.AddProgram(second));
    }

    CVARDOWorkTableCollection collection;
    // Both point to programs handed to the collection, so no test deletes them.
    CVARDOWorkTable* first = nullptr;
    CVARDOWorkTable* second = nullptr;
};

TEST_F(WorkTable, AddedEntryTakesAFreeTableIdAndAFreeCell) {
    // Entries are handed over by raw pointer. The pointers kept by the tests are good for
    // comparing as long as the entry stays in its program.
    ASSERT_TRUE(first->AddEntry(NewEntry(kTableTemperature, "1", 0, 0)));
    CVARDOWorkTableEntry* again = NewEntry(kTableTemperature, "1", 0, 0);
    ASSERT_TRUE(second->AddEntry(again));
    // The second program is empty, yet 1 is used by the first one, so the entry gets the next free
    // ID, 2.
    EXPECT_EQ(again->GetId(), "2");
    // The level is the program's position less one: "2" gives 1.
    EXPECT_EQ(again->GetZPosition(), 1);
    EXPECT_EQ(again->GetProgramId(), second->GetUniqueId());
    EXPECT_EQ(again->GetXPosition(), 0) << "its own cell on level 1 was free";

    CVARDOWorkTableEntry* onTaken = NewEntry(kTableTemperature, "5", 0, 0);
    ASSERT_TRUE(first->AddEntry(onTaken));
    // Cell (0, 0) of level 0 is taken, so the search moves one column to the right. In grid order
    // the entry is then the second, index 1.
    EXPECT_EQ(onTaken->GetXPosition(), 1);
    EXPECT_EQ(onTaken->GetYPosition(), 0);
    EXPECT_EQ(first->getEntryAt(1), onTaken);
}

TEST_F(WorkTable, FullSheetRefusesAnEntryOnATakenCellButNotOneOffTheGrid) {
    // The sheet has 8 columns and 13 rows, 104 cells. Cell 103 lands on column 7, row 12, and the
    // table IDs run from 1 to 104.
    for (int cell = 0; cell < 104; ++cell)
        ASSERT_TRUE(first->AddEntry(NewEntry(kTableTemperature, std::to_string(cell + 1).c_str(), cell % 8, cell / 8)));
    // The entry asks for cell (3, 3), number 27, which is taken, and there is no other to move to.
    // AddEntry then does not take it over, so the test keeps it in a unique_ptr.
    std::unique_ptr<CVARDOWorkTableEntry> refused(NewEntry(kTableTemperature, "200", 3, 3));
    apptest::LogCapture log;
    EXPECT_FALSE(first->AddEntry(refused.get()));
    EXPECT_NE(log.Lines().find("CVARDOWorkTable::AddEntry - Failed to get for entry free XYZ position"),
              std::string::npos);
    // Column 9 lies outside columns 0 to 7, so no entry stands there and no free cell has to be
    // found. The entry is counted, giving 105, but the program's text lists no ENTRY for it.
    ASSERT_TRUE(first->AddEntry(NewEntry(kTableTemperature, "201", 9, 0)));
    const std::string written = Written(*first, "PROGRAM");
    EXPECT_NE(written.find("ENTRYCOUNT = \"105\""), std::string::npos);
    EXPECT_EQ(written.find("ID = \"201\""), std::string::npos);
}

// A table-ID text is indexed by its number: "007" stands under 7, but asked as "7" it is
// another text and must not be half removed.
TEST_F(WorkTable, RemovalByTableIdNeedsTheEntrysOwnText) {
    ASSERT_TRUE(first->AddEntry(NewEntry(kTableTemperature, "007")));
    // The look-up goes by number and finds the entry under "7", but removal also compares the
    // text. A refused removal must leave the count, the index and the ID counter as they were.
    EXPECT_FALSE(first->RemoveEntryWithTableId("7"));
    EXPECT_EQ(first->GetEntryCount(), 1);
    EXPECT_NE(first->getEntryWithTableId("7"), nullptr);
    // The return value is the highest number in use, here read from the text "007".
    EXPECT_EQ(collection.UpdateLastTableId(), 7) << "7 is still in use";
    EXPECT_TRUE(first->RemoveEntryWithTableId("007"));
    EXPECT_EQ(first->GetEntryCount(), 0);
    EXPECT_EQ(first->getEntryWithTableId("7"), nullptr);
}

TEST_F(WorkTable, EmptyProgramWritesNoEntries) {
    first->SetName("Leer");
    EXPECT_EQ(Masked(Written(*first, "PROGRAM")), "<PROGRAM ID = \"1\" PRIORITY = \"0\" ENTRYCOUNT = \"0\">\n"
                                                  "\t<UNICUEID>*</UNICUEID>\n"
                                                  "\t<NAME>Leer</NAME>\n"
                                                  "</PROGRAM>\n");
    // Without entries there is no lowest or highest ID, and both are given as 0.
    EXPECT_EQ(first->GetMinId(), 0);
    EXPECT_EQ(first->GetMaxId(), 0);
}

TEST_F(WorkTable, ChannelListFormWritesOnlyActiveEntriesWithoutAttributes) {
    CVARDOWorkTableEntry* active = NewEntry(kTableTemperature, "1", 0, 0);
    active->SetActive(1);
    ASSERT_TRUE(first->AddEntry(active));
    ASSERT_TRUE(first->AddEntry(NewEntry(kTableTemperature, "2", 1, 0)));
    // The mode is set on the collection and reaches the programs written through it: PROGRAM loses
    // its attributes and ENTRY becomes CHANNEL.
    collection.SetChannelListMode(true);
    const std::string written = Written(collection);
    EXPECT_NE(written.find("\t<PROGRAM>\n"), std::string::npos);
    EXPECT_NE(written.find("<CHANNEL ID = \"1\" TYPE = \"DEF_READ_TEMP\">"), std::string::npos);
    // This covers two things at once: the inactive entry 2 is left out, and the second program
    // does not write its own ID "2" either.
    EXPECT_EQ(written.find("ID = \"2\""), std::string::npos);
    EXPECT_EQ(written.find("<ENTRY"), std::string::npos);
    collection.SetChannelListMode(false);
    // The mode changes the output alone. Switched back, the program again counts both entries, the
    // inactive one included.
    EXPECT_NE(Written(collection).find("<PROGRAM ID = \"1\" PRIORITY = \"0\" ENTRYCOUNT = \"2\">"), std::string::npos);
}

TEST_F(WorkTable, PositionThatIsNoNumberIsLevelMinusOne) {
    first->SetId("x");
    CVARDOWorkTableEntry* entry = NewEntry(kTableTemperature, "3");
    ASSERT_TRUE(first->AddEntry(entry));
    // A text that is no number counts as 0, so the level is 0 - 1. The grid walk uses the same
    // level, which is why the entry is still found at index 0.
    EXPECT_EQ(entry->GetZPosition(), -1);
    EXPECT_EQ(first->getEntryAt(0), entry);
}

TEST_F(WorkTable, ShiftMovesTheIndexAndTheReferencesInsideTheProgram) {
    ASSERT_TRUE(first->AddEntry(NewEntry(kTableTemperature, "1", 0, 0)));
    // The calculator refers to entry 1, to value 2 of entry 1 and to entry 30. A value is
    // addressed as 10000 + 100 * table ID + value number, so 10102 means entry 1, value 2.
    ASSERT_TRUE(first->AddEntry(NewCalculator("11", {"1", "10102", "30"}, 1, 0)));
    ASSERT_TRUE(second->AddEntry(NewEntry(kTableTemperature, "30")));
    int offset = 10;
    // Entry 1 becomes 11, which is the calculator's old ID, while the calculator becomes 21. The
    // index must come through this overlap without one entry pushing out the other.
    ASSERT_TRUE(first->UpdateAllEntriesTableIdWithOffset(&offset));
    ASSERT_NE(first->getEntryWithTableId("11"), nullptr);
    CVARDOWorkTableEntry* calculator = first->getEntryWithTableId("21");
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(first->getEntryWithTableId("1"), nullptr);
    // 30 stands in the other program and keeps its ID.
    EXPECT_EQ(ReferenceTexts(*calculator), "11 11102 30");
}

TEST_F(WorkTable, NetworkVariablesAreNamedAfterTheEntrysValues) {
    // The address 3 set here is the number of values the meter is asked for; the element read
    // below names just the first of them.
    CVARDOWorkTableEntry* meter = NewEntry(10, "5");
    meter->SetName("Zaehler");
    meter->SetAddress("3");
    // The ENTRY read here has no attributes, and the meter still answers under table ID 5
    // afterwards.
    ASSERT_TRUE(Read(*meter, "<ENTRY><INSTRUCTION TYPE=\"DEF_READ_MBUS\">"
                             "<VALUECONFIG ID=\"m1\"><INDEX>1</INDEX><NAME>Energie</NAME><UNIT>kWh</UNIT></VALUECONFIG>"
                             "</INSTRUCTION></ENTRY>"));
    ASSERT_TRUE(first->AddEntry(meter));
    ASSERT_TRUE(first->AddEntry(NewEntry(59, "9", 1, 0)));
    ASSERT_TRUE(first->AddEntry(NewEntry(kTableTemperature, "4", 2, 0)));
    ASSERT_TRUE(first->AddEntry(NewEntry(57, "8", 3, 0)));

    struct Case {
        const char* variable;
        bool found;
        const char* name;
        const char* unit;
    };
    // The variable 10501 is entry 5, value 1. Value 3 has no VALUECONFIG, so its name is made from
    // the entry's name and the number, "Zaehler_3". Values 0 and 4 lie outside the meter's three.
    // Entry 9 answers even for value 0, with an empty name. Entry 4 has no names for its values
    // and gives "Value7", and 10601 fails because there is no entry 6.
    const Case cases[] = {
        {"10501", true, "Energie", "kWh"},
        // The address asks for three values: the third has no name yet.
        {"10503", true, "Zaehler_3", ""},
        {"10500", false, "", ""},
        {"10504", false, "", ""},
        {"10900", true, "", ""},
        // The controller's and the h-x calculator's values are named from the string table.
        {"10902", true, "Venitl auf", ""},
        {"10904", true, "Ventilstellung %", ""},
        {"10907", true, "Antifestsitz", ""},
        {"10801", true, "Innentemperatur", ""},
        {"10816", true, "Kritischer Taupunkt", ""},
        {"10407", true, "Value7", ""},
        {"10601", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // The strings are new for each case, so a name left from the case before cannot pass for a
        // result.
        CString parentId, parentName, name, unit;
        EXPECT_EQ(collection.GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId(c.variable, parentId,
                                                                                              parentName, name, unit),
                  c.found);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(unit, c.unit);
    }
}

// Writing field commands whose first five characters agree address the same device group.
TEST_F(WorkTable, WritingFieldCommandsSharingTheirFirstFiveCharactersAreFound) {
    struct Field {
        const char* tableId;
        const char* command;
        bool write;
        int active;
    };
    // Commands 1, 3, 4 and 5 all begin with "#0213", but 4 does not write and 5 is not active.
    // Command 2 begins with "#0299" and has no partner. That leaves 1 and 3.
    const Field fields[] = {
        {"1", "#0213%02X", true, 1}, {"2", "#0299", true, 1},   {"3", "#0213AB", true, 1},
        {"4", "#0213CD", false, 1},  {"5", "#0213EF", true, 0},
    };
    int cell = 0;
    for (const Field& field : fields) {
        CVARDOWorkTableEntry* entry = NewEntry(20, field.tableId, cell++);
        entry->SetActive(field.active);
        ASSERT_TRUE(Read(*entry, std::string("<ENTRY><INSTRUCTION TYPE=\"DEF_READ_FIELD\"><COMMAND>") + field.command +
                                     "</COMMAND><WRITE>" + (field.write ? "TRUE" : "FALSE") +
                                     "</WRITE></INSTRUCTION></ENTRY>"));
        // The cell number has already been raised here, so entries 1, 3 and 5 go to the first
        // program and 2 and 4 to the second.
        ASSERT_TRUE((cell % 2 == 0 ? second : first)->AddEntry(entry));
    }
    CStringArray found;
    EXPECT_TRUE(collection.IsExistFiledCommandsWithSameFirstFiveBits(&found));
    // The set makes the comparison independent of the order of the hits and of an ID listed twice.
    std::set<std::string> ids;
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
        ids.insert(found.GetAt(i).GetString());
    EXPECT_EQ(ids, (std::set<std::string>{"1", "3"}));
    EXPECT_TRUE(collection.GetAllFieldCommandsIdsWithSameFirstFiveBits("#0299", &found));
    // The array still held the hits of the call before. A size of 1 shows that it is emptied
    // first, and that a command without a partner finds its own entry.
    EXPECT_EQ(found.GetSize(), 1);
}

TEST_F(WorkTable, MbusEntryIsFoundByTheAttributesAsked) {
    CVARDOWorkTableEntry* meter = NewEntry(10, "5");
    meter->SetName("Waerme");
    ASSERT_TRUE(Read(*meter, "<ENTRY><INSTRUCTION TYPE=\"DEF_READ_MBUS\"><ADDRESS>12345678</ADDRESS>"
                             "<PRIMARY>FALSE</PRIMARY></INSTRUCTION></ENTRY>"));
    // The meter stands in the second program, so the collection has to search beyond the first.
    ASSERT_TRUE(second->AddEntry(meter));
    const BOOL yes = TRUE;
    const BOOL no = FALSE;
    // The arguments come in pairs, a switch that says whether to compare and the value to compare
    // with. Here name, address and PRIMARY = FALSE are all asked and all fit; the name matches
    // although its case differs.
    EXPECT_EQ(collection.getMBusEntryWithInstructions(yes, "WAERME", yes, "12345678", yes, no), meter);
    EXPECT_EQ(collection.getMBusEntryWithInstructions(no, "", yes, "87654321", no, no), nullptr);
    // PRIMARY alone is asked, as TRUE, and the meter was read with FALSE.
    EXPECT_EQ(collection.getMBusEntryWithInstructions(no, "", no, "", yes, yes), nullptr);
    EXPECT_EQ(collection.getMBusEntryWithInstructions(no, "Waerme", no, "", no, no), nullptr)
        << "no attribute asked finds nothing";
}

TEST_F(WorkTable, NameSearchFollowsItsCaseAndWholeNameSwitches) {
    int cell = 0;
    for (const char* name : {"Vorlauf Haus", "vorlauf", "Rücklauf", "Vorlauf"}) {
        CVARDOWorkTableEntry* entry = NewEntry(kTableTemperature, std::to_string(cell + 1).c_str(), cell);
        // The table IDs 1 to 4 follow the order of the names, so the expected keys below can be
        // read against this list.
        entry->SetName(apptest::G(name));
        ASSERT_TRUE(first->AddEntry(entry));
        ++cell;
    }
    struct Case {
        const char* name;
        BOOL matchCase;
        BOOL wholeName;
        const char* keys;
    };
    // Without the whole-name switch a text matches anywhere in the name, as "lauf H" does in
    // "Vorlauf Haus". Ignoring case has to work for umlauts too: "RÜCK" finds "Rücklauf".
    const Case cases[] = {
        {"Vorlauf", TRUE, FALSE, "1 4"}, {"Vorlauf", TRUE, TRUE, "4"}, {"VORLAUF", FALSE, FALSE, "1 2 4"},
        {"vorlauf", FALSE, TRUE, "2 4"}, {"RÜCK", FALSE, FALSE, "3"},  {"lauf H", TRUE, FALSE, "1"},
        {"Heizung", FALSE, FALSE, ""},
    };
    for (const Case& c : cases) {
        CVARDOEntryMap result;
        // The call is expected to succeed exactly when the case lists at least one key.
        EXPECT_EQ(first->GetAllEntriesWithName(apptest::G(c.name), c.matchCase, c.wholeName, &result), *c.keys != '\0')
            << c.name;
        EXPECT_EQ(JoinedKeys<CVARDOWorkTableEntry*>(result), c.keys) << c.name;
    }
    // Items already in the result count and are replaced under their key.
    CVARDOEntryMap result;
    result.SetAt("4", nullptr);
    result.SetAt("99", nullptr);
    // No entry is called "Heizung", but the call still returns true: the result tells whether the
    // map holds anything, not whether this search added to it.
    EXPECT_TRUE(first->GetAllEntriesWithName("Heizung", TRUE, TRUE, &result));
    EXPECT_TRUE(first->GetAllEntriesWithName("Vorlauf", TRUE, TRUE, &result));
    // The null stored under "4" has been replaced by the real entry, and "99" was left alone.
    EXPECT_EQ(result["4"], first->getEntryWithTableId("4"));
    EXPECT_EQ(JoinedKeys<CVARDOWorkTableEntry*>(result), "4 99");
}

TEST_F(WorkTable, EntryIsFoundByItsUniqueIdOnlyWithItsAddressAndType) {
    CVARDOWorkTableEntry* entry = NewEntry(kTableTemperature, "1");
    entry->SetAddress("T1");
    ASSERT_TRUE(first->AddEntry(entry));
    const CString id = entry->GetUniqueId();
    // Address and type are compared without regard to case. The checks that follow change one
    // condition at a time, and each change alone is enough to find nothing.
    EXPECT_EQ(first->GetEntryWithAddressAndType("t1", "def_read_temp", id), entry);
    EXPECT_EQ(collection.GetEntryWithAdressAndType("T1", "DEF_READ_TEMP", id), entry);
    EXPECT_EQ(first->GetEntryWithAddressAndType("T2", "DEF_READ_TEMP", id), nullptr);
    EXPECT_EQ(first->GetEntryWithAddressAndType("T1", "DEF_READ_AD", id), nullptr);
    EXPECT_EQ(first->GetEntryWithAddressAndType("T1", "DEF_READ_TEMP", "anders"), nullptr);
    EXPECT_EQ(second->GetEntryWithAddressAndType("T1", "DEF_READ_TEMP", id), nullptr);
}

TEST_F(WorkTable, SramMarksAreAddedToTheRunningTotal) {
    // A program without entries hands back the total it was given.
    EXPECT_EQ(first->CountSramEntries(3), 3);
    for (int cell = 0; cell < 3; ++cell) {
        CVARDOWorkTableEntry* entry = NewEntry(kTableTemperature, std::to_string(cell + 1).c_str(), cell);
        // The middle entry, table ID 2, is left unmarked, so two of the three count: 0 + 2 = 2 and
        // 5 + 2 = 7.
        entry->SetSram(cell == 1 ? 0 : 1);
        ASSERT_TRUE(first->AddEntry(entry));
    }
    EXPECT_EQ(first->CountSramEntries(0), 2);
    EXPECT_EQ(first->CountSramEntries(5), 7);
    EXPECT_EQ(collection.GetNextOverSramID(), 2);
}

TEST_F(WorkTable, RemovalByUniqueIdEmptiesBothIndexesAndLowersTheCounter) {
    CVARDOWorkTableEntry* low = NewEntry(kTableTemperature, "1", 0, 0);
    CVARDOWorkTableEntry* high = NewEntry(kTableTemperature, "2", 1, 0);
    ASSERT_TRUE(first->AddEntry(low));
    ASSERT_TRUE(second->AddEntry(high));
    // The ID is fetched beforehand, because the entry must not be used once it has been removed.
    const CString highId = high->GetUniqueId();
    EXPECT_FALSE(first->RemoveEntryWithId(highId)) << "the entry is the other program's";
    EXPECT_FALSE(collection.RemoveEntryWithId("keine"));
    // The refused removals changed nothing: 2 is still the highest ID, so the next one is 3.
    EXPECT_EQ(collection.GetNextTableId(), "3");

    ASSERT_TRUE(collection.RemoveEntryWithId(highId));
    EXPECT_EQ(second->GetEntryCount(), 0);
    // The entry has to be gone under its unique ID as well as under its table ID; a pointer left
    // in either index would outlive it.
    EXPECT_EQ(second->getEntryWithId(highId), nullptr);
    EXPECT_EQ(collection.getEntryWithTableId("2"), nullptr);
    EXPECT_EQ(collection.GetNextTableId(), "2") << "the counter fell back to the highest ID in use";

    ASSERT_TRUE(first->RemoveEntryWithId(low->GetUniqueId()));
    EXPECT_EQ(first->GetEntryCount(), 0);
    EXPECT_EQ(first->getEntryWithTableId("1"), nullptr);
    EXPECT_TRUE(collection.IsEmptyCollection());

    // Without an owner two texts of one number share the index's key; removing the entry the
    // key no longer names leaves the key to the other.
    CVARDOWorkTable alone("1", nullptr);
    CVARDOWorkTableEntry* padded = NewEntry(kTableTemperature, "007", 0, 0);
    CVARDOWorkTableEntry* plain = NewEntry(kTableTemperature, "7", 1, 0);
    ASSERT_TRUE(alone.AddEntry(padded));
    ASSERT_TRUE(alone.AddEntry(plain));
    ASSERT_TRUE(alone.RemoveEntryWithId(padded->GetUniqueId()));
    // Clearing key 7 without checking whose it is would lose the entry that stays.
    EXPECT_EQ(alone.getEntryWithTableId("7"), plain);
    EXPECT_EQ(alone.GetEntryCount(), 1);
}

TEST_F(WorkTable, TableIdIsSwitchedOnlyForTheEntryThatHoldsIt) {
    CVARDOWorkTableEntry* holder = NewEntry(kTableTemperature, "1", 0, 0);
    CVARDOWorkTableEntry* other = NewEntry(kTableTemperature, "2", 1, 0);
    ASSERT_TRUE(first->AddEntry(holder));
    ASSERT_TRUE(first->AddEntry(other));
    {
        apptest::LogCapture log;
        // The entry passed holds 2, not 1. Switching on the text alone would renumber the wrong
        // entry or tear the index from it.
        EXPECT_FALSE(first->SwitchTableId(other, "1", "9"));
        EXPECT_NE(log.Lines().find("CVARDOWorkTable::SwitchTableId - entry don't fits"), std::string::npos);
    }
    // After the refusal both entries stand under their old IDs and nothing stands under the new
    // one.
    EXPECT_EQ(other->GetId(), "2");
    EXPECT_EQ(first->getEntryWithTableId("1"), holder);
    EXPECT_EQ(first->getEntryWithTableId("2"), other);
    EXPECT_EQ(first->getEntryWithTableId("9"), nullptr);
    EXPECT_FALSE(first->SwitchTableId(nullptr, "1", "9"));
    EXPECT_FALSE(first->SwitchTableId(holder, "5", "9")) << "no entry holds 5";

    // Here the entry and the old ID belong together, so the entry's own text and the index change
    // in one step: 9 finds it and 1 finds nothing.
    ASSERT_TRUE(first->SwitchTableId(holder, "1", "9"));
    EXPECT_EQ(holder->GetId(), "9");
    EXPECT_EQ(first->getEntryWithTableId("9"), holder);
    EXPECT_EQ(first->getEntryWithTableId("1"), nullptr);

    // The collection asks its programs until the one that holds the entry switches it.
    CVARDOWorkTableEntry* later = NewEntry(kTableTemperature, "3", 0, 0);
    ASSERT_TRUE(second->AddEntry(later));
    collection.SwitchTableId(later, "3", "12");
    EXPECT_EQ(later->GetId(), "12");
    EXPECT_EQ(collection.getEntryWithTableId("12"), later);
    EXPECT_EQ(collection.getEntryWithTableId("3"), nullptr);
}

// The grid-order look-ups read the cells as the entries hold them now: an entry moved by its own
// setters, renamed, removed or added is found at its new place and no longer at its old one.
TEST_F(WorkTable, GridLookUpsFollowEntriesMovedRenamedRemovedAndAdded) {
    // The one-walk list of the sheet gives what getEntryAt gives index by index.
    const auto sameWalk = [&] {
        // Index by index, entries without a place in the walk give null and are skipped. The
        // lambda reads the program anew at each call, so it can be used again after further moves.
        std::vector<CVARDOWorkTableEntry*> byIndex;
        for (int index = 0; index < first->GetEntryCount(); ++index)
            if (CVARDOWorkTableEntry* entry = first->getEntryAt(index))
                byIndex.push_back(entry);
        return first->EntriesOnSheet() == byIndex;
    };
    CVARDOWorkTableEntry* a = NewEntry(kTableTemperature, "1", 0, 0);
    CVARDOWorkTableEntry* b = NewEntry(kTableTemperature, "2", 1, 0);
    CVARDOWorkTableEntry* c = NewEntry(kTableTemperature, "3", 2, 0);
    for (CVARDOWorkTableEntry* entry : {a, b, c})
        ASSERT_TRUE(first->AddEntry(entry));
    EXPECT_EQ(first->getEntryAt(0), a);
    EXPECT_EQ(first->GetMaxId(), 3);

    // The program is not told about these moves. A look-up that relied on remembered cells would
    // still find the entry at (0, 0).
    a->SetXPosition(5);
    a->SetYPosition(2);
    EXPECT_EQ(first->getEntryWithXYZPosition(5, 2, 0), a);
    EXPECT_EQ(first->getEntryWithXYZPosition(0, 0, 0), nullptr);
    // The order runs along the rows from the top: (1, 0), (2, 0), then (5, 2). The moved entry
    // therefore goes from the first place to the last.
    EXPECT_EQ(first->getEntryAt(0), b);
    EXPECT_EQ(first->getEntryAt(2), a);
    EXPECT_EQ(first->EntriesOnSheet(), (std::vector<CVARDOWorkTableEntry*>{b, c, a}));
    // Starting from -1 shows that the call really sets both values, since the expected cell is (0,
    // 0).
    int x = -1;
    int y = -1;
    ASSERT_TRUE(first->GetEntryFreePostion(x, y, 0));
    EXPECT_EQ(x, 0) << "the cell it left is free";
    EXPECT_EQ(y, 0);

    ASSERT_TRUE(first->SwitchTableId(c, "3", "40"));
    // The highest ID follows the switch from 3 to 40, though no entry was added or removed.
    EXPECT_EQ(first->GetMaxId(), 40);
    EXPECT_EQ(first->getEntryWithTableId("3"), nullptr);

    ASSERT_TRUE(first->RemoveEntryWithTableId("2"));
    EXPECT_EQ(first->getEntryWithXYZPosition(1, 0, 0), nullptr);
    // With (0, 0) and (1, 0) both empty, the entry on (2, 0) is now the first. The IDs left are 1
    // and 40.
    EXPECT_EQ(first->getEntryAt(0), c);
    EXPECT_EQ(first->GetMinId(), 1);

    CVARDOWorkTableEntry* added = NewEntry(kTableTemperature, "7", 2, 0);
    ASSERT_TRUE(first->AddEntry(added));
    EXPECT_EQ(added->GetXPosition(), 0) << "its cell was taken: the first free one";
    EXPECT_EQ(first->getEntryAt(0), added);
    // Three entries are on the sheet, so index 3 is past the end and gives null.
    EXPECT_EQ(first->getEntryAt(3), nullptr);
    EXPECT_EQ(first->getEntryWithXYZPosition(2, 0, 0), c);
    EXPECT_TRUE(sameWalk());

    // Moved off this level, an entry leaves its grid walk.
    a->SetZPosition(1);
    EXPECT_EQ(first->getEntryAt(2), nullptr);
    // The entry still belongs to this program and is found when its level is named; the walk
    // covers level 0 alone.
    EXPECT_EQ(first->getEntryWithXYZPosition(5, 2, 1), a);
    EXPECT_EQ(first->EntriesOnSheet(), (std::vector<CVARDOWorkTableEntry*>{added, c}));

    // Two entries on one cell: the first in unique-ID order holds it, the other is not walked.
    a->SetZPosition(0);
    a->SetXPosition(2);
    a->SetYPosition(0);
    EXPECT_TRUE(sameWalk());
    // The cell (2, 0) now has two claimants. Which one holds it depends on their generated unique
    // IDs, so the test checks the number of entries and not which ones they are.
    EXPECT_EQ(first->EntriesOnSheet().size(), 2u);
}

TEST_F(WorkTable, ProgramAloneInItsFileReadableByItsOwner) {
    apptest::TempFolder folder("worktable");
    first->SetName("Heizung");
    ASSERT_TRUE(first->AddEntry(NewEntry(kTableTemperature, "3")));
    const std::string path = folder.Path("sub/heizung.qvt");
    ASSERT_TRUE(first->SaveToFile(path.c_str()));
    const std::string text = FileText(path);
    // The blank after PROGRAM in the search text keeps it from matching PROGRAMS. What stands
    // before it is the XML header and the wrapper with a count of one program.
    EXPECT_EQ(text.substr(0, text.find("\t<PROGRAM ")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROGRAMS COUNT = \"1\">\n");
    // The mask keeps the permission bits alone. Requiring equality means that group and others may
    // have no rights at all.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The PROGRAMS wrapper belongs to saving a file. Written as text afterwards, the program
    // stands without it again.
    EXPECT_EQ(Written(*first, "PROGRAM").find("PROGRAMS"), std::string::npos);

    // A second collection reads the file, so what it finds can come from the file alone and not
    // from the programs still in memory.
    CVARDOWorkTableCollection read;
    ASSERT_TRUE(read.OpenFromFile(path.c_str(), TRUE));
    ASSERT_NE(read.GetProgramWithPosition("1"), nullptr);
    EXPECT_EQ(read.GetProgramWithPosition("1")->GetName(), "Heizung");
    EXPECT_NE(read.getEntryWithTableId("3"), nullptr);
}

} // namespace
} // namespace programstest
