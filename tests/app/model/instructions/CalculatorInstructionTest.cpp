// The calculator: its lines read from older files, written and read back, copied, its
// references, and the chain it sends into the server's CalculatorInstruction.
#include "InstructionTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using apptest::G;

// The line is created with new and returned as a raw pointer. The tests pass it to AddValueConfig
// and do not delete it, or wrap it in a unique_ptr. DEF_EMPTY stands for no operator and no
// function.
CVARDOCalcValueConfig* Line(const char* index, const char* type, const char* value, const char* op = "DEF_EMPTY",
                            const char* function = "DEF_EMPTY") {
    auto* line = new CVARDOCalcValueConfig;
    line->SetIndex(index);
    line->SetType(type);
    line->SetValue(value);
    line->SetOperator(op);
    line->SetFunction(function);
    return line;
}

// 50 is the type code of the calculator. The cast is not checked against the actual type; only a
// missing object is reported.
std::unique_ptr<CVARDOCalculatorInstruction> Calculator() {
    std::unique_ptr<CVARDOCalculatorInstruction> calculator(
        static_cast<CVARDOCalculatorInstruction*>(CVARDOInstruction::CreateInstruction(50)));
    EXPECT_NE(calculator, nullptr);
    return calculator;
}

// The query returns null if the entry's object is no calculator, so callers assert the result
// before using it.
CComPtr<ICalculatorInstruction> Sent(CComPtr<IWorkingTableEntry>& entry) {
    CComPtr<IUnknown> object;
    EXPECT_EQ(entry->get_Instruction(&object), S_OK);
    return CComQIPtr<ICalculatorInstruction>(object);
}

