// Command templates: the template file, grid order, adding on a free cell, the shift test and
// shift, normalisation, table-ID renumbering with the references following, reading through
// the collection with every read entry placed on a cell, and an insertion in the program
// view's calling order.
#include "AppTestSupport.h"
#include "ModelTestSupport.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/programs/CVARDOReference.h"
#include "app/programs/CVARDOTemplateCollection.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Creates the global data before the first test and releases it after the last. Reading looks up
// its type ID in that instance, so it can be called only while tests run, not from a static
// initialiser.
class GlobalData : public ::testing::Environment {
public:
    void SetUp() override { NYXVardoGlobalData::CreateInstance(); }
    void TearDown() override { NYXVardoGlobalData::ReleaseInstance(); }
};
// The variable exists for its initialiser, which registers the environment before main starts the
// tests. GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const kGlobalData = ::testing::AddGlobalTestEnvironment(new GlobalData);

using Cell = std::pair<long, long>;

// A temperature reading with table ID `id` at (x, y).
CVARDOWorkTableEntry* Reading(const char* id, long x, long y) {
    // The entry is handed out as a raw pointer: either a template or sheet accepts it through
    // AddEntry, or the caller has to delete it.
    auto* entry = new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
    entry->SetId(id);
    entry->SetXPosition(x);
    entry->SetYPosition(y);
    return entry;
}

// A message on condition at (x, y) that reads the entry of table ID `watched`.
std::string MessageElement(const char* id, int x, int y, const char* watched) {
    // The entry's own table ID is an attribute, while the watched one is the text of an ID
    // element. Watched relies on that difference when it searches for the first ID element.
    return std::string("<ENTRY ID=\"") + id + "\" TYPE=\"DEF_MESSAGEONCOND\"><NAME>Alarm " + id + "</NAME><XPOSITION>" +
           std::to_string(x) + "</XPOSITION><YPOSITION>" + std::to_string(y) +
           "</YPOSITION><INSTRUCTION TYPE=\"DEF_MESSAGEONCOND\"><ID>" + watched +
           "</ID><TRESHOLD>1</TRESHOLD></INSTRUCTION></ENTRY>";
}

// Reads ENTRY elements into the template, as its own file holds them.
void ReadEntries(CVARDOTemplate& entries, const std::string& elements) {
    // A failed ASSERT returns from this helper only, so a test that depends on the entries has to
    // check the count or the pointers itself.
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&entries, "1.0")
                    .ReadDataString("<TEMPLATES><TEMPLATE>" + elements + "</TEMPLATE></TEMPLATES>", true));
}

std::string Written(const zuk::CXmlHandler& handler) {
    std::ostringstream stream;
    EXPECT_TRUE(handler.streamElement(stream, "TEMPLATE", 0));
    return stream.str();
}

// The reference text an entry's message reads.
std::string Watched(const CVARDOWorkTableEntry& entry) {
    // Goes through the written XML, so it shows the reference as a file would hold it. The 4 is
    // the length of the opening ID tag; for a message that watches "9" the result is "9", and an
    // entry without an ID element gives an empty string.
    std::ostringstream stream;
    EXPECT_TRUE(entry.streamElement(stream, "ENTRY", 0));
    const std::string text = stream.str();
    const std::size_t start = text.find("<ID>");
    return start == std::string::npos ? "" : text.substr(start + 4, text.find("</ID>", start) - start - 4);
}

Cell CellOf(const CVARDOWorkTableEntry& entry) {
    return {entry.GetXPosition(), entry.GetYPosition()};
}

// The handler is asked for a TEMPLATE element but writes the enclosing TEMPLATES frame as well.
// The ID is read from the object because the test sets none, and the ampersand in the name has to
// come out escaped.
TEST(Template, AnEmptyTemplateWritesItsFrameWithTheTemplateLineUnindented) {
    CVARDOTemplate empty;
    empty.SetName("Leer & gut");
    EXPECT_EQ(Written(empty), "<TEMPLATES>\n<TEMPLATE ID = \"" + std::string(empty.GetId().GetString()) +
                                  "\" NAME = \"Leer &amp; gut\" ENTRYCOUNT = \"0\">\n</TEMPLATE>\n</TEMPLATES>\n");
}

