// The formula engine against the server's real CalculatorExInstruction: the errors and terms of
// the language's edge cases, the rebuilt texts, compile-rebuild-compile of random formulas, the
// vocabulary menus, the id check and the editor's messages.
#include "CalcExTestSupport.h"
#include "InstructionTestSupport.h"
#include "AppTestSupport.h"

#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOCalcExCompiler.h"
#include "app/model/instructions/CVARDOCalcExFormatter.h"
#include "app/model/instructions/CVARDOCalcExIdCheck.h"
#include "app/model/instructions/CVARDOCalcExTerm.h"
#include "app/model/instructions/CVARDOCalcExVocabulary.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace {

using calcextest::Terms;

// Cases compile into an object of their own, so terms left by one formula cannot show up in the
// result of the next.
CComPtr<ICalculatorExInstruction> NewObject() {
    return instructiontest::Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
}

// "status:start:end" of each record, separated by blanks.
std::string Errors(const CalcExCompileResult& errors) {
    // An empty result gives "", which the tests read as success. The end position is exclusive:
    // the open bracket of "(1+2" is reported as "1:0:1", status 1 for the single character at
    // index 0.
    std::ostringstream text;
    // The write position is above 0 only once a record is in the stream, so the first record gets
    // no leading blank and the text compares exactly.
    for (const CalcExError& error : errors)
        text << (text.tellp() > 0 ? " " : "") << error.status << ':' << error.start << ':' << error.end;
    return text.str();
}

// The formatter takes the position by reference and moves it, so it needs a variable starting at
// 0. The last argument is false to format all terms up to the count; true would stop after one
// operand.
CString Rebuilt(ICalculatorExInstruction* object) {
    LONG position = 0;
    return CVARDOCalcExFormatter::FormatCalcExTerm(object, position, CVARDOCalcExTerm::Count(object), false);
}

// Gives count operands with count - 1 operators between them: Joined("1", "+", 3) is "1+1+1". The
// operand is written before the loop, so a count of 0 or less still yields one.
std::string Joined(const char* operand, const char* op, int count) {
    std::string text = operand;
    for (int i = 1; i < count; ++i)
        text += std::string(op) + operand;
    return text;
}

// errors holds the expected text of Errors(), where "" means that the formula compiles. terms
// holds the expected text of Terms(), including the terms appended before an error stopped the
// compile; nullptr leaves the terms unchecked.
struct Case {
    std::string text;
    bool idCheckOff;
    const char* errors;
    const char* terms;
};

