// Which kinds count their owning entry's ADDRESS as a table-id reference, and under which rule:
// the Modbus kinds above 0, the field bus any text, the switch above 1, the VE24 relay never.
// The write field counts its signal instead.
#include "KindTestSupport.h"

#include "app/model/instructions/CVARDOWriteFieldInstruction.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryReferenceTest, EachKindHasItsRuleForTheEntryAddress) {
    // A rewrite needs only an exact match, except for the switch, which keeps its relay entries
    // 0 and 1, and the VE24 relay, which never touches the address.
    const struct {
        int code;
        const char* address;
        bool reported;
        bool rewritten;
    } cases[] = {
        {11, "0", false, true},    {11, "", false, true},    {11, "12", true, true}, {11, "abc", false, true},
        {12, "1", true, true},     {12, "-3", false, true},  {20, "0", true, true},  {20, "", false, true},
        {20, "abc", true, true},   {100, "1", false, false}, {100, "2", true, true}, {100, "40", true, true},
        {197, "40", false, false}, {54, "5", true, true},    {54, "0", false, true}, {21, "40", false, false},
        {3, "40", false, false},   {51, "40", false, false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CVARDOInstruction> instruction(CVARDOInstruction::CreateInstruction(c.code));
        ASSERT_NE(instruction, nullptr) << c.code;
        instructiontest::OwningEntry entry;
        entry.SetAddress(c.address);
        CMapStringToString references;
        EXPECT_TRUE(instruction->GetAllReferences(entry, references));
        CString value;
        EXPECT_EQ(references.Lookup(c.address, value), c.reported) << c.code << " \"" << c.address << "\"";
        EXPECT_EQ(references.GetCount(), c.reported ? 1 : 0) << c.code;

        instruction->UpdateInstructionReferencesWithTableId(entry, c.address, "77");
        EXPECT_EQ(entry.GetAddress(), c.rewritten ? CString("77") : CString(c.address))
            << c.code << " \"" << c.address << "\"";
    }
}

TEST(EntryReferenceTest, RewritesMatchTextsExactly) {
    for (const int code : {11, 12, 20, 100}) {
        std::unique_ptr<CVARDOInstruction> instruction(CVARDOInstruction::CreateInstruction(code));
        instructiontest::OwningEntry entry;
        entry.SetAddress("012");
        instruction->UpdateInstructionReferencesWithTableId(entry, "12", "40");
        EXPECT_EQ(entry.GetAddress(), "012") << code;
    }
}

TEST(EntryReferenceTest, TheWriteFieldSignalIsAReference) {
    std::unique_ptr<CVARDOWriteFieldInstruction> write(
        dynamic_cast<CVARDOWriteFieldInstruction*>(CVARDOInstruction::CreateInstruction(21)));
    instructiontest::OwningEntry entry;
    CMapStringToString references;
    EXPECT_TRUE(write->GetAllReferences(entry, references));
    EXPECT_EQ(references.GetCount(), 0);
    write->SetSignalId("17");
    EXPECT_TRUE(write->GetAllReferences(entry, references));
    CString value;
    EXPECT_TRUE(references.Lookup("17", value));
    write->UpdateInstructionReferencesWithTableId(entry, "017", "30");
    EXPECT_EQ(write->GetSignalId(), "17");
    write->UpdateInstructionReferencesWithTableId(entry, "17", "30");
    EXPECT_EQ(write->GetSignalId(), "30");
}

} // namespace
