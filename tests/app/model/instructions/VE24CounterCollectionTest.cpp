// The device's VE24 counter collection: its 24 default records, records that replace those of
// their position, the written form, and a workspace file of an older release whose router holds
// the collection, written as the golden element and read back equal.
#include "InstructionTestSupport.h"
#include "ModelTestSupport.h"
#include "WorkspaceTestSupport.h"

#include "app/core/NumberText.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Builds a 24-position counter collection, changes it through add, remove and XML reading, and
// checks the result through lookups, log lines and the written XML. Two helpers carry most tests:
// one turns a collection into text, the other feeds record text through the tree builder into a
// collection. The rules under test are that a record sits at exactly one position from 0 to 23,
// that ids stay distinct, and that whatever is held gets written. The last test takes the
// collection inside a whole workspace, from file to text and back, so there the order is read,
// write, reread, compare.
const std::string kFixtures = ZUK_SOURCE_DIR "/tests/app/model/instructions/fixtures/";

// The check inside is non-fatal, so a failed write is reported and the caller still gets whatever
// text was produced. The last argument is the indent depth, here none.
std::string Written(const CVARDOIO24CounterCollection& collection) {
    std::ostringstream stream;
    EXPECT_TRUE(collection.streamElement(stream, "VE24_COUNTER", 0));
    return stream.str();
}

// Reads the records as the children of a file's VE24_COUNTER element.
bool ReadRecords(CVARDOIO24CounterCollection& collection, const std::string& records) {
    // The tree root stands for the R element, and the collection is attached to it under its
    // element name, so the builder hands the records to the caller's own object.
    modeltest::Tree root;
    root.Add("VE24_COUNTER", &collection);
    return zuk::CXmlTreeBuilder(&root, "1.0")
        .ReadDataString("<R><VE24_COUNTER>" + records + "</VE24_COUNTER></R>", true);
}

// Returns a raw pointer that the caller owns until AddVE24Counter accepts it. Name is optional
// because several refusal cases fail before it matters.
CVARDOIO24Counter* Record(const char* id, const char* index, const char* name = "") {
    auto* counter = new CVARDOIO24Counter;
    counter->SetId(id);
    counter->SetIndex(index);
    counter->SetName(name);
    return counter;
}

TEST(VE24CounterCollectionTest, NewCollectionHoldsTwentyFourUnnamedRecords) {
    CVARDOIO24CounterCollection collection;
    EXPECT_EQ(collection.GetCount(), 24);
    EXPECT_FALSE(collection.GetId().IsEmpty());
    std::set<CString> ids;
    for (int position = 0; position < 24; ++position) {
        // Lookup takes the position as decimal text, the same form the INDEX attribute has, and
        // the same record must also be reachable by its id.
        const CVARDOIO24Counter* counter = collection.GetVE24CounterWitIndex(vardo::DecimalText(position));
        ASSERT_NE(counter, nullptr) << position;
        EXPECT_EQ(counter->GetName(), "");
        EXPECT_EQ(counter->GetUnit(), "kWh");
        EXPECT_EQ(counter->GetFactor(), 1.0);
        EXPECT_EQ(collection.GetVE24CounterWithId(counter->GetId()), counter);
        ids.insert(counter->GetId());
    }
    // A set drops duplicates, so a size of 24 proves that no two default records share an id.
    EXPECT_EQ(ids.size(), 24u);
    const std::string written = Written(collection);
    // The collection has an id of its own in memory, but it is not part of the written element.
    EXPECT_EQ(written.find(collection.GetId().GetString()), std::string::npos);
    // Records are written in numeric order. Sorted as text, "10" would come before "9" and this
    // check would fail.
    EXPECT_LT(written.find("<DEF_VE24COUNTER INDEX = \"9\""), written.find("<DEF_VE24COUNTER INDEX = \"10\""));
}

