// An entry's reference texts and its descriptions of them: the REFERENCES element, the lookups
// and checks the template dialogs use, and the rewriting of the texts when table IDs change.
#include "AppTestSupport.h"
#include "WorkProgramTestSupport.h"

namespace programstest {
namespace {

// Returns a heap object that the tests hand to AddReference and don't delete afterwards. The
// pointer stays usable after that call: the description test goes on editing the same object, and
// the entry sees the edits.
CVARDOReference* NewReference(const char* tableId, bool external, const char* toId = "") {
    auto* reference = new CVARDOReference;
    reference->SetTableId(tableId);
    reference->SetExternal(external);
    reference->SetToId(toId);
    return reference;
}

TEST(EntryReferences, WrittenOnlyWhenThereAreAnyAndReadBackWithNewIds) {
    std::unique_ptr<CVARDOWorkTableEntry> entry(NewEntry(4, "3"));
    EXPECT_EQ(Written(*entry, "ENTRY").find("REFERENCES"), std::string::npos);
    // Adding a reference and removing it again shows that the element depends on what the entry
    // holds now, not on whether it ever had one.
    entry->AddReference(NewReference("7", false));
    entry->RemoveReferences();
    EXPECT_EQ(Written(*entry, "ENTRY").find("REFERENCES"), std::string::npos);

    CVARDOReferenceCollection references;
    references.AddReference(NewReference("10305", true, "88"));
    references.AddReference(NewReference("7", false));
    const std::string written = Written(references, "REFERENCES");
    // Masked puts a * where the generated reference ID stands, since that ID can't be known in
    // advance; the rest must match to the tab.
    EXPECT_EQ(Masked(written), "<REFERENCES COUNT = \"2\">\n"
                               "\t<REFERENCE ID = \"*\">\n"
                               "\t\t<TOID>88</TOID>\n"
                               "\t\t<TABLEID>10305</TABLEID>\n"
                               "\t\t<NAME></NAME>\n"
                               "\t\t<DESCRIPTION></DESCRIPTION>\n"
                               "\t\t<TYPE></TYPE>\n"
                               "\t\t<UNIT></UNIT>\n"
                               "\t\t<EXTERNAL>TRUE</EXTERNAL>\n"
                               "\t</REFERENCE>\n"
                               "\t<REFERENCE ID = \"*\">\n"
                               "\t\t<TOID></TOID>\n"
                               "\t\t<TABLEID>7</TABLEID>\n"
                               "\t\t<NAME></NAME>\n"
                               "\t\t<DESCRIPTION></DESCRIPTION>\n"
                               "\t\t<TYPE></TYPE>\n"
                               "\t\t<UNIT></UNIT>\n"
                               "\t\t<EXTERNAL>FALSE</EXTERNAL>\n"
                               "\t</REFERENCE>\n"
                               "</REFERENCES>\n");

    CVARDOReferenceCollection read;
    ASSERT_TRUE(Read(read, "<?xml version=\"1.0\"?>" + written));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetReferenceAt(0)->GetToId(), "88");
    EXPECT_EQ(read.GetReferenceAt(1)->GetTableId(), "7");
    // The ID in the text isn't taken over: a reference read back gets a new one.
    EXPECT_NE(read.GetReferenceAt(0)->GetId(), references.GetReferenceAt(0)->GetId());
}

TEST(EntryReferences, LookupsCountOnlyExternalOnesWhereTheySaySo) {
    CVARDOReferenceCollection references;
    references.AddReference(NewReference("1", false));
    references.AddReference(NewReference("10305", true));
    references.AddReference(NewReference("Ab", true));
    EXPECT_EQ(references.GetExternalReferenceCount(), 2);
    // The external lookup skips internal references: external position 0 is position 1 of the
    // whole list. External position 2 is past the second and last one, and gives null.
    EXPECT_EQ(references.GetExternalReferenceAt(0), references.GetReferenceAt(1));
    EXPECT_EQ(references.GetExternalReferenceAt(2), nullptr);
    EXPECT_EQ(references.GetReferenceWithTableId("aB"), references.GetReferenceAt(2));
    apptest::LogCapture log;
    EXPECT_EQ(references.GetReferenceAt(3), nullptr);
    EXPECT_NE(log.Lines().find("CVARDOReferenceCollection::GetReferenceWithId - unknown exception caught"),
              std::string::npos);
}

TEST(EntryReferences, DescribedWhenTheDialogsModeFindsNothingMissing) {
    std::unique_ptr<CVARDOWorkTableEntry> input(NewEntry(4, "3"));
    input->SetAddress("8");
    EXPECT_FALSE(input->IsAllExternalReferenceDescribed(0));
    input->SetAddress("7");
    EXPECT_TRUE(input->IsAllExternalReferenceDescribed(0));

    CVARDOReference* described = NewReference("3", true, "12");
    input->AddReference(described);
    // Mode 0 is content with the TOID. Mode 1 also wants descriptive texts: name, description and
    // unit aren't enough below, and the answer turns true once the type is set as well.
    EXPECT_TRUE(input->IsAllExternalReferenceDescribed(0));
    EXPECT_FALSE(input->IsAllExternalReferenceDescribed(1));
    described->SetName("Vorlauf");
    described->SetDescription("Temperatur");
    described->SetUnit("C");
    EXPECT_FALSE(input->IsAllExternalReferenceDescribed(1));
    described->SetType("DEF_READ_TEMP");
    EXPECT_TRUE(input->IsAllExternalReferenceDescribed(1));
    described->SetToId("");
    EXPECT_FALSE(input->IsAllExternalReferenceDescribed(0));
}

TEST(EntryReferences, ReferencedThroughTheTableIdOrOneOfItsValues) {
    // 10307 reads as 10000 + 3 * 100 + 7, a value of table ID 3, so it counts as a reference to
    // "3". 65003 is a global variable and belongs neither to "650", its leading digits, nor to
    // "3".
    std::unique_ptr<CVARDOWorkTableEntry> calculator(NewCalculator("9", {"10307", "65003"}));
    EXPECT_TRUE(calculator->IsReferencedToTableId("3"));
    EXPECT_FALSE(calculator->IsReferencedToTableId("650"));
    std::unique_ptr<CVARDOWorkTableEntry> global(NewCalculator("9", {"65003"}));
    EXPECT_FALSE(global->IsReferencedToTableId("3"));
}

struct RenamingCase {
    // The list points into a backing array that lives as long as the cases array. Copying a
    // RenamingCase wouldn't copy the texts.
    std::initializer_list<const char*> references;
    CVARDOReferenceRenaming renaming;
    const char* expected;
};

TEST(EntryReferences, RenamingMovesTableIdsWithTheirValuesThroughFreeTemporaries) {
    // Expected texts are in text order, so "100" stands before "2". Values follow by arithmetic:
    // with 3 -> 7, 10305 = 10000 + 3 * 100 + 5 becomes 10000 + 7 * 100 + 5 = 10705.
    const RenamingCase cases[] = {
        // The target still has to move: 2 goes first, 1 in the next pass.
        {{"1", "2"}, {{"1", "2"}, {"2", "3"}}, "2 3"},
        // A swap goes through a temporary ID.
        {{"1", "2"}, {{"1", "2"}, {"2", "1"}}, "1 2"},
        // The temporary must not be a text the renaming hands out (100 here).
        {{"1", "2", "3"}, {{"1", "2"}, {"2", "1"}, {"3", "100"}}, "1 100 2"},
        // A table ID takes the references to its values along.
        {{"3", "10305", "10301"}, {{"3", "7"}}, "10701 10705 7"},
        // Global variables never move.
        {{"65003", "3"}, {{"65003", "4"}, {"3", "5"}}, "5 65003"},
        // A network variable renamed by itself.
        {{"10305"}, {{"10305", "10512"}}, "10512"},
    };
    for (const RenamingCase& c : cases) {
        std::unique_ptr<CVARDOWorkTableEntry> entry(NewCalculator("50", c.references));
        entry->SubstituteAllInstructionReferences(c.renaming);
        EXPECT_EQ(ReferenceTexts(*entry), c.expected);
    }
}

// In the sorted texts a swap of 1 and 2 reads "1 2" before and after. Here the order of the
// written lines counts, where a reference renamed twice, 1 to 2 and back to 1, would show.
TEST(EntryReferences, SwapTouchesEachReferenceOnce) {
    // References 1, 2, 3 renamed 1 -> 2, 2 -> 1, 3 -> 100 read 2, 1, 100 in their lines.
    std::unique_ptr<CVARDOWorkTableEntry> entry(NewCalculator("50", {"1", "2", "3"}));
    entry->SubstituteAllInstructionReferences({{"1", "2"}, {"2", "1"}, {"3", "100"}});
    const std::string written = Written(*entry, "ENTRY");
    // Gives the text of the next VALUE element and moves `from` to its start, so successive calls
    // walk through the lines in file order. 7 is the length of the opening tag.
    const auto value = [&](std::size_t& from) {
        from = written.find("<VALUE>", from) + 7;
        return written.substr(from, written.find('<', from) - from);
    };
    std::size_t at = 0;
    EXPECT_EQ(value(at), "2");
    EXPECT_EQ(value(at), "1");
    EXPECT_EQ(value(at), "100");
}

TEST(EntryReferences, ExternalDescriptionFollowsOnlyWhenItsOwnTextIsRenamed) {
    std::unique_ptr<CVARDOWorkTableEntry> entry(NewCalculator("50", {"10305", "10401"}));
    entry->AddReference(NewReference("10305", true));
    entry->AddReference(NewReference("10401", true));
    // 10401 is value 1 of table ID 4 and would become 10601 under 4 -> 6 if it weren't described
    // as external. 10305 is named itself, so it changes.
    entry->SubstituteAllInstructionReferences({{"10305", "10512"}, {"4", "6"}});
    // 10401 is external and not named: it stays, although its table ID 4 was renumbered.
    EXPECT_EQ(ReferenceTexts(*entry), "10401 10512");
    // The description has to move with the text; otherwise the entry would use 10512 while
    // describing 10305.
    EXPECT_EQ(entry->GetReferenceAt(0)->GetTableId(), "10512");
    EXPECT_EQ(entry->GetReferenceAt(1)->GetTableId(), "10401");
}

} // namespace
} // namespace programstest
