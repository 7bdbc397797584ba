// The calls each kind makes on the server's objects, in order and with the VARIANT types it
// passes, seen by recorders in front of the real objects of VARDOinterface.
#include "InstructionTestSupport.h"
#include "RecordingCalcEx.h"
#include "RecordingCalculator.h"
#include "RecordingEntry.h"
#include "RecordingMbus.h"
#include "RecordingMessageOnCond.h"

#include "app/model/instructions/CVARDOCalcExCompiler.h"
#include "app/model/instructions/CVARDOCalcExFormatter.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// What `instruction` does to a recorded entry of `type` for a device with `firmware`.
std::string Calls(CVARDOInstruction& instruction, WorkingTableType type, int firmware, RecordingEntry::Wrap wrap) {
    RecordingJournal journal;
    CComPtr<IWorkingTableEntry> real = instructiontest::EntryOf(type, firmware);
    CComPtr<IWorkingTableEntry> entry = RecordingEntry::Create(real, journal, std::move(wrap));
    IWorkingTableEntry* raw = entry;
    EXPECT_TRUE(instruction.WriteToWorkTable(raw, firmware));
    return journal.Text();
}

std::unique_ptr<CVARDOInstruction> Created(int code, const std::string& children) {
    std::unique_ptr<CVARDOInstruction> instruction(CVARDOInstruction::CreateInstruction(code));
    EXPECT_NE(instruction, nullptr);
    instructiontest::Read(*instruction, children);
    return instruction;
}

TEST(RecordingTest, CalculatorSendsItsChainWithReferencesAs32BitIds) {
    auto calculator = Created(50, "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><OPERATOR>DEF_PLUS</OPERATOR>"
                                  "<TYPE>DEF_REFERENCE</TYPE><VALUE>40000</VALUE></VALUECONFIG>"
                                  "<VALUECONFIG ID = \"b\"><INDEX>2</INDEX><OPERATOR>DEF_MINUS</OPERATOR>"
                                  "<TYPE>DEF_VALUE</TYPE><VALUE>2.5</VALUE></VALUECONFIG>"
                                  "<VALUECONFIG ID = \"c\"><INDEX>3</INDEX><OPERATOR>DEF_PLUS</OPERATOR>"
                                  "<TYPE>DEF_NONE</TYPE><VALUE>1</VALUE></VALUECONFIG>");
    EXPECT_EQ(Calls(*calculator, RUD_CALCULATOR, 2024,
                    RecordingEntry::WrapWith<RecordingCalculator, ICalculatorInstruction>()),
              "get_Instruction()\n"
              "put_OperantsCount(I4)\n"
              "put_Operator(I4,UI1)\n"
              "SetValue(I4,I4,BOOL)\n"
              "put_Operator(I4,UI1)\n"
              "SetValue(I4,R4,BOOL)\n"
              "SetValue(I4,EMPTY,BOOL)\n"
              "put_Instruction(recorded)\n");
}

TEST(RecordingTest, MbusSendsThePortAndTheTimeStampFlagOnlyToNewerFirmware) {
    auto mbus = Created(10, "<ADDRESS>12345678</ADDRESS><MANUFACTURER>ABC</MANUFACTURER><PORT>DEF_FIELD1</PORT>"
                            "<SYNCHRONISE>TRUE</SYNCHRONISE>");
    const std::string common = "get_Instruction()\n"
                               "put_Medium(UI1)\n"
                               "put_Page(UI1)\n"
                               "put_Vendor(BSTR)\n"
                               "put_Address(I4)\n"
                               "put_Baud(I4)\n"
                               "put_Version(UI1)\n"
                               "put_Secondary(I4)\n";
    const struct {
        int firmware;
        std::string calls;
    } cases[] = {
        {2022, common + "put_Instruction(recorded)\n"},
        {2023, common + "put_Port(UI1)\nput_Instruction(recorded)\n"},
        {2024, common + "put_Port(UI1)\nput_UseTimeStampFromSync(I4)\nput_Instruction(recorded)\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calls(*mbus, RUD_READMBUS, c.firmware, RecordingEntry::WrapWith<RecordingMbus, IMBusInstruction>()),
                  c.calls)
            << c.firmware;
    }
}