// The count covers all four entries, but GetEntryAt walks the cells row by row and meets only two:
// "2" at (6,0) and one of the pair at (3,1). Position 2 is therefore null although the count is 4,
// so callers that loop up to the count must expect null.
TEST(Template, GridOrderMeetsOneEntryACellAndNoneOffTheGrid) {
    CVARDOTemplate entries;
    ASSERT_TRUE(entries.AddEntry(Reading("4", 3, 1)));
    ASSERT_TRUE(entries.AddEntry(Reading("2", 6, 0)));
    ASSERT_TRUE(entries.AddEntry(Reading("90", 9, 0)));
    CVARDOWorkTableEntry* shared = Reading("70", 0, 0);
    ASSERT_TRUE(entries.AddEntry(shared));
    // Moved there after the add, so that two entries hold one cell.
    shared->SetXPosition(3);
    shared->SetYPosition(1);
    EXPECT_EQ(entries.GetEntryCount(), 4);
    ASSERT_NE(entries.GetEntryAt(0), nullptr);
    EXPECT_EQ(entries.GetEntryAt(0)->GetId(), "2");
    ASSERT_NE(entries.GetEntryAt(1), nullptr);
    const CString onShared = entries.GetEntryAt(1)->GetId();
    // Which of two entries on one cell is met is left open; the checks below follow whichever it
    // was.
    EXPECT_TRUE(onShared == "4" || onShared == "70");
    EXPECT_EQ(entries.GetEntryAt(2), nullptr);
    // The entry off the grid and the hidden one are counted and not written, and neither
    // raises the highest ID.
    const std::string text = Written(entries);
    EXPECT_NE(text.find("ENTRYCOUNT = \"4\""), std::string::npos);
    EXPECT_EQ(text.find("\"90\""), std::string::npos);
    EXPECT_EQ(text.find(onShared == "70" ? "ID = \"4\"" : "ID = \"70\""), std::string::npos);
    EXPECT_NE(text.find(std::string("ID = \"") + onShared.GetString() + "\""), std::string::npos);
    // The 90 does not count here since column 9 lies outside the eight columns. An ID derived from
    // this maximum can thus meet that of an entry off the grid.
    EXPECT_EQ(entries.GetMaxId(), onShared == "70" ? 70 : 4);
    int minX = 0;
    int minY = 0;
    // The two minima come from different entries: X 3 from the shared cell (3,1), Y 0 from "2" at
    // (6,0). Nothing stands at (3,0) itself.
    ASSERT_TRUE(entries.GetMinXYPositions(minX, minY));
    EXPECT_EQ(minX, 3);
    EXPECT_EQ(minY, 0);
}

TEST(Template, AddGivesATakenUniqueIdANewOneAndATakenCellTheFirstFreeOne) {
    CVARDOTemplate entries;
    CVARDOWorkTableEntry* first = Reading("1", 0, 0);
    ASSERT_TRUE(entries.AddEntry(first));
    CVARDOWorkTableEntry* same = Reading("2", 4, 4);
    // A clash of unique IDs is settled by changing the newcomer; the entry already in the template
    // keeps its ID and is still found by it.
    same->SetUniqueId(first->GetUniqueId());
    ASSERT_TRUE(entries.AddEntry(same));
    EXPECT_NE(same->GetUniqueId(), first->GetUniqueId());
    EXPECT_EQ(entries.GetEntryWithId(first->GetUniqueId()), first);
    EXPECT_EQ(entries.GetEntryWithTableId("2"), same);

    CVARDOWorkTableEntry* onTaken = Reading("3", 4, 4);
    ASSERT_TRUE(entries.AddEntry(onTaken));
    // The search for a free cell starts at the origin, not at the cell asked for: (0,0) is held by
    // the first entry, so (1,0) is next.
    EXPECT_EQ(CellOf(*onTaken), Cell(1, 0));

    // Full: every cell holds one.
    CVARDOTemplate full;
    // The grid has 8 columns and 13 rows, 104 cells; the last one, 103, is (7,12).
    for (int cell = 0; cell < 104; ++cell)
        ASSERT_TRUE(full.AddEntry(Reading(std::to_string(cell + 1).c_str(), cell % 8, cell / 8)));
    // A refused entry stays with the caller, so the test has to own it.
    std::unique_ptr<CVARDOWorkTableEntry> extra(Reading("200", 0, 0));
    apptest::LogCapture log;
    EXPECT_FALSE(full.AddEntry(extra.get()));
    EXPECT_FALSE(full.AddEntry(nullptr));
    EXPECT_EQ(full.GetEntryWithId(""), nullptr);
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOTemplate::AddEntry - Failed to get for entry free XY position"), std::string::npos);
    EXPECT_NE(lines.find("CVARDOTemplate::AddEntry - Invalid entry"), std::string::npos);
    EXPECT_NE(lines.find("CVARDOTemplate::GetEntryWithId - Empty entry ID"), std::string::npos);
    EXPECT_EQ(full.GetEntryCount(), 104);
}