// The first number in each expected record is the row of the message list in TheEditorsMessages,
// counted from 0: 0 invalid, 1 brackets, 2 missing value, 3 incomplete, 5 too long, 6 invalid
// reference, 7 missing operator, 8 number expected.
TEST(CalcExEngineTest, ErrorsAndTermsOfTheLanguage) {
    // Constructing the lookup makes it the current one and destroying it clears that again, so it
    // has to live across the whole loop for the id check to find it.
    calcextest::Lookup lookup;
    // 36 ones and 35 plus signs make 71 characters, so an appended "+1" begins at index 71, where
    // the refusal is expected. Values of 5 bytes and operators of 2 would come to 36 * 5 + 35 * 2
    // = 250.
    const std::string limit = Joined("1", "+", 36);
    // Some rows differ only in where the text stops being a token. "1.2.3" is read as the number
    // 1.2 and then fails at the second point, index 3, up to the text's end at 5. "12abc" splits
    // into a number and an unknown word, so just the word at 2 to 5 is reported. A start of -1
    // marks errors with no token to point at, such as the missing operand after "1 +".
    const Case cases[] = {
        {"", false, "", ""},
        {"1,5", false, "", "v1.5"},
        {"1.5 ", false, "", "v1.5"},
        // Numbers, and characters that start no token: the error runs to the end of the text.
        {"1.", false, "0:0:2", ""},
        {".5", false, "0:0:2", ""},
        {"1,2,3", false, "0:3:5", ""},
        {"5 + .5", false, "0:4:6", ""},
        {"1.2.3", false, "0:3:5", ""},
        {"1 ? 2", false, "0:2:5", ""},
        {"1 \xE4", false, "0:2:3", ""},
        {"1\r2", false, "0:1:3", ""},
        // Words are case-sensitive; every unknown word is reported.
        {"Sin(1)", false, "0:0:3", ""},
        {"1 and 2 or 3", false, "0:2:5 0:8:10", ""},
        {"12abc", false, "0:2:5", ""},
        {"1 AND 2 OR 3 XOR 4", false, "", "v1 o38 v2 o124 v3 o94 v4"},
        {"1^2%3", false, "", "v1 o112 v2 o37 v3"},
        // Brackets.
        {"(1+2", false, "1:0:1", ""},
        {"1+2)", false, "1:3:4", ""},
        {")(", false, "1:0:1 1:1:2", ""},
        {"ref(5", false, "1:3:4", ""},
        {"((1))", false, "", "( ( v1 ) )"},
        {"()", false, "2:1:1", "("},
        // Operands and operators.
        {"1 2", false, "7:2:2", "v1"},
        {"1 +", false, "3:-1:3", "v1 o43"},
        {"+1", false, "2:0:0", ""},
        {"1 * * 2", false, "2:4:4", "v1 o42"},
        {";", false, "0:0:1", ""},
        {"1+2;3", false, "", "v1 o43 v2"},
        {"-5", false, "", "v-5"},
        {"99999999999999999999", false, "", "v1e+20"},
        {"3 - -5", false, "", "v3 o45 v-5"},
        {"-", false, "3:-1:1", ""},
        {"-(5)", false, "8:1:2", ""},
        {"-ref(1)", false, "8:1:4", ""},
        // Functions take exactly one bracketed argument.
        {"sin(2)*abs(-1)", false, "", "f1 ( v2 ) o42 f11 ( v-1 )"},
        {"TRUE(1) + NOT(0) + rand(3)", false, "", "f14 ( v1 ) o43 f13 ( v0 ) o43 f12 ( v3 )"},
        {"sin 1", false, "1:4:5", "f1"},
        {"sin", false, "1:-1:-1", "f1"},
        {"1 sin(2)", false, "7:2:2", "v1"},
        // References.
        {"ref(70000)", false, "6:4:9", ""},
        {"ref(70000)", true, "5:9:9", ""},
        {"ref(65200)+valid(65535)", false, "", "#65200 o43 s65535"},
        {"ref(1.0)", false, "2:4:4", ""},
        {"ref 3", false, "1:4:5", ""},
        {"ref", false, "3:-1:3", ""},
        {"ref(3) ref(65100)", false, "7:7:7", "#3"},
        {"valid(3 4)", false, "6:8:9", ""},
        // if( c ; a ; b ).
        {"if(1;2;3)", false, "", "( ( v1 ) o63 ( v2 ) ( v3 ) )"},
        {"if(1;2)", false, "1:6:7", "( ( v1 ) o63 ( v2"},
        {"if(1)", false, "1:4:5", "( ( v1"},
        {"if 1", false, "1:3:4", "("},
        {"if", false, "3:-1:2", "("},
        {"1 if(1;2;3)", false, "7:2:2", "v1"},
        {"if(;1;2)", false, "0:3:4", "( ("},
        // The budget of 250 bytes: 36 values and 35 operators fill it.
        {limit, false, "", nullptr},
        {limit + "+1", false, "5:71:71", nullptr},
        // A CR LF pair counts as one character in every position after it.
        {"1\r\n+ x", false, "0:4:5", ""},
        {"(1\r\n+\r\n2))", false, "1:7:8", ""},
        {"1\r\n\r\n2", false, "7:3:3", "v1"},
    };
    // Only id 3 exists as an entry, so ref(3) passes the check while 70000 fails it. The ids from
    // 65100 up need no entry.
    lookup.entries = {"3"};
    for (const Case& c : cases) {
        CComPtr<ICalculatorExInstruction> object = NewObject();
        ASSERT_TRUE(object);
        // The id check decides which error an impossible id gives: ref(70000) is status 6 at the
        // number when checked, and status 5 after the number when unchecked, because then the
        // server object is what refuses it.
        const CalcExCompileResult errors =
            CVARDOCalcExCompiler::CompileCalcExTerm(c.text.c_str(), object, c.idCheckOff);
        EXPECT_EQ(Errors(errors), c.errors) << c.text;
        // The rows built from limit carry no term text; TheBudgetHoldsExactlyThirtySixValues
        // covers their number of terms.
        if (c.terms != nullptr) {
            EXPECT_EQ(Terms(object), c.terms) << c.text;
        }
        // Without an object the text is only checked: the same result, but nothing refuses.
        const std::string checked = std::string(c.errors).starts_with("5:") ? "" : c.errors;
        // Refusals of status 5 in this table come from appending to the object, so they vanish
        // here: limit + "+1" gives "5:71:71" with an object and no record without one. The other
        // statuses must be found by the compiler alone, at the same positions.
        EXPECT_EQ(Errors(CVARDOCalcExCompiler::CompileCalcExTerm(c.text.c_str(), nullptr, c.idCheckOff)), checked)
            << c.text;
    }
}