TEST(RecordingTest, MessageOnConditionSendsItsSevenValues) {
    auto condition = Created(122, "<PROTOCOL>DEF_EMAIL</PROTOCOL><ID>12</ID><TYPE>Warning</TYPE>"
                                  "<TRESHOLD>80.5</TRESHOLD><OPERATOR>&gt;</OPERATOR><TEXT>t</TEXT>"
                                  "<WORKINGORDER>w</WORKINGORDER>");
    EXPECT_EQ(Calls(*condition, RUD_MESSAGEONCOND, 2024,
                    RecordingEntry::WrapWith<RecordingMessageOnCond, IMsgOnCondInstruction>()),
              "get_Instruction()\n"
              "put_ValueID(I4)\n"
              "put_Treshhold(R4)\n"
              "put_CompareOperator(UI1)\n"
              "put_MessageTxt(BSTR)\n"
              "put_Severity(3)\n"
              "put_LineType(1)\n"
              "put_WorkingOrder(BOOL)\n"
              "put_Instruction(recorded)\n");
}

TEST(RecordingTest, ExtendedCalculatorHandsAnOwnCloneToTheEntry) {
    auto calcEx = Created(58, "<TERM>ref(1)+2</TERM>");
    EXPECT_EQ(Calls(*calcEx, RUD_EXT_CALC, 2024, RecordingEntry::WrapWith<RecordingCalcEx, ICalculatorExInstruction>()),
              "put_Instruction(other)\n");
}

TEST(RecordingTest, FormulaTermsAreAppendedInTextOrderWithDoublesAnd64BitIds) {
    RecordingJournal journal;
    CComPtr<ICalculatorExInstruction> real =
        instructiontest::Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
    CComPtr<ICalculatorExInstruction> recorded =
        RecordingObject<ICalculatorExInstruction>::Create<RecordingCalcEx>(real, journal);
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm("if(ref(1)>5;valid(2);-1,5)*sin(3)", recorded, true).empty());
    EXPECT_EQ(journal.Text(), "AppendOpenBracket()\n"
                              "AppendOpenBracket()\n"
                              "AppendID(I8)\n"
                              "AppendOperator(62)\n"
                              "AppendValue(R8)\n"
                              "AppendCloseBracket()\n"
                              "AppendOperator(63)\n"
                              "AppendOpenBracket()\n"
                              "AppendStat(I8)\n"
                              "AppendCloseBracket()\n"
                              "AppendOpenBracket()\n"
                              "AppendValue(R8)\n"
                              "AppendCloseBracket()\n"
                              "AppendCloseBracket()\n"
                              "AppendOperator(42)\n"
                              "AppendFunction(1)\n"
                              "AppendOpenBracket()\n"
                              "AppendValue(R8)\n"
                              "AppendCloseBracket()\n");

    journal.Clear();
    auto calcEx = std::make_unique<NYXVARDOCalcExInstruction>();
    recorded.p->AddRef();
    calcEx->ReadFromInstruction(recorded.p);
    EXPECT_EQ(journal.Text(), "Clone()\n");
    // The first operand rebuilt alone: its terms asked for in order, the position left after it.
    journal.Clear();
    LONG position = 0;
    EXPECT_EQ(CVARDOCalcExFormatter::FormatCalcExTerm(recorded, position, 19, true),
              "if( ref(1) > 5 ; valid(2) ; -1.5 ) ");
    EXPECT_EQ(position, 14);
    std::string asked;
    for (int term = 0; term < 14; ++term)
        asked += "Get(" + std::to_string(term) + ")\n";
    EXPECT_EQ(journal.Text(), asked);
}

} // namespace