// The readable forms "sin", "+ plus", "!" and "Wert" and the type 1 must come out as the DEF_
// names. The elements before VALUE are converted when VALUE starts, so their order in the file
// matters.
TEST(CalculatorInstructionTest, OlderFileFormsBecomeNamesWhenValueStarts) {
    auto calculator = Calculator();
    instructiontest::Read(*calculator, "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><FUNCTION>sin</FUNCTION>"
                                       "<OPERATOR>+ plus</OPERATOR><TYPE>1</TYPE><VALUE>12</VALUE></VALUECONFIG>"
                                       "<VALUECONFIG ID = \"b\"><INDEX>2</INDEX><FUNCTION>!</FUNCTION>"
                                       "<OPERATOR>&lt; ist kleiner</OPERATOR><TYPE>Wert</TYPE><VALUE>2.5</VALUE>"
                                       "<NAME>skipped</NAME></VALUECONFIG><UNKNOWN><VALUECONFIG/></UNKNOWN>"
                                       "<VALUECONFIG><INDEX>3</INDEX></VALUECONFIG>");
    // Five elements lead to two lines: the VALUECONFIG inside UNKNOWN is skipped with its parent,
    // and the last one has no VALUE and is not taken over.
    ASSERT_EQ(calculator->GetCountValueConfigs(), 2);
    const struct {
        const char* index;
        const char* function;
        const char* op;
        const char* type;
        const char* value;
    } cases[] = {{"1", "DEF_SINUS", "DEF_PLUS", "DEF_REFERENCE", "12"},
                 {"2", "DEF_INVERT", "DEF_LESS", "DEF_VALUE", "2.5"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(calculator->GetFunctionWithIndex(c.index).GetString(), c.function);
        EXPECT_STREQ(calculator->GetOperatorWithIndex(c.index).GetString(), c.op);
        EXPECT_STREQ(calculator->GetTypeWithIndex(c.index).GetString(), c.type);
        EXPECT_STREQ(calculator->GetValueWithIndex(c.index).GetString(), c.value);
    }
    // The output uses only the new names, keeps the IDs of the lines and drops the unknown NAME,
    // so a file is converted by being read and saved once.
    EXPECT_EQ(instructiontest::Written(*calculator),
              "<INSTRUCTION TYPE = \"DEF_CALCULATOR\">\n"
              "\t<VALUECONFIG ID = \"a\">\n\t\t<INDEX>1</INDEX>\n\t\t<FUNCTION>DEF_SINUS</FUNCTION>\n"
              "\t\t<OPERATOR>DEF_PLUS</OPERATOR>\n\t\t<TYPE>DEF_REFERENCE</TYPE>\n\t\t<VALUE>12</VALUE>\n"
              "\t</VALUECONFIG>\n"
              "\t<VALUECONFIG ID = \"b\">\n\t\t<INDEX>2</INDEX>\n\t\t<FUNCTION>DEF_INVERT</FUNCTION>\n"
              "\t\t<OPERATOR>DEF_LESS</OPERATOR>\n\t\t<TYPE>DEF_VALUE</TYPE>\n\t\t<VALUE>2.5</VALUE>\n"
              "\t</VALUECONFIG>\n"
              "</INSTRUCTION>\n");
}

// Assignment makes the line equal in every written part, its ID as well. Copying a whole
// calculator behaves differently and gives the lines new IDs.
TEST(CalculatorInstructionTest, LinesAreAssignedMemberWiseTheirIdIncluded) {
    std::unique_ptr<CVARDOCalcValueConfig> source(Line("3", "DEF_REFERENCE", "17", "DEF_MINUS", "DEF_ABSOLUT"));
    CVARDOCalcValueConfig line;
    ASSERT_NE(line.GetId(), source->GetId());
    line = *source;
    EXPECT_EQ(line.GetId(), source->GetId());
    EXPECT_EQ(instructiontest::WrittenLine(line), instructiontest::WrittenLine(*source));
    // Changing the source afterwards shows that the values were copied and are not shared.
    source->SetValue("18");
    EXPECT_EQ(line.GetValue(), "17");
}

// Names are matched without regard to case. For no operator the display text is one blank, for no
// function it is empty, and the two must not be mixed up in comparisons.
TEST(CalculatorInstructionTest, DisplayTextsAndFunctionCodes) {
    EXPECT_EQ(CVARDOCalculatorInstruction::GetOperatorDisplayText("def_plus"), "+ plus");
    EXPECT_EQ(CVARDOCalculatorInstruction::GetOperatorDisplayText("DEF_GREATER"), G("> ist größer"));
    EXPECT_EQ(CVARDOCalculatorInstruction::GetOperatorDisplayText("DEF_EMPTY"), " ");
    EXPECT_EQ(CVARDOCalculatorInstruction::GetOperatorDisplayText("DEF_NONE"), " ");
    EXPECT_EQ(CVARDOCalculatorInstruction::GetFunctionDisplayText("DEF_INVERT"), "!");
    EXPECT_EQ(CVARDOCalculatorInstruction::GetFunctionDisplayText("DEF_NONE"), "");
    // Case is ignored here too, as "LOG10" and "Cos" show, and a text that names no function gives
    // 0.
    const struct {
        const char* text;
        int code;
    } codes[] = {{"LOG10", 10}, {"!", 13}, {"?", 14}, {"sinh", 2}, {"Cos", 3}, {"rand", 12}, {"x", 0}, {" ", 0}};
    for (const auto& c : codes)
        EXPECT_EQ(CVARDOCalculatorInstruction::GetCalcFunctionCode(c.text), c.code) << c.text;
}

// Two lines are held, so positions 1 and 2 are expected. Index 3 leaves a gap at 2 and lies beyond
// the count.
TEST(CalculatorInstructionTest, LinesOffThePositionsAreKeptInTheFileButNotSentOrReported) {
    auto calculator = Calculator();
    calculator->AddValueConfig(Line("1", "DEF_REFERENCE", "7"));
    calculator->AddValueConfig(Line("3", "DEF_REFERENCE", "9"));
    auto reread = Calculator();
    instructiontest::ReadElement(*reread, instructiontest::Written(*calculator));
    // The file keeps the line with its index, so saving does not lose it.
    EXPECT_EQ(reread->GetValueWithIndex("3"), "9");
    CMapStringToString references;
    instructiontest::OwningEntry owner;
    EXPECT_TRUE(calculator->GetAllReferences(owner, references));
    // Only the reference at position 1 is reported; the 9 in the line with index 3 is left out.
    EXPECT_EQ(references.GetCount(), 1);
    CString position;
    EXPECT_TRUE(references.Lookup("7", position));
    EXPECT_EQ(position, "1");

    apptest::LogCapture log;
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_CALCULATOR);
    IWorkingTableEntry* raw = entry;
    EXPECT_FALSE(calculator->WriteToWorkTable(raw, 2024));
    EXPECT_NE(log.Lines().find("CVARDOCalculatorInstruction::WriteToWorkTable - Failed to get value config with "
                               "index 2"),
              std::string::npos);
}