// The budget counts bytes, while Count gives terms: 36 values and 35 operators are 71 terms.
TEST(CalcExEngineTest, TheBudgetHoldsExactlyThirtySixValues) {
    CComPtr<ICalculatorExInstruction> object = NewObject();
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm(Joined("1", "+", 36).c_str(), object, false).empty());
    EXPECT_EQ(CVARDOCalcExTerm::Count(object), 71);
    CComPtr<ICalculatorExInstruction> twelve = NewObject();
    // The if form costs more terms than its text suggests. "( ( v1 ) o63 ( v2 ) ( v3 ) )" has an
    // outer pair of brackets, three bracketed arguments of 3 terms each and one operator: 2 + 9 +
    // 1 = 12.
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm("if(1;2;3)", twelve, false).empty());
    EXPECT_EQ(CVARDOCalcExTerm::Count(twelve), 12);
}

// With nullptr there is no server object to refuse a term, so the compiler needs a limit of its
// own to stop at the same place on very deep input.
TEST(CalcExEngineTest, NestingBeyondTheBudgetIsRefusedWithoutAnObjectToo) {
    // 20000 open brackets go far past the limit, and the text is balanced, so the reported error
    // is the nesting and not a missing bracket.
    const std::string deep = std::string(20000, '(') + "1" + std::string(20000, ')');
    EXPECT_EQ(Errors(CVARDOCalcExCompiler::CompileCalcExTerm(deep.c_str(), nullptr, true)), "5:250:250");
    CComPtr<ICalculatorExInstruction> object = NewObject();
    EXPECT_EQ(Errors(CVARDOCalcExCompiler::CompileCalcExTerm(deep.c_str(), object, true)), "5:250:250");
    // The brackets at index 0 to 249 were appended before the one at index 250 was refused; the
    // partial terms stay in the object for the caller to deal with.
    EXPECT_EQ(CVARDOCalcExTerm::Count(object), 250);
    // One bracket fewer than the 250 that fill the object is still accepted by the check without
    // an object, which pins the limit from below.
    const std::string deepest = std::string(249, '(') + "1" + std::string(249, ')');
    EXPECT_EQ(Errors(CVARDOCalcExCompiler::CompileCalcExTerm(deepest.c_str(), nullptr, true)), "");
}

// Tokens are followed by one blank, the last one included, so the rebuilt texts end in a blank. A
// function or if is written together with its bracket, ref(7) stays free of inner blanks, and a
// decimal comma comes back as a point. The third argument in "if(1;if(2;3;4);(5))" keeps the
// brackets it was typed with, apart from those the if form adds.
TEST(CalcExEngineTest, RebuildsTheTextOfTheTerms) {
    const struct {
        const char* text;
        const char* rebuilt;
    } cases[] = {
        {"if(ref(1)>5;1;0)", "if( ref(1) > 5 ; 1 ; 0 ) "},
        {"sin(2)*ref(7)", "sin( 2 ) * ref(7) "},
        {"", ""},
        {"(1+2)*3", "( 1 + 2 ) * 3 "},
        {"sin(1+2) - -2.5", "sin( 1 + 2 ) - -2.5 "},
        {"0.00001 + 123456.5 + 1,25", "0.00001 + 123456.5 + 1.25 "},
        {"valid(9) AND ref(65535) XOR 1^2", "valid(9) AND ref(65535) XOR 1 ^ 2 "},
        {"if(1;if(2;3;4);(5))", "if( 1 ; if( 2 ; 3 ; 4 ) ; ( 5 ) ) "},
        {"if(if(1;2;3)=2;abs(1);0) * 2", "if( if( 1 ; 2 ; 3 ) = 2 ; abs( 1 ) ; 0 ) * 2 "},
    };
    for (const auto& c : cases) {
        CComPtr<ICalculatorExInstruction> object = NewObject();
        // The id check is off because no lookup is set here, and ref(1) or valid(9) would be
        // refused as unknown ids.
        ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm(c.text, object, true).empty()) << c.text;
        EXPECT_EQ(Rebuilt(object), c.rebuilt) << c.text;
    }
}