// Adding checks the right and bottom edges only, subtracting the left and top edges only. An entry
// already beyond the opposite edge may therefore move and still be off the grid: -5 + 1 gives -4,
// and 9 - 1 gives 8, one column too far.
TEST(Template, ShiftsTestOnlyTheBoundInTheirDirection) {
    struct Case {
        const char* what;
        Cell at;
        int dx;
        int dy;
        bool subtract;
        bool possible;
    };
    // The first case shows that a shift of zero passes wherever the entry stands. "To the corner"
    // is the largest shift that fits, ending exactly on (7,12).
    const Case cases[] = {
        {"no shift, off the grid", {-1, 20}, 0, 0, false, true},
        {"right edge, one more column", {7, 0}, 1, 0, false, false},
        {"bottom edge, one more row", {0, 12}, 0, 1, false, false},
        {"to the corner", {0, 0}, 7, 12, false, true},
        {"top row, one row up", {3, 0}, 0, 1, true, false},
        {"left column, one column left", {0, 5}, 1, 0, true, false},
        {"off the grid to the left, shifted right", {-5, 0}, 1, 0, false, true},
        {"beyond the right edge, shifted left", {9, 0}, 1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVARDOTemplate entries;
        CVARDOWorkTableEntry* entry = Reading("1", 0, 0);
        ASSERT_TRUE(entries.AddEntry(entry));
        // The position is set after the add, so that the entry holds exactly the case's cell
        // whatever the add does about placement.
        entry->SetXPosition(c.at.first);
        entry->SetYPosition(c.at.second);
        EXPECT_EQ(entries.IsPossibleUpdateAllEntriesWithXYPostions(c.dx, c.dy, c.subtract), c.possible);
        // The shift has to agree with the test before it and, when refused, leave the entry where
        // it was; the expected cell below is then the starting one.
        EXPECT_EQ(entries.UpdateAllEntriesWithXYPostions(c.dx, c.dy, c.subtract), c.possible);
        const int sign = c.subtract ? -1 : 1;
        const Cell expected = c.possible ? Cell(c.at.first + sign * c.dx, c.at.second + sign * c.dy) : c.at;
        EXPECT_EQ(CellOf(*entry), expected);
    }
}

// The corner is built from the smallest X and the smallest Y, here 3 from the one entry and 2 from
// the other. Subtracting (3,2) takes (5,2) to (2,0) and (3,4) to (0,2), so that no entry needs to
// end up on the origin itself.
TEST(Template, NormalisingMovesTheTopLeftCornerToTheOrigin) {
    CVARDOTemplate entries;
    CVARDOWorkTableEntry* right = Reading("1", 5, 2);
    CVARDOWorkTableEntry* low = Reading("2", 3, 4);
    ASSERT_TRUE(entries.AddEntry(right));
    ASSERT_TRUE(entries.AddEntry(low));
    ASSERT_TRUE(entries.UpdateAllEntriesWithMinXYPostions());
    EXPECT_EQ(CellOf(*right), Cell(2, 0));
    EXPECT_EQ(CellOf(*low), Cell(0, 2));

    CVARDOTemplate empty;
    // With no entries there is nothing to move, which counts as success.
    EXPECT_TRUE(empty.UpdateAllEntriesWithMinXYPostions());

    // With nothing on the grid the shift is (8, 13), which an entry at (-1, -1) cannot take.
    CVARDOTemplate offGrid;
    CVARDOWorkTableEntry* lost = Reading("1", 0, 0);
    ASSERT_TRUE(offGrid.AddEntry(lost));
    lost->SetXPosition(-1);
    lost->SetYPosition(-1);
    apptest::LogCapture log;
    EXPECT_FALSE(offGrid.UpdateAllEntriesWithMinXYPostions());
    EXPECT_NE(log.Lines().find("UpdateAllEntriesWithMinXYPostions - Failed to update all entries with min position"),
              std::string::npos);
}

// Besides the plain renumbering, covers the shift by an offset, references that point outside the
// template and table IDs that are not plain numbers.
TEST(Template, RenumberingMovesTheReferencesAmongTheEntriesAlong) {
    // Grid order: "5" at (0,0), "3" at (1,0), "9" at (0,1); "5" watches "9", "9" watches "3",
    // "3" watches 65001, a global variable.
    CVARDOTemplate entries;
    ReadEntries(entries,
                MessageElement("9", 0, 1, "3") + MessageElement("5", 0, 0, "9") + MessageElement("3", 1, 0, "65001"));
    // ReadEntries cannot stop this test when the reading fails, so the count is checked here.
    ASSERT_EQ(entries.GetEntryCount(), 3);
    ASSERT_TRUE(entries.UpdateAllEntryId());
    // Fetched by cell once the IDs are new. Neither renumbering moves an entry, so the three
    // pointers stand for the same entries in the checks after the offset too.
    const CVARDOWorkTableEntry* first = entries.GetEntryAt(0);
    const CVARDOWorkTableEntry* second = entries.GetEntryAt(1);
    const CVARDOWorkTableEntry* third = entries.GetEntryAt(2);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->GetId(), "1");
    EXPECT_EQ(second->GetId(), "2");
    EXPECT_EQ(third->GetId(), "3");
    // New and old IDs overlap: 9 becomes 3 while the old 3 becomes 2. Each reference has to be
    // moved once, by the ID it had before; a reference to 9 that was moved twice would end on 2
    // instead of 3.
    EXPECT_EQ(Watched(*first), "3");
    EXPECT_EQ(Watched(*third), "2");
    EXPECT_EQ(Watched(*second), "65001");
    EXPECT_EQ(entries.GetMaxId(), 3);

    // The offset goes onto the table IDs and onto the references among the entries alike: 1
    // becomes 21, and its reference 3 becomes 23. The global variable 65001 has no entry here and
    // stays.
    ASSERT_TRUE(entries.UpdateAllEntriesTableIdWithOffset(20));
    EXPECT_EQ(first->GetId(), "21");
    EXPECT_EQ(Watched(*first), "23");
    EXPECT_EQ(Watched(*third), "22");
    EXPECT_EQ(Watched(*second), "65001");
    EXPECT_EQ(entries.GetMaxId(), 23);

    // An outside reference keeps its placeholder where it meets a renumbered entry's table ID.
    CVARDOTemplate outside;
    ReadEntries(outside, MessageElement("2", 0, 0, "1"));
    CVARDOWorkTableEntry* watcher = outside.GetEntryAt(0);
    ASSERT_NE(watcher, nullptr);
    auto* placeholder = new CVARDOReference;
    // The watcher reads "1", which no entry of this template has at first. Renumbering turns the
    // watcher's own 2 into 1, and from then on the text of the reference equals its table ID.
    placeholder->SetTableId("1");
    placeholder->SetExternal(true);
    ASSERT_TRUE(watcher->AddReference(placeholder));
    ASSERT_TRUE(outside.UpdateAllEntryId());
    EXPECT_EQ(watcher->GetId(), "1");
    ASSERT_TRUE(outside.UpdateAllEntriesTableIdWithOffset(20));
    EXPECT_EQ(watcher->GetId(), "21");
    // Only the external mark tells the reference from one to the watcher itself; without it the
    // offset would have made it 21.
    EXPECT_EQ(Watched(*watcher), "1");

    // Table IDs are read as numbers here: "007" counts as 7 and becomes 27, losing its zeros,
    // while an empty ID and "abc" count as 0 and both become 20. The offset does not keep IDs
    // unique in that case.
    CVARDOTemplate odd;
    CVARDOWorkTableEntry* padded = Reading("007", 0, 0);
    CVARDOWorkTableEntry* none = Reading("", 1, 0);
    CVARDOWorkTableEntry* word = Reading("abc", 2, 0);
    ASSERT_TRUE(odd.AddEntry(padded) && odd.AddEntry(none) && odd.AddEntry(word));
    EXPECT_EQ(odd.GetMaxId(), 7);
    ASSERT_TRUE(odd.UpdateAllEntriesTableIdWithOffset(20));
    EXPECT_EQ(padded->GetId(), "27");
    EXPECT_EQ(none->GetId(), "20");
    EXPECT_EQ(word->GetId(), "20");
    // An empty table ID stops the renumbering from 1.
    none->SetId("");
    EXPECT_FALSE(odd.UpdateAllEntryId());
    // Zero is the maximum of a template without entries, so an offset taken from it leaves IDs as
    // they are.
    EXPECT_EQ(CVARDOTemplate().GetMaxId(), 0);
}