TEST(VE24CounterCollectionTest, ARecordReplacesTheOneOfItsPosition) {
    CVARDOIO24CounterCollection collection;
    // Position 5 already holds a default record, so the new one takes its place and the count
    // stays at 24 instead of growing to 25.
    EXPECT_TRUE(collection.AddVE24Counter(Record("neu", "5", "Wasser")));
    EXPECT_EQ(collection.GetCount(), 24);
    EXPECT_EQ(collection.GetVE24CounterWitIndex("5")->GetId(), "neu");

    // Each case pairs a record with the log text its refusal must leave. Index texts must match a
    // position exactly, so "05" and " 5" are refused although both would parse as 5.
    const struct {
        CVARDOIO24Counter* record;
        const char* log;
    } refused[] = {{nullptr, "Invalid ve24 counter"},
                   {Record("", "5"), "Empty ve24 counter ID"},
                   {Record("ohne", ""), "Empty ve24 counter index"},
                   // With all 24 positions held, a record of no position has nowhere to go.
                   {Record("fern", "30", "weit"), "Invalid ve24 counter index: 30"},
                   {Record("fern", "24", "weit"), "Invalid ve24 counter index: 24"},
                   {Record("fern", "-1", "weit"), "Invalid ve24 counter index: -1"},
                   {Record("fern", "05", "weit"), "Invalid ve24 counter index: 05"},
                   {Record("fern", " 5", "weit"), "Invalid ve24 counter index:  5"},
                   {Record("fern", "x", "weit"), "Invalid ve24 counter index: x"}};
    for (const auto& c : refused) {
        apptest::LogCapture log;
        EXPECT_FALSE(collection.AddVE24Counter(c.record));
        EXPECT_NE(log.Lines().find(std::string("CVARDOIO24CounterCollection::AddVE24Counter - ") + c.log),
                  std::string::npos);
        // A refused record is not taken over, so it is still the caller's to delete. For the first
        // case this deletes a null pointer, which does nothing.
        delete c.record;
    }
    // None of the refusals, including those with index texts close to 5, may have disturbed the
    // record at position 5.
    EXPECT_EQ(collection.GetVE24CounterWitIndex("5")->GetName(), "Wasser");
    EXPECT_EQ(collection.GetCount(), 24);

    EXPECT_TRUE(collection.RemoveVE24CounterWithId("neu"));
    // The id is gone after the first removal, so the second finds nothing and says so with false.
    EXPECT_FALSE(collection.RemoveVE24CounterWithId("neu"));
    EXPECT_TRUE(collection.RemoveAllVE24Counters());
    EXPECT_EQ(collection.GetCount(), 0);
}