// A device term whose operator or function code has no word keeps its code in the text, and the
// text compiles to the same terms; the code form of a code that has a word is no token.
TEST(CalcExEngineTest, CodesWithoutAWordKeepTheirCodeInTheText) {
    // The terms are appended directly, since the compiler has no word that would produce operator
    // 33 or functions 0 and 120. The order must be that of a valid formula for the text to compile
    // again.
    CComPtr<ICalculatorExInstruction> device = NewObject();
    ASSERT_EQ(device->AppendValue(CComVariant(1.0)), S_OK);
    ASSERT_EQ(device->AppendOperator(static_cast<EN_CALC_EX_OPERATOR>(33)), S_OK);
    ASSERT_EQ(device->AppendFunction(CALC_NOTHING), S_OK);
    ASSERT_EQ(device->AppendOpenBracket(), S_OK);
    ASSERT_EQ(device->AppendValue(CComVariant(2.0)), S_OK);
    ASSERT_EQ(device->AppendCloseBracket(), S_OK);
    ASSERT_EQ(device->AppendOperator(CALC_EX_ARITHM_PLUS), S_OK);
    // A device's function letter that the server has no value for: its value is the letter.
    ASSERT_EQ(device->AppendFunction(static_cast<EN_CALC_FUNC>('x')), S_OK);
    ASSERT_EQ(device->AppendOpenBracket(), S_OK);
    ASSERT_EQ(device->AppendValue(CComVariant(3.0)), S_OK);
    ASSERT_EQ(device->AppendCloseBracket(), S_OK);
    const CString text = Rebuilt(device);
    // Without the code forms op#33 and fn#0 the formatter would have only the empty text that the
    // vocabulary gives for an unknown code, and the operator or function would be lost.
    EXPECT_EQ(text, "1 op#33 fn#0( 2 ) + fn#120( 3 ) ");
    CComPtr<ICalculatorExInstruction> compiled = NewObject();
    EXPECT_EQ(Errors(CVARDOCalcExCompiler::CompileCalcExTerm(text, compiled, true)), "");
    EXPECT_TRUE(CVARDOCalcExTerm::SameTerms(device, compiled)) << Terms(compiled);
    // 43 is the code of + and 1 that of sin, so their code forms are refused and a term has just
    // one spelling. 256 no longer fits in one byte, and "op#" without digits names no code.
    for (const char* refused : {"1 op#43 2", "fn#1(2)", "1 op#256 2", "1 op# 2"}) {
        CComPtr<ICalculatorExInstruction> object = NewObject();
        EXPECT_NE(Errors(CVARDOCalcExCompiler::CompileCalcExTerm(refused, object, true)), "") << refused;
    }
}

// The terms are "( v1 o43 v2 )" at positions 0 to 4, then o42 at 5 and v3 at 6. Formatting one
// operand takes the whole bracket and stops on the operator, which lets a caller go on from there.
TEST(CalcExEngineTest, RebuildingOneOperandLeavesThePositionAfterIt) {
    CComPtr<ICalculatorExInstruction> object = NewObject();
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm("(1+2)*3", object, true).empty());
    LONG position = 0;
    EXPECT_EQ(CVARDOCalcExFormatter::FormatCalcExTerm(object, position, CVARDOCalcExTerm::Count(object), true),
              "( 1 + 2 ) ");
    EXPECT_EQ(position, 5);
}

// A well-formed formula of the language, at most `depth` levels deep.
class FormulaMaker {
public:
    // The seed fixes the generator's raw sequence, but how a distribution maps it to a range is
    // left to the standard library, so the same seed can give different formulas with another
    // toolchain.
    explicit FormulaMaker(unsigned seed) : m_random(seed) {}