// A template file of the given TEMPLATE elements.
std::string TemplateFile(const std::string& templates) {
    // The TEMPLATE inside OTHER is a decoy: it is not a direct child of TEMPLATES, and the counts
    // the tests expect leave it out.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEMPLATES><APPINFO><VERSION>1</VERSION></APPINFO>" +
           templates + "<OTHER><TEMPLATE/></OTHER></TEMPLATES>\n";
}

std::set<Cell> Cells(const CVARDOTemplate& entries) {
    // A set, so a template whose entries all have cells of their own gives as many cells as
    // entries. Null positions are skipped, since GetEntryAt can run out of entries before the
    // count is reached.
    std::set<Cell> cells;
    for (int k = 0; k < entries.GetEntryCount(); ++k) {
        const CVARDOWorkTableEntry* entry = entries.GetEntryAt(k);
        if (entry != nullptr)
            cells.insert(CellOf(*entry));
    }
    return cells;
}

// One file with four templates, each with its own problem: entries without a position, no entries
// at all, two entries on one cell, and one entry more than the grid holds.
TEST(TemplateCollection, EveryEntryReadLandsOnACellOfItsOwn) {
    apptest::TempFolder folder("templates");
    const std::string path = folder.Path("read.qwt");
    std::string full;
    // Fills all 104 cells, so that entry 105, placed off the grid at (9,9), finds no free cell and
    // is dropped.
    for (int cell = 0; cell < 104; ++cell)
        full += MessageElement(std::to_string(cell + 1).c_str(), cell % 8, cell / 8, "1");
    modeltest::WriteFileBytes(
        path, TemplateFile("<TEMPLATE ID=\"a\" NAME=\"ohne Lage\" ENTRYCOUNT=\"7\">"
                           "<ENTRY ID=\"1\" TYPE=\"DEF_READ_TEMP\"/><ENTRY TYPE=\"DEF_UNKNOWN_KIND\"/>"
                           "<ENTRY ID=\"3\" TYPE=\"DEF_READ_TEMP\"/></TEMPLATE>"
                           "<TEMPLATE NAME=\"leer\"/>"
                           "<TEMPLATE NAME=\"doppelt\">" +
                           MessageElement("1", 2, 2, "2") + MessageElement("2", 2, 2, "1") + "</TEMPLATE>" +
                           "<TEMPLATE NAME=\"voll\">" + full + MessageElement("105", 9, 9, "1") + "</TEMPLATE>"));
    CVARDOTemplateCollection templates;
    apptest::LogCapture log;
    ASSERT_TRUE(templates.OpenFromFile(path.c_str()));
    const std::string lines = log.Lines();
    ASSERT_EQ(templates.GetCount(), 4);
    // The templates are told apart by name, so the test does not depend on the order in which the
    // collection holds them.
    for (int position = 0; position < templates.GetCount(); ++position) {
        const CVARDOTemplate& read = *templates.GetTemplateAt(position);
        const std::string name = read.GetName().GetString();
        SCOPED_TRACE(name);
        if (name == "ohne Lage") {
            // Entries without a position take the free cells from the origin on. The declared
            // ENTRYCOUNT of 7 plays no part: the three ENTRY elements give three cells.
            EXPECT_EQ(Cells(read), (std::set<Cell>{{0, 0}, {1, 0}, {2, 0}}));
            ASSERT_NE(read.GetEntryWithTableId(""), nullptr);
            // An entry of an unknown type is kept, with type 0 and an empty table ID, and takes up
            // a cell like the others.
            EXPECT_EQ(read.GetEntryWithTableId("")->getWorkTableType(), 0);
        } else if (name == "leer") {
            EXPECT_EQ(read.GetEntryCount(), 0);
        } else if (name == "doppelt") {
            // One of the two keeps (2,2); the other goes to the first free cell, the origin.
            EXPECT_EQ(Cells(read), (std::set<Cell>{{0, 0}, {2, 2}}));
        } else {
            EXPECT_EQ(name, "voll");
            EXPECT_EQ(read.GetEntryCount(), 104);
            EXPECT_EQ(read.GetEntryWithTableId("105"), nullptr);
        }
    }
    EXPECT_NE(lines.find("CVARDOTemplate::PlaceEntriesOnFreeCells - Entry moved to a free cell: "), std::string::npos);
    EXPECT_NE(lines.find("CVARDOTemplate::PlaceEntriesOnFreeCells - No free cell, entry dropped: 105"),
              std::string::npos);
}