// The ids are compared as text, so "07" is not the id "7" although the numbers are equal. The
// third line holds the same text as a plain value, which must never be rewritten.
TEST(CalculatorInstructionTest, ReferencesAreRewrittenOnlyOnExactText) {
    auto calculator = Calculator();
    calculator->AddValueConfig(Line("1", "DEF_REFERENCE", "7"));
    calculator->AddValueConfig(Line("2", "def_reference", "07"));
    calculator->AddValueConfig(Line("3", "DEF_VALUE", "7"));
    instructiontest::OwningEntry owner;
    calculator->UpdateInstructionReferencesWithTableId(owner, "7", "70");
    EXPECT_EQ(calculator->GetValueWithIndex("1"), "70");
    EXPECT_EQ(calculator->GetValueWithIndex("2"), "07");
    EXPECT_EQ(calculator->GetValueWithIndex("3"), "7");
}

TEST(CalculatorInstructionTest, CopiesGetNewIdsAndJoinTheLinesHeld) {
    auto calculator = Calculator();
    calculator->AddValueConfig(Line("1", "DEF_VALUE", "1.5", "DEF_PLUS"));
    calculator->AddValueConfig(Line("2", "DEF_REFERENCE", "4"));
    std::unique_ptr<CVARDOInstruction> clone(calculator->Clone());
    auto* copy = dynamic_cast<CVARDOCalculatorInstruction*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTypeCode(), 50);
    EXPECT_EQ(copy->GetCountValueConfigs(), 2);
    // New IDs keep the lines of the clone distinguishable from those of the original.
    EXPECT_NE(copy->getValueConfigWithIndex("1")->GetId(), calculator->getValueConfigWithIndex("1")->GetId());
    EXPECT_EQ(copy->GetOperatorWithIndex("1"), "DEF_PLUS");
    copy->CopyFrom(*calculator);
    // CopyFrom adds to the lines already there, so 2 + 2 gives 4. A caller who wants a replacement
    // has to start with an empty calculator.
    EXPECT_EQ(copy->GetCountValueConfigs(), 4);
    copy->CopyFrom(*copy);
    // Copying onto itself does nothing; appending its own lines would have made 8.
    EXPECT_EQ(copy->GetCountValueConfigs(), 4);
}