// Whatever the collection holds, it writes: a record of no position takes one that no record
// holds, and positions above the count of records are written too.
TEST(VE24CounterCollectionTest, EveryRecordHeldHasAPositionAndIsWritten) {
    CVARDOIO24CounterCollection collection;
    // Removal leaves a gap and does not shift later records down. With 7 and 3 gone, 22 records
    // remain and the last one is still at position 23.
    ASSERT_TRUE(collection.RemoveVE24CounterWithId(collection.GetVE24CounterWitIndex("7")->GetId()));
    ASSERT_TRUE(collection.RemoveVE24CounterWithId(collection.GetVE24CounterWitIndex("3")->GetId()));
    EXPECT_EQ(collection.GetCount(), 22);
    const std::string fewer = Written(collection);
    // A writer that counted up to the number of records would stop at index 21 and lose positions
    // 22 and 23.
    EXPECT_NE(fewer.find("<DEF_VE24COUNTER INDEX = \"23\""), std::string::npos);
    EXPECT_EQ(fewer.find("<DEF_VE24COUNTER INDEX = \"3\""), std::string::npos);

    apptest::LogCapture moved;
    // Index 30 is no position, but 3 and 7 are free, so the record is accepted and moved to 3.
    // Position 7 stays empty, which makes the count 23.
    EXPECT_TRUE(collection.AddVE24Counter(Record("fern", "30", "weit")));
    EXPECT_NE(moved.Lines().find("CVARDOIO24CounterCollection::AddVE24Counter - Invalid ve24 counter index: 30, new "
                                 "index: 3"),
              std::string::npos);
    EXPECT_EQ(collection.GetVE24CounterWitIndex("3")->GetName(), "weit");
    EXPECT_EQ(collection.GetCount(), 23);
    const std::string written = Written(collection);
    // The new index is what gets written, while the record keeps its id.
    EXPECT_NE(written.find("<DEF_VE24COUNTER INDEX = \"3\" ID = \"fern\">"), std::string::npos);
    EXPECT_NE(written.find("<DEF_VE24COUNTER INDEX = \"23\""), std::string::npos);

    // Read from a file into a full collection, such a record is refused and the positions keep
    // their records: what is held is what the next save writes.
    CVARDOIO24CounterCollection full;
    apptest::LogCapture refused;
    // The read as a whole succeeds even though the first record is refused, and the record after
    // it is still taken.
    ASSERT_TRUE(ReadRecords(full, "<DEF_VE24COUNTER INDEX=\"40\" ID=\"weg\"><NAME>Fern</NAME></DEF_VE24COUNTER>"
                                  "<DEF_VE24COUNTER INDEX=\"2\" ID=\"da\"><NAME>Nah</NAME></DEF_VE24COUNTER>"));
    const std::string lines = refused.Lines();
    EXPECT_NE(lines.find("CVARDOIO24CounterCollection::AddVE24Counter - Invalid ve24 counter index: 40"),
              std::string::npos);
    // Moving needs a free position. In a full collection there is none, so the log must not
    // announce a new index.
    EXPECT_EQ(lines.find("new index"), std::string::npos);
    EXPECT_EQ(full.GetCount(), 24);
    EXPECT_EQ(full.GetVE24CounterWithId("weg"), nullptr);
    EXPECT_EQ(full.GetVE24CounterWitIndex("2")->GetName(), "Nah");
    EXPECT_EQ(Written(full).find("Fern"), std::string::npos);
}

// Records of two positions under one id: each position keeps the record the file gives it, and
// all 24 are written again.
TEST(VE24CounterCollectionTest, RecordsSharingAnIdBothStay) {
    CVARDOIO24CounterCollection collection;
    apptest::LogCapture log;
    // Both records replace defaults, at 3 and 5. The first keeps the shared id, and the second
    // gets a fresh one when it is added, so a lookup by id stays unambiguous.
    ASSERT_TRUE(ReadRecords(collection,
                            "<DEF_VE24COUNTER INDEX=\"3\" ID=\"doppelt\"><NAME>Gas</NAME></DEF_VE24COUNTER>"
                            "<DEF_VE24COUNTER INDEX=\"5\" ID=\"doppelt\"><NAME>Wasser</NAME></DEF_VE24COUNTER>"));
    EXPECT_NE(log.Lines().find("CVARDOIO24CounterCollection::AddVE24Counter - ve24 counter ID doppelt held at "
                               "index 3, new ID: "),
              std::string::npos);
    EXPECT_EQ(collection.GetCount(), 24);
    ASSERT_NE(collection.GetVE24CounterWitIndex("3"), nullptr);
    ASSERT_NE(collection.GetVE24CounterWitIndex("5"), nullptr);
    EXPECT_EQ(collection.GetVE24CounterWitIndex("3")->GetName(), "Gas");
    EXPECT_EQ(collection.GetVE24CounterWitIndex("3")->GetId(), "doppelt");
    EXPECT_EQ(collection.GetVE24CounterWitIndex("5")->GetName(), "Wasser");
    EXPECT_NE(collection.GetVE24CounterWitIndex("5")->GetId(), "doppelt");

    const std::string written = Written(collection);
    std::size_t records = 0;
    // Counts opening tags by searching on from one character past the last hit. The trailing space
    // keeps the match to tags that carry attributes.
    for (std::size_t at = written.find("<DEF_VE24COUNTER "); at != std::string::npos;
         at = written.find("<DEF_VE24COUNTER ", at + 1))
        ++records;
    EXPECT_EQ(records, 24u);
    EXPECT_NE(written.find("<NAME>Gas</NAME>"), std::string::npos);
    EXPECT_NE(written.find("<NAME>Wasser</NAME>"), std::string::npos);
    EXPECT_NE(written.find("<DEF_VE24COUNTER INDEX = \"23\""), std::string::npos);
}