    // One operand is followed by zero to two pairs of operator and operand, so the text never ends
    // in an operator. Pick(3) runs once, when the loop starts.
    std::string Formula(int depth) {
        std::string text = Operand(depth);
        for (int pairs = Pick(3); pairs > 0; --pairs)
            text += Of(kOperators) + Blanks() + Operand(depth);
        return text;
    }

private:
    // The word operators carry their own blanks because they would otherwise run into a
    // neighbouring word, as in "ANDsin(2)". The symbols need none, and Blanks() adds one at
    // random.
    static constexpr const char* kOperators[] = {"+", "-", "*", "/", "%", "^", "<", "=", ">", " AND ", " OR ", " XOR "};
    // Every entry takes one argument. The if form is missing here because it takes three; Operand
    // builds it separately.
    static constexpr const char* kFunctions[] = {"abs",  "cos", "aCos", "cosh", "exp", "lg",   "ln",  "rand",
                                                 "root", "sin", "aSin", "sinh", "tan", "tanh", "NOT", "TRUE"};
    // Both decimal signs occur, and so do spellings that the formatter need not return unchanged,
    // such as "0,125" and "3.0". The round trip therefore compares terms first and only then
    // rebuilt texts.
    static constexpr const char* kNumbers[] = {"0", "7", "65535", "2.5", "0,125", "0.001", "1234.75", "3.0", "0.00001"};

    // Both ends of the distribution are included, hence count - 1. The count must be at least 1,
    // or the range would be reversed.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    // Taking the array by reference lets the compiler deduce its length, so a word added to a
    // table is picked up without changing a number.
    template <std::size_t N> std::string Of(const char* const (&words)[N]) { return words[Pick(static_cast<int>(N))]; }
    std::string Blanks() { return Pick(2) == 0 ? "" : " "; }
    // Gives 0 to 99 or 65100 to 65535, the highest being 65100 + 435. All of them fit in 16 bits;
    // a larger id would be refused even with the id check off.
    std::string Id() { return std::to_string(Pick(2) == 0 ? Pick(100) : 65100 + Pick(436)); }

    // At depth 0 only kinds 0 to 2 can be drawn, and these do not recurse. The other kinds call
    // Formula with depth - 1, so the recursion ends for any starting depth.
    std::string Operand(int depth) {
        const int kind = Pick(depth > 0 ? 7 : 3);
        switch (kind) {
        case 0:
            return Of(kNumbers);
        case 1:
            // A sign is put before a number only, since the language rejects "-(5)" and "-ref(1)"
            // with status 8.
            return "-" + Of(kNumbers);
        case 2:
            return (Pick(2) == 0 ? "ref(" : "valid(") + Id() + ")";
        case 3:
            return "(" + Formula(depth - 1) + ")";
        case 4:
        // Two of the seven kinds lead to a function call, which doubles its share among the
        // operands.
        case 5:
            return Of(kFunctions) + "(" + Formula(depth - 1) + ")";
        default:
            return "if(" + Formula(depth - 1) + ";" + Formula(depth - 1) + ";" + Formula(depth - 1) + ")";
        }
    }

    std::mt19937 m_random;
};

// The property under test is that rebuilding loses nothing: text to terms, terms to text and back
// to terms must agree, and a second rebuild must not change the text any further.
TEST(CalcExEngineTest, RandomFormulasCompileRebuildAndCompileToTheSameTerms) {
    FormulaMaker maker(20261217);
    int compiled = 0;
    for (int round = 0; round < 400; ++round) {
        const std::string text = maker.Formula(3);
        CComPtr<ICalculatorExInstruction> first = NewObject();
        // With the check off, the random ids need no lookup and the budget is the one accepted
        // reason for an error.
        const CalcExCompileResult errors = CVARDOCalcExCompiler::CompileCalcExTerm(text.c_str(), first, true);
        // Long formulas pass the budget; every other one must compile.
        if (!errors.empty()) {
            ASSERT_EQ(Errors(errors).substr(0, 2), "5:") << text;
            continue;
        }
        ++compiled;
        const CString rebuilt = Rebuilt(first);
        CComPtr<ICalculatorExInstruction> second = NewObject();
        // The rebuilt text describes terms that already fitted into an object, so here even a
        // status 5 is a failure.
        ASSERT_EQ(Errors(CVARDOCalcExCompiler::CompileCalcExTerm(rebuilt, second, true)), "")
            << text << " -> " << rebuilt;
        EXPECT_TRUE(CVARDOCalcExTerm::SameTerms(first, second)) << text << " -> " << rebuilt;
        EXPECT_EQ(Rebuilt(second), rebuilt) << text;
    }
    // Skipped rounds prove nothing about the round trip, so more than half of the 400 formulas
    // must have compiled for the test to count.
    EXPECT_GT(compiled, 200);
}