// The chain mixes references and values, with and without a function. The reference 40000 is above
// 32767, so it would come back negative if it were handled as a signed 16-bit number.
TEST(CalculatorInstructionTest, SendsTheChainIntoTheServerObject) {
    auto calculator = Calculator();
    calculator->AddValueConfig(Line("1", "DEF_REFERENCE", "12", "DEF_PLUS", "DEF_SINUS"));
    calculator->AddValueConfig(Line("2", "DEF_VALUE", "2.5", "DEF_TOTHEPOWEROF"));
    calculator->AddValueConfig(Line("3", "DEF_REFERENCE", "40000", "DEF_MINUS", "DEF_ABSOLUT"));
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_CALCULATOR);
    IWorkingTableEntry* raw = entry;
    ASSERT_TRUE(calculator->WriteToWorkTable(raw, 2024));
    CComPtr<ICalculatorInstruction> sent = Sent(entry);
    ASSERT_TRUE(sent);
    CComVariant count;
    ASSERT_EQ(sent->get_OperantsCount(&count), S_OK);
    EXPECT_EQ(count.intVal, 3);
    const struct {
        int position;
        double value;
        bool isId;
        EN_CALC_FUNC function;
    } operands[] = {{1, 12, true, CALC_SIN}, {2, 2.5, false, CALC_NOTHING}, {3, 40000, true, CALC_ABS}};
    for (const auto& o : operands) {
        // The object decides which variant types it returns, so the values are converted to a
        // double and a boolean before they are compared.
        CComVariant value, isId;
        EN_CALC_FUNC function = CALC_NOTHING;
        // Operands are counted from 1, while the operators below are counted from 0: operator 0
        // stands between operands 1 and 2.
        ASSERT_EQ(sent->GetValue(CComVariant(static_cast<INT>(o.position)), &value, &isId, &function), S_OK);
        ASSERT_EQ(value.ChangeType(VT_R8), S_OK);
        ASSERT_EQ(isId.ChangeType(VT_BOOL), S_OK);
        EXPECT_DOUBLE_EQ(value.dblVal, o.value) << o.position;
        EXPECT_EQ(isId.boolVal != VARIANT_FALSE, o.isId) << o.position;
        EXPECT_EQ(function, o.function) << o.position;
    }
    const struct {
        int position;
        char character;
    } operators[] = {{0, '+'}, {1, 'p'}};
    // The operator goes into the record as a single character, and raising to a power is sent as
    // 'p'.
    for (const auto& o : operators) {
        CComVariant character;
        ASSERT_EQ(sent->get_Operator(CComVariant(static_cast<INT>(o.position)), &character), S_OK);
        EXPECT_EQ(static_cast<char>(character.bVal), o.character) << o.position;
    }
    // The last line's operator has no place in the record and is not sent.
    CComVariant last;
    sent->get_Operator(CComVariant(static_cast<INT>(2)), &last);
    EXPECT_NE(static_cast<char>(last.bVal), '-');
}

TEST(CalculatorInstructionTest, RefusesMoreOperandsThanTheDeviceHolds) {
    auto calculator = Calculator();
    // The indexes run from 1 without a gap, so the number of lines is the one thing that can make
    // the write fail.
    for (int position = 1; position <= CVARDOCalculatorInstruction::kMaxOperands; ++position)
        calculator->AddValueConfig(Line(std::to_string(position).c_str(), "DEF_VALUE", "1", "DEF_PLUS"));
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_CALCULATOR);
    IWorkingTableEntry* raw = entry;
    EXPECT_TRUE(calculator->WriteToWorkTable(raw, 2024));

    // The added line is number kMaxOperands + 1, and the logged count of 42 goes with a limit of
    // 41. If the constant changes, this index and the expected message have to follow.
    calculator->AddValueConfig(Line("42", "DEF_VALUE", "1"));
    apptest::LogCapture log;
    EXPECT_FALSE(calculator->WriteToWorkTable(raw, 2024));
    EXPECT_NE(log.Lines().find("CVARDOCalculatorInstruction::WriteToWorkTable - Too many operands: 42"),
              std::string::npos);
}

TEST(CalculatorInstructionTest, WithoutACalculatorObjectNothingIsSent) {
    auto calculator = Calculator();
    calculator->AddValueConfig(Line("1", "DEF_VALUE", "1"));
    // An entry of this kind has no calculator object inside, so the valid line finds no place to
    // go: the write returns false and logs the reason.
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_READMBUS);
    IWorkingTableEntry* raw = entry;
    apptest::LogCapture log;
    EXPECT_FALSE(calculator->WriteToWorkTable(raw, 2024));
    EXPECT_NE(log.Lines().find("CVARDOCalculatorInstruction::WriteToWorkTable - Failed to get calculator interface"),
              std::string::npos);
}

} // namespace
