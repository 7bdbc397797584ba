// The state and state-integrate instructions: the invert flag in the file, in copies and in the
// server object of each kind.
#include "KindTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOStateInstruction.h"
#include "app/model/instructions/CVARDOStateIntegrateInstruction.h"

#include <gtest/gtest.h>

namespace {

using kindtest::Created;

template <class Kind, class Interface> void CheckKind(int code, WorkingTableType type, const char* typeName) {
    auto state = Created<Kind>(code);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(instructiontest::Written(*state),
              std::string("<INSTRUCTION TYPE = \"") + typeName + "\">\n\t<INVERT>FALSE</INVERT>\n</INSTRUCTION>\n");
    for (const bool invert : {false, true}) {
        auto read = Created<Kind>(code);
        instructiontest::Read(*read, std::string("<OTHER><INVERT>TRUE</INVERT></OTHER>") +
                                         (invert ? "<INVERT>true</INVERT>" : ""));
        EXPECT_EQ(read->IsInvert(), invert) << typeName;
        std::unique_ptr<CVARDOInstruction> clone(read->Clone());
        EXPECT_EQ(clone->GetTypeCode(), code);
        EXPECT_EQ(dynamic_cast<Kind&>(*clone).IsInvert(), invert);

        CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*read, type);
        ASSERT_TRUE(entry) << typeName;
        CComQIPtr<Interface> sent = kindtest::Stored<Interface>(*entry);
        ASSERT_TRUE(sent);
        CComVariant value;
        ASSERT_EQ(sent->get_Invert(&value), S_OK);
        EXPECT_EQ(kindtest::Long(value), invert ? 1 : 0) << typeName;
    }
}

TEST(StateInstructionTest, InvertInTheFileTheCopyAndTheServerObject) {
    CheckKind<CVARDOStateInstruction, IStateInstruction>(3, RUD_READSTATE, "DEF_READ_STATE");
    CheckKind<CVARDOStateIntegrateInstruction, IStateIntegrateInstruction>(5, RUD_STATEINTEGRATOR,
                                                                           "DEF_STATEINTEGRATOR");
}

TEST(StateInstructionTest, AnEntryOfAnotherKindIsRefused) {
    auto state = Created<CVARDOStateIntegrateInstruction>(5);
    apptest::LogCapture log;
    EXPECT_FALSE(kindtest::Sent(*state, RUD_READSTATE));
    EXPECT_NE(log.Lines().find("CVARDOStateIntegrateInstruction::WriteToWorkTable - Failed to get state integrate "
                               "interface"),
              std::string::npos);
}

} // namespace