TEST(CalcExEngineTest, TablesAndMenus) {
    using V = CVARDOCalcExVocabulary;
    // Joins text and code of the entries in menu order, so one comparison covers the words, the
    // codes and the order. "==61" is the operator = with code 61.
    const auto texts = [](const std::vector<CalcExMenuEntry>& menu) {
        std::string joined;
        for (const CalcExMenuEntry& entry : menu)
            joined += std::string(entry.text.GetString()) + "=" + std::to_string(entry.code) + " ";
        return joined;
    };
    // The menu has 12 operators and the table below 13. Code 63 has the text "?" but no menu
    // entry: it is the operator the compiler writes for an if, not one a user can type.
    EXPECT_EQ(texts(V::GetCalcExOperatorMenu()), "+=43 -=45 *=42 /=47 %=37 ^=112 <=60 ==61 >=62 AND=38 OR=124 XOR=94 ");
    EXPECT_EQ(texts(V::GetCalcExFunctionMenu()), "abs=11 cos=3 aCos=16 cosh=4 exp=8 if=65535 lg=10 ln=9 rand=12 root=7 "
                                                 "sin=1 aSin=15 sinh=2 tan=5 tanh=6 NOT=13 TRUE=14 ");
    EXPECT_EQ(texts(V::GetCalcExReferenceMenu().ordered), "ref ...=0 valid ...=1 ");
    EXPECT_EQ(V::GetCalcExOperatorTable().ordered.size(), 13u);
    // Because the lexer does not know 63, a typed "?" starts no token, as the case "1 ? 2" in the
    // language test expects.
    EXPECT_EQ(V::GetCalcExLexerOperators().count(63), 0u);
    // 65535 stands for if in the menu and in the parser only. The compiler turns if into brackets
    // and operator 63, so no function term has this code and the function text for it is empty.
    EXPECT_EQ(V::GetCalcExParserFunctions().at(65535), "if");
    EXPECT_EQ(V::GetCalcExOperatorText(63), "?");
    EXPECT_EQ(V::GetCalcExOperatorText(94), "XOR");
    EXPECT_EQ(V::GetCalcExOperatorText(0), "");
    EXPECT_EQ(V::GetCalcExFunctionText(16), "aCos");
    EXPECT_EQ(V::GetCalcExFunctionText(65535), "");
    EXPECT_EQ(V::GetCalcExFunctionText(0), "");
}

// The system ids 65100 to 65535 are accepted before any lookup exists. Other ids need one, and
// 65099 and 65536 test the values just outside the range.
TEST(CalcExIdCheckTest, SystemIdsAndTheLookupsInTurn) {
    EXPECT_FALSE(CVARDOCalcExIdCheck::IsValidId(5)) << "no lookup set";
    EXPECT_TRUE(CVARDOCalcExIdCheck::IsValidId(65100));
    EXPECT_TRUE(CVARDOCalcExIdCheck::IsValidId(65535));
    EXPECT_FALSE(CVARDOCalcExIdCheck::IsValidId(65536));
    calcextest::Lookup lookup;
    lookup.entries = {"5"};
    lookup.globals = {"6"};
    lookup.network = {"7"};
    apptest::LogCapture log;
    // The three ids are each known to a different source: 5 to the entries, 6 to the global
    // variables, 7 to the network variables.
    for (LONGLONG id : {5, 6, 7})
        EXPECT_TRUE(CVARDOCalcExIdCheck::IsValidId(id)) << id;
    EXPECT_FALSE(CVARDOCalcExIdCheck::IsValidId(8));
    EXPECT_FALSE(CVARDOCalcExIdCheck::IsValidId(65099));
    // The network collection already holds a variable, so even the failed search for 8 fetches
    // nothing.
    EXPECT_EQ(lookup.fetches, 0);
    // An id that is simply not found is an ordinary answer; only a missing part of the program is
    // logged.
    EXPECT_EQ(log.Lines().find("IsValidId"), std::string::npos);
}