// A failed read must not leave the object empty or half filled. Each case first loads the good
// file into a collection and into a single template, then lets both fail on the bad path and looks
// for the old content.
TEST(TemplateCollection, AFileThatDoesNotReadChangesNothing) {
    apptest::TempFolder folder("templates");
    const std::string good = folder.Path("good.qwt");
    modeltest::WriteFileBytes(good, TemplateFile("<TEMPLATE>" + MessageElement("4", 1, 1, "4") + "</TEMPLATE>"));
    const std::string broken = folder.Path("broken.qwt");
    // Breaks off with its elements still open, so the error comes after an entry has already
    // begun. Its ID 1 differs from the 4 in the good file, which would show up below if it had
    // been taken over.
    modeltest::WriteFileBytes(broken, "<TEMPLATES><TEMPLATE><ENTRY ID=\"1\">");
    struct Case {
        const char* what;
        std::string path;
        const char* log;
    };
    const Case cases[] = {
        {"no path", "", "OpenFromFile - Invalid file name"},
        {"no file", folder.Path("missing.qwt"), "OpenFromFile - file not found "},
        {"not well-formed", broken, "OpenFromFile - error reading "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVARDOTemplateCollection templates;
        ASSERT_TRUE(templates.OpenFromFile(good.c_str()));
        CVARDOTemplate single;
        ASSERT_TRUE(single.OpenFromFile(good.c_str()));
        apptest::LogCapture log;
        EXPECT_FALSE(templates.OpenFromFile(c.path.c_str()));
        EXPECT_FALSE(single.OpenFromFile(c.path.c_str()));
        EXPECT_NE(log.Lines().find(std::string("CVARDOTemplateCollection::") + c.log), std::string::npos);
        ASSERT_EQ(templates.GetCount(), 1);
        EXPECT_EQ(templates.GetTemplateAt(0)->GetEntryCount(), 1);
        ASSERT_EQ(single.GetEntryCount(), 1);
        EXPECT_EQ(single.GetEntryAt(0)->GetId(), "4");
    }
}

// The collection is written to a string and read back from it, which checks that reader and writer
// agree without the file functions between them.
TEST(TemplateCollection, AWrittenCollectionReadsBackAsItsTemplates) {
    apptest::TempFolder folder("templates");
    const std::string path = folder.Path("two.qwt");
    modeltest::WriteFileBytes(path,
                              TemplateFile("<TEMPLATE NAME=\"eins\">" + MessageElement("1", 0, 0, "2") +
                                           MessageElement("2", 1, 0, "1") + "</TEMPLATE><TEMPLATE NAME=\"zwei\">" +
                                           MessageElement("7", 3, 3, "65001") + "</TEMPLATE>"));
    CVARDOTemplateCollection templates;
    ASSERT_TRUE(templates.OpenFromFile(path.c_str()));
    std::ostringstream stream;
    ASSERT_TRUE(templates.streamElement(stream, "TEMPLATES", 0));
    CVARDOTemplateCollection back;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&back, "1.0").ReadDataString(stream.str(), true));
    ASSERT_EQ(back.GetCount(), 2);
    for (int position = 0; position < 2; ++position) {
        const CVARDOTemplate& read = *back.GetTemplateAt(position);
        // The name decides the expected count, so the templates may come back in either order.
        EXPECT_EQ(read.GetEntryCount(), read.GetName() == "eins" ? 2 : 1) << read.GetName().GetString();
    }
}

