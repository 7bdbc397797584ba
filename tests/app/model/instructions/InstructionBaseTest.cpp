// The base instruction and the registry: which codes give which objects, the written element,
// reading content the plain kinds do not have, and a registry whose prototypes fail.
#include "InstructionTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOInstructionRegistry.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOSendDataInstruction.h"
#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/model/instructions/CVARDOIO24StateInstruction.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/model/instructions/NYXPIDInstruction.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace {

using Owned = std::unique_ptr<CVARDOInstruction>;

TEST(InstructionRegistryTest, PlainReadingKindsAreDistinctObjectsWithTheirCodes) {
    const struct {
        int code;
        const char* written;
    } cases[] = {
        {1, "<INSTRUCTION TYPE = \"DEF_READ_AD\">\n</INSTRUCTION>\n"},
        {2, "<INSTRUCTION TYPE = \"DEF_READ_COUNTER\">\n</INSTRUCTION>\n"},
        {4, "<INSTRUCTION TYPE = \"DEF_READ_TEMP\">\n</INSTRUCTION>\n"},
    };
    for (const auto& c : cases) {
        Owned first(CVARDOInstruction::CreateInstruction(c.code));
        Owned second(CVARDOInstruction::CreateInstruction(c.code));
        ASSERT_NE(first, nullptr) << c.code;
        EXPECT_NE(first, second);
        EXPECT_TRUE(typeid(*first) == typeid(CVARDOInstruction));
        EXPECT_EQ(first->GetTypeCode(), c.code);
        EXPECT_EQ(instructiontest::Written(*first), c.written);
        first->SetTypeCode(99);
        EXPECT_EQ(second->GetTypeCode(), c.code);
    }
}

TEST(InstructionRegistryTest, KindsWithParametersAreNewObjectsOfTheirClass) {
    const struct {
        int code;
        const std::type_info& kind;
    } cases[] = {{50, typeid(CVARDOCalculatorInstruction)},
                 {58, typeid(NYXVARDOCalcExInstruction)},
                 {121, typeid(CVARDOSystemMonitoringInstruction)},
                 {122, typeid(CVARDOMessageOnCondInstruction)},
                 {123, typeid(CVARDOSendDataInstruction)},
                 {13, typeid(CVARDOSBusInstructionConfig)},
                 {14, typeid(CVARDOCLBusInstruction)},
                 {28, typeid(CVARDOLONBusInstruction)},
                 {53, typeid(CVARDOPeakOptInstruction)},
                 {59, typeid(NYXPIDInstruction)},
                 {101, typeid(CVARDOMbusSyncInstruction)},
                 {196, typeid(CVARDOIO24StateInstruction)},
                 {198, typeid(CVARDOIO24AnalogInstruction)},
                 {199, typeid(CVARDOIO24CounterInstruction)}};
    for (const auto& c : cases) {
        Owned first(CVARDOInstruction::CreateInstruction(c.code));
        Owned second(CVARDOInstruction::CreateInstruction(c.code));
        ASSERT_NE(first, nullptr) << c.code;
        EXPECT_NE(first, second);
        EXPECT_TRUE(typeid(*first) == c.kind) << c.code;
        EXPECT_EQ(first->GetTypeCode(), c.code);
    }
}

TEST(InstructionRegistryTest, CodesWithoutAClassGiveNull) {
    for (int code : {0, 6, 55, 102, 120, 124, 200, -1})
        EXPECT_EQ(CVARDOInstruction::CreateInstruction(code), nullptr) << code;
}

TEST(InstructionBaseTest, PlainKindSkipsContentAndUnnamedCodeWritesUndefined) {
    Owned instruction(CVARDOInstruction::CreateInstruction(4));
    instructiontest::Read(*instruction, "<VALUECONFIG ID = \"x\"><INDEX>1</INDEX></VALUECONFIG><NAME>n</NAME>");
    EXPECT_EQ(instructiontest::Written(*instruction, 2),
              "\t\t<INSTRUCTION TYPE = \"DEF_READ_TEMP\">\n\t\t</INSTRUCTION>\n");
    instruction->SetTypeCode(77);
    EXPECT_EQ(instructiontest::Written(*instruction), "<INSTRUCTION TYPE = \"DEF_UNDEFINED\">\n</INSTRUCTION>\n");
    instruction->CopyBase(*instruction);
    EXPECT_EQ(instruction->GetTypeCode(), 77);
    Owned clone(instruction->Clone());
    EXPECT_EQ(clone->GetTypeCode(), 77);
}

TEST(InstructionBaseTest, ValueTypeNames) {
    const struct {
        int type;
        const char* name;
    } cases[] = {{0, "ONE_BIT"}, {3, "SIGNED_WORD"}, {6, "UNSIGNED_DWORD"}, {7, "EN_VAL_32BIT_FLOAT"}, {8, ""},
                 {-1, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(CVARDOInstruction::GetValueTypeName(c.type).GetString(), c.name) << c.type;
}

// A prototype that throws the first time it is built.
bool gPrototypeFails = true;
CVARDOInstruction* FailingOnce() {
    if (gPrototypeFails)
        throw std::runtime_error("no server");
    return new CVARDOInstruction;
}
CVARDOInstruction* Plain() {
    return new CVARDOInstruction;
}

TEST(InstructionRegistryTest, FailingPrototypeLeavesNoCodeAndTheNextCallTriesAgain) {
    const CVARDOInstructionRegistry::Row rows[] = {{4, Plain}, {1, nullptr}, {14, FailingOnce}};
    CVARDOInstructionRegistry registry(rows);
    apptest::LogCapture log;
    gPrototypeFails = true;
    EXPECT_EQ(registry.CreateInstruction(4), nullptr);
    EXPECT_NE(log.Lines().find("CVARDOInstruction::CreateInstruction - unknown exception caught"), std::string::npos);
    gPrototypeFails = false;
    for (int code : {4, 1, 14}) {
        Owned instruction(registry.CreateInstruction(code));
        ASSERT_NE(instruction, nullptr) << code;
        EXPECT_EQ(instruction->GetTypeCode(), code);
    }
}

} // namespace