// Id 9 is searched while the entries hold only 5, so the check gets past the entries and reaches
// the part that a row changes. The network variables are fetched when the collection is missing
// (count -1) or empty (count 0). With "1" already in it the count is 1, no fetch follows and 9
// stays unknown, although a fetch would have brought it.
TEST(CalcExIdCheckTest, MissingPartsOfTheProgram) {
    const struct {
        void (*change)(calcextest::Lookup&);
        bool valid;
        const char* logged;
        int fetches;
    } cases[] = {
        {[](calcextest::Lookup& l) { l.hasPrograms = false; }, false, nullptr, 0},
        {[](calcextest::Lookup& l) { l.hasDevice = false; }, false,
         "NYXCalcEXDlg::IsValidId - Failed to receive connected device", 0},
        {[](calcextest::Lookup& l) { l.hasGlobals = false; }, false,
         "NYXCalcEXDlg::IsValidId - Failed to get global variable collection", 0},
        {[](calcextest::Lookup& l) { l.hasNetworkCollection = l.collectionAfterFetch = false; }, false,
         "NYXCalcEXDlg::IsValidId - Failed to get network variable Collection", 1},
        {[](calcextest::Lookup& l) {
             l.hasNetworkCollection = false;
             l.fetched = {"9"};
         },
         true, nullptr, 1},
        {[](calcextest::Lookup& l) { l.fetched = {"9"}; }, true, nullptr, 1},
        {[](calcextest::Lookup& l) {
             l.network = {"1"};
             l.fetched = {"9"};
         },
         false, nullptr, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new lookup per row starts from the defaults with a fetch count of 0. It must exist
        // before change runs, and change before the check.
        calcextest::Lookup lookup;
        lookup.entries = {"5"};
        cases[i].change(lookup);
        apptest::LogCapture log;
        EXPECT_EQ(CVARDOCalcExIdCheck::IsValidId(9), cases[i].valid) << i;
        EXPECT_EQ(lookup.fetches, cases[i].fetches) << i;
        const std::string lines = log.Lines();
        if (cases[i].logged != nullptr)
            EXPECT_NE(lines.find(cases[i].logged), std::string::npos) << i << lines;
        else
            EXPECT_EQ(lines.find("IsValidId"), std::string::npos) << i << lines;
    }
}

// Switching the check off drops its result but not its side effects: the network variables are
// still fetched.
TEST(CalcExIdCheckTest, TheCompileRunsTheCheckEvenWhenItIsOff) {
    calcextest::Lookup lookup;
    lookup.hasNetworkCollection = false;
    EXPECT_EQ(Errors(CVARDOCalcExCompiler::CompileCalcExTerm("ref(4)", nullptr, true)), "");
    EXPECT_EQ(lookup.fetches, 1);
    EXPECT_EQ(Errors(CVARDOCalcExCompiler::CompileCalcExTerm("valid(4)", nullptr, false)), "6:6:7");
    // The first fetch created the collection but brought no variable. Its count is now 0 instead
    // of -1, which leads to another fetch.
    EXPECT_EQ(lookup.fetches, 2);
}

TEST(CalcExEngineTest, TheEditorsMessages) {
    const char* const messages[] = {
        "Der Ausdruck ist ungültig.",
        "Ungültige Klammerung.",
        "Fehlender Wert",
        "Ausdruck ist unvollständig.",
        "Unvollständiger Teilausdruck - Fehlender Operator",
        "Der eingegeben Ausdruck ist zu lang. Die maximal unterstützte Länge von 250 Bytes wird überschritten.",
        "Die angegebene Referenz ist ungültig.",
        "Fehlender Operator.",
        "Zahl erwartet.",
    };
    // The status is used as the index into messages and as the offset of the resource id, so the
    // enumeration, the resource texts and this array must keep the same order. The array needs an
    // entry for each status below CALCEX_SUCCESS.
    for (UINT status = CALCEX_INVALID; status < CALCEX_SUCCESS; ++status)
        EXPECT_EQ(vardo::LoadText(kCalcExFirstMessageId + status), apptest::G(messages[status])) << status;
    // The text tells the user that formulas run from left to right, brackets excepted: 1 + 2 * 3
    // gives 9, not 7.
    EXPECT_EQ(vardo::LoadText(120), apptest::G("Der Formel-Rechner unterstützt keine Punkt- vor Strichrechnung. Die "
                                               "Formeln werden, mit der Ausnahme von geklammerten Ausdrücken, von "
                                               "links nach rechts abgearbeitet. "));
    EXPECT_EQ(vardo::LoadText(33065), "Fehler");
}

} // namespace