// The program view's calling order: a template saved from three entries of a sheet, read
// back through a collection and inserted into a half-filled program at the first offset where
// all of its entries land on free cells.
TEST(TemplateCollection, ASavedTemplateLandsAtTheFirstFittingOffsetOfAHalfFilledSheet) {
    apptest::TempFolder folder("templates");
    CVARDOTemplate saved;
    // Picked from a sheet at (5,3), (6,3) and (5,4); the message at (6,3) watches (5,4).
    CVARDOTemplate picked;
    ReadEntries(picked, MessageElement("31", 5, 3, "65001") + MessageElement("32", 6, 3, "40") +
                            MessageElement("40", 5, 4, "31"));
    // Clones go into the new template, so renumbering and shifting it leave the entries of the
    // picked one alone.
    for (int k = 0; k < picked.GetEntryCount(); ++k)
        ASSERT_TRUE(saved.AddEntry(picked.GetEntryAt(k)->Clone()));
    // In grid order 31, 32 and 40 become 1, 2 and 3, and the message that watched 40 now watches
    // 3. The next step subtracts the corner (5,3), which leaves the cells (0,0), (1,0) and (0,1).
    ASSERT_TRUE(saved.UpdateAllEntryId());
    ASSERT_TRUE(saved.UpdateAllEntriesWithMinXYPostions());
    CVARDOAppInfo info;
    info.SetVersion("4.1");
    saved.SetName("drei");
    saved.SetAppInfo(&info);
    const std::string path = folder.Path("vorlagen/drei.qwt");
    ASSERT_TRUE(saved.SaveToFile(path.c_str()));
    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    // Masked to the permission bits and compared as a whole: the owner may read and write, and no
    // other bit may be set.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The head is compared only up to FILESIZE, so the size and what follows it in APPINFO are not
    // pinned down here.
    const std::string text = modeltest::ReadFileBytes(path);
    EXPECT_EQ(text.substr(0, text.find("\t<FILESIZE>")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEMPLATES>\n<APPINFO>\n\t<NAME></NAME>\n"
              "\t<DESCRIPTION></DESCRIPTION>\n\t<VERSION>4.1</VERSION>\n");
    EXPECT_NE(text.find("</APPINFO>\n<TEMPLATE ID = \"" + std::string(saved.GetId().GetString()) +
                        "\" NAME = \"drei\" ENTRYCOUNT = \"3\">\n\t<ENTRY"),
              std::string::npos);
    // 25 characters are the two closing lines with their line feeds, 12 and 13.
    EXPECT_EQ(text.substr(text.size() - 25), "</TEMPLATE>\n</TEMPLATES>\n");

    // The sheet: rows 0 to 5 full, row 6 held up to column 3, row 7 at column 0; the highest
    // table ID of the programs is 60.
    CVARDOWorkTableCollection programs;
    auto* sheet = new CVARDOWorkTable("1", &programs);
    ASSERT_TRUE(programs.AddProgram(sheet));
    std::vector<Cell> held;
    for (int cell = 0; cell < 48; ++cell)
        held.emplace_back(cell % 8, cell / 8);
    // These five bring the sheet to 53 entries. With table IDs counted from 8 the last one gets
    // 60, the highest ID expected below.
    for (const Cell& more : {Cell(0, 6), Cell(1, 6), Cell(2, 6), Cell(3, 6), Cell(0, 7)})
        held.push_back(more);
    for (std::size_t i = 0; i < held.size(); ++i)
        ASSERT_TRUE(sheet->AddEntry(Reading(std::to_string(i + 8).c_str(), held[i].first, held[i].second)));

    CVARDOTemplateCollection templates;
    ASSERT_TRUE(templates.RemoveAllPrograms());
    ASSERT_TRUE(templates.OpenFromFile(path.c_str()));
    CVARDOTemplate* insert = templates.GetTemplateAt(0);
    ASSERT_NE(insert, nullptr);
    ASSERT_EQ(insert->GetEntryCount(), 3);
    // The highest ID has to be known before the template is shifted: the offset 60 turns 1 to 3
    // into 61 to 63, clear of the sheet's IDs. The programs' counter is set afterwards, from the
    // template's new maximum.
    const int last = programs.UpdateLastTableId();
    EXPECT_EQ(last, 60);
    ASSERT_TRUE(insert->UpdateAllEntriesTableIdWithOffset(last));
    programs.SetTableIdCounter(insert->GetMaxId());
    insert->SetFileName(path.c_str());
    EXPECT_EQ(insert->GetMaxId(), 63);

    // Reads the positions the entries have now, so the shift must already be applied. A null entry
    // counts as a misfit, because it means that an entry is off the grid or hidden by another.
    const auto fits = [&] {
        for (int k = 0; k < insert->GetEntryCount(); ++k) {
            const CVARDOWorkTableEntry* entry = insert->GetEntryAt(k);
            if (entry == nullptr || sheet->getEntryWithXYZPosition(static_cast<int>(entry->GetXPosition()),
                                                                   static_cast<int>(entry->GetYPosition()), 0))
                return false;
        }
        return true;
    };
    // A negative column stands for "not found yet" and is what ends both loops once an offset
    // fits.
    Cell offset{-1, -1};
    // Tries the offsets row by row, so the first hit has the smallest dy and, within it, the
    // smallest dx.
    for (int dy = 0; dy < 13 && offset.first < 0; ++dy) {
        for (int dx = 0; dx < 8 && offset.first < 0; ++dx) {
            // Offsets that would push an entry over the right or bottom edge are skipped here; the
            // shift below would refuse them, and its ASSERT would end the test.
            if (!insert->IsPossibleUpdateAllEntriesWithXYPostions(dx, dy, false))
                continue;
            ASSERT_TRUE(insert->UpdateAllEntriesWithXYPostions(dx, dy, false));
            // A shift that does not fit is taken back at once. The offsets count from the
            // template's normalised position, and without the way back they would add up from one
            // try to the next.
            if (fits())
                offset = {dx, dy};
            else
                ASSERT_TRUE(insert->UpdateAllEntriesWithXYPostions(dx, dy, true));
        }
    }
    // Rows 0 to 5 are full, and in row 6 the columns 0 to 3 are held. At (4,6) the three entries
    // need (4,6), (5,6) and (4,7), all free; the entry at (0,7) is not in the way.
    EXPECT_EQ(offset, Cell(4, 6));
    // Grid order of the placed template: (4,6) "61", (5,6) "62", (4,7) "63"; the references
    // moved with the table IDs.
    ASSERT_NE(insert->GetEntryAt(2), nullptr);
    EXPECT_EQ(CellOf(*insert->GetEntryAt(0)), Cell(4, 6));
    EXPECT_EQ(CellOf(*insert->GetEntryAt(1)), Cell(5, 6));
    EXPECT_EQ(CellOf(*insert->GetEntryAt(2)), Cell(4, 7));
    EXPECT_EQ(insert->GetEntryAt(0)->GetId(), "61");
    EXPECT_EQ(Watched(*insert->GetEntryAt(0)), "65001");
    EXPECT_EQ(Watched(*insert->GetEntryAt(1)), "63");
    EXPECT_EQ(Watched(*insert->GetEntryAt(2)), "61");
    // The sheet gets copies, so the template in the collection keeps its entries. They go in with
    // the IDs and cells they have by now, which is why renumbering and shifting come first.
    for (int k = 0; k < insert->GetEntryCount(); ++k)
        ASSERT_TRUE(sheet->AddEntry(insert->GetEntryAt(k)->Clone()));
    EXPECT_EQ(sheet->GetEntryCount(), static_cast<int>(held.size()) + 3);
    EXPECT_NE(sheet->getEntryWithXYZPosition(5, 6, 0), nullptr);
}

} // namespace