// The VE24_COUNTER element of a written workspace, as it stands in the file.
std::string CollectionElement(const std::string& workspace) {
    // Steps back to the start of the line so that the element's indentation is part of the result.
    // If the element is absent, the closing tag is not found either and the result is empty.
    const std::size_t start = workspace.rfind('\n', workspace.find("<VE24_COUNTER>")) + 1;
    const std::string end = "</VE24_COUNTER>\n";
    const std::size_t stop = workspace.find(end, start);
    return stop == std::string::npos ? std::string() : workspace.substr(start, stop + end.size() - start);
}

TEST(VE24CounterCollectionTest, OlderWorkspaceIsWrittenAsTheGoldenElementAndReadsBackEqual) {
    modeltest::ModelApp app(CVARDOManagerAppCore::TBQ);
    modeltest::WorkspaceRoot root;
    apptest::LogCapture log;
    ASSERT_TRUE(
        zuk::CXmlTreeBuilder(&root, "1.0").ReadDataFile((kFixtures + "older_ve24_workspace.xml").c_str(), true));
    // The older file has a record without an id. Its refusal is logged, yet the read succeeds and
    // the collection still counts 24.
    EXPECT_NE(log.Lines().find("CVARDOIO24CounterCollection::AddVE24Counter - Empty ve24 counter ID"),
              std::string::npos);
    ASSERT_TRUE(root.workspace);
    const modeltest::Device router = root.workspace->GetDeviceWithId("r-1");
    ASSERT_TRUE(!!router);
    // This reference points into the first workspace, which must stay alive because its records
    // are compared with the reread ones at the end.
    const CVARDOIO24CounterCollection& read = *router->GetCalibrationCollection()->GetVE24CounterCollection();
    EXPECT_EQ(read.GetCount(), 24);
    EXPECT_EQ(read.GetVE24CounterWitIndex("12")->GetId(), "ve24-12");
    EXPECT_EQ(read.GetVE24CounterWitIndex("0")->GetName(), "Waerme & Strom 0");

    const std::string written = modeltest::WriteWorkspace(root);
    // The comparison is by bytes, so indentation, line ends and record order count as well as the
    // values.
    EXPECT_EQ(CollectionElement(written), modeltest::ReadFileBytes(kFixtures + "normalized_ve24_counter.xml"));
    apptest::TempFolder folder("vardo_ve24_workspace");
    const std::string path = folder.Path("workspace.xml");
    modeltest::WriteFileBytes(path, written);
    EXPECT_TRUE(modeltest::XmllintAccepts(path));

    modeltest::WorkspaceRoot reread;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&reread, "1.0").ReadDataFile(path.c_str(), true));
    // Writing what was just read must give the same text again for the whole workspace, so
    // repeated saves do not drift.
    EXPECT_EQ(modeltest::WriteWorkspace(reread), written);
    const CVARDOIO24CounterCollection& back =
        *reread.workspace->GetDeviceWithId("r-1")->GetCalibrationCollection()->GetVE24CounterCollection();
    // Text equality could hide a field that is never written, so the records are also compared in
    // memory, paired by position. Ids must survive here too.
    for (int position = 0; position < 24; ++position) {
        const CString index = vardo::DecimalText(position);
        const CVARDOIO24Counter& before = *read.GetVE24CounterWitIndex(index);
        const CVARDOIO24Counter& after = *back.GetVE24CounterWitIndex(index);
        EXPECT_EQ(after.GetId(), before.GetId());
        EXPECT_EQ(after.GetName(), before.GetName());
        EXPECT_EQ(after.IsFlash(), before.IsFlash());
        EXPECT_EQ(after.GetUnit(), before.GetUnit());
        EXPECT_EQ(after.GetValue(), before.GetValue());
        EXPECT_EQ(after.GetFactor(), before.GetFactor());
    }
}

} // namespace
