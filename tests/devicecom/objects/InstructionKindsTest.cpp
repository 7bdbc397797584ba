// The instruction kinds of the device program: their records and typed interfaces.
#include "ObjectTestSupport.h"

#include <cmath>

using namespace objects_test;

namespace {

CComVariant Bool(bool value) {
    return CComVariant(value);
}

CComVariant Float(float value) {
    return CComVariant(value);
}

CComVariant Date(double value) {
    return CComVariant(value, VT_DATE);
}

// --- calculator -------------------------------------------------------------------------------

TEST(CalculatorInstruction, OperandCountLaysOutOrRefusesTheRecord) {
    struct Case {
        int count;
        long bytes;
    } const cases[] = {{1, 5}, {3, 17}, {41, 245}, {0, 0}, {42, 0}, {-5, 0}, {100000, 0}};
    for (const Case& c : cases) {
        auto calc = Create<ICalculatorInstruction>(CLSID_CalculatorInstruction);
        EXPECT_EQ(calc->put_OperantsCount(I4(c.count)), S_OK);
        EXPECT_EQ(Streamed(calc).laenge(), c.bytes) << c.count;
        VARIANT count;
        ASSERT_EQ(calc->get_OperantsCount(&count), S_OK);
        EXPECT_EQ(count.lVal, c.bytes == 0 ? 0 : c.count);
    }
}

TEST(CalculatorInstruction, BuildTakesOnlyValidLengths) {
    auto calc = Create<ICalculatorInstruction>(CLSID_CalculatorInstruction);
    const zuk::DString five = Hex("20 0000803F");
    EXPECT_TRUE(Build(calc, five));
    EXPECT_EQ(ToHex(Streamed(calc)), HexText("20 0000803F"));
    for (long length : {16L, 251L, 4L}) {
        const std::string bytes(static_cast<std::size_t>(length), ' ');
        EXPECT_FALSE(Build(calc, zuk::DString(bytes.data(), length))) << length;
        EXPECT_EQ(Streamed(calc).laenge(), 0) << "a refused record leaves the object empty";
    }
}

TEST(CalculatorInstruction, OperandsAndOperatorsGoToTheirOffsets) {
    auto calc = Create<ICalculatorInstruction>(CLSID_CalculatorInstruction);
    ASSERT_EQ(calc->SetValue_3(Float(2.0f), Bool(false), CALC_SQROOT), S_OK);
    ASSERT_EQ(calc->SetValue(I4(1), I4(12), Bool(true), CALC_ABS), S_OK);
    ASSERT_EQ(calc->put_Operator(I4(0), CComVariant(static_cast<BYTE>('+'))), S_OK);
    ASSERT_EQ(calc->put_Operator_2(CComVariant(static_cast<BYTE>('%'))), S_OK) << "refused, not failed";
    EXPECT_EQ(ToHex(Streamed(calc)), HexText("61 0C00FFFF 2B 20 00000000 20 72 00000040"));

    VARIANT value, isId;
    EN_CALC_FUNC function = CALC_LOGIC;
    ASSERT_EQ(calc->GetValue_2(&value, &isId, &function), S_OK);
    EXPECT_EQ(value.vt, VT_R4);
    EXPECT_EQ(value.fltVal, 0.0f);
    EXPECT_EQ(isId.boolVal, 0);
    EXPECT_EQ(function, CALC_NOTHING);
    ASSERT_EQ(calc->GetValue(I4(1), &value, &isId, &function), S_OK);
    EXPECT_EQ(value.vt, VT_UI2);
    EXPECT_EQ(value.uiVal, 12);
    EXPECT_EQ(isId.boolVal, 1) << "an ID is flagged with 1, not -1";
    EXPECT_EQ(function, CALC_ABS);
    VARIANT op1, op0;
    ASSERT_EQ(calc->get_Operator_1(&op1), S_OK);
    ASSERT_EQ(calc->get_Operator(I4(0), &op0), S_OK);
    EXPECT_EQ(op1.bVal, '+');
    EXPECT_EQ(op0.bVal, '+');
}

TEST(CalculatorInstruction, RefusalsChangeNothingAndStillSucceed) {
    auto calc = Create<ICalculatorInstruction>(CLSID_CalculatorInstruction);
    ASSERT_EQ(calc->SetValue_1(Float(1.0f), Bool(false), CALC_SIN), S_OK);
    const std::string before = ToHex(Streamed(calc));
    EXPECT_EQ(calc->SetValue(I4(4), Float(9.0f), Bool(false), CALC_SIN), S_OK);
    EXPECT_EQ(calc->SetValue(I4(0), Float(9.0f), Bool(false), CALC_SIN), S_OK);
    EXPECT_EQ(ToHex(Streamed(calc)), before);
    // An ID that does not fit in 16 bits is the conversion's failure.
    EXPECT_EQ(calc->SetValue_1(I4(-1), Bool(true), CALC_SIN), DISP_E_OVERFLOW);
    // A function the plain record cannot hold keeps the old letter; the value is written.
    EXPECT_EQ(calc->SetValue_1(Float(3.0f), Bool(false), CALC_ASIN), S_OK);
    EXPECT_EQ(ToHex(Streamed(calc)).substr(0, 10), HexText("73 00004040"));
    VARIANT isId;
    EXPECT_EQ(calc->GetValue(I4(1), nullptr, &isId, nullptr), E_POINTER);
    EXPECT_EQ(calc->GetValue_1(nullptr, nullptr, nullptr), S_OK);
}

TEST(CalculatorInstruction, ConstantWithTheIdPatternReadsAsId) {
    auto calc = Create<ICalculatorInstruction>(CLSID_CalculatorInstruction);
    ASSERT_TRUE(Build(calc, Hex("20 3412FFFF")));
    VARIANT value, isId;
    EN_CALC_FUNC function;
    ASSERT_EQ(calc->GetValue_1(&value, &isId, &function), S_OK);
    EXPECT_EQ(isId.boolVal, 1);
    EXPECT_EQ(value.uiVal, 0x1234);
}

// --- extended calculator ----------------------------------------------------------------------

TEST(CalculatorExInstruction, AppendsUpTo250RecordBytes) {
    auto calc = Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(calc->AppendValue(Float(1.0f)), S_OK) << i;
    EXPECT_EQ(calc->AppendValue(Float(1.0f)), E_FAIL);
    EXPECT_EQ(calc->AppendOpenBracket(), E_FAIL);
    EXPECT_EQ(Streamed(calc).laenge(), 250);
    ASSERT_EQ(calc->Clear(), S_OK);
    EXPECT_EQ(calc->AppendOpenBracket(), S_OK);
    LONG count = 0;
    ASSERT_EQ(calc->get_TermCount(&count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(calc->get_TermCount(nullptr), E_INVALIDARG);
}

TEST(CalculatorExInstruction, TermsStreamInTheirRecordForm) {
    auto calc = Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
    ASSERT_EQ(calc->AppendFunction(CALC_ACOS), S_OK);
    EXPECT_EQ(calc->AppendFunction(static_cast<EN_CALC_FUNC>(17)), E_FAIL);
    ASSERT_EQ(calc->AppendOpenBracket(), S_OK);
    ASSERT_EQ(calc->AppendID(I4(0x0102)), S_OK);
    ASSERT_EQ(calc->AppendOperator(CALC_EX_ARITHM_MODULUS), S_OK);
    ASSERT_EQ(calc->AppendStat(I4(7)), S_OK);
    ASSERT_EQ(calc->AppendCloseBracket(), S_OK);
    EXPECT_EQ(calc->AppendID(I4(70000)), DISP_E_OVERFLOW);
    EXPECT_EQ(ToHex(Streamed(calc)), HexText("82 42 80 84 0201 85 25 86 0700 81"));
}

TEST(CalculatorExInstruction, BuildKeepsTheTermsBeforeAFault) {
    auto calc = Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
    EXPECT_FALSE(Build(calc, Hex("80 83 000080")));
    LONG count = 0;
    calc->get_TermCount(&count);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(Build(calc, Hex("80 7F")));
    EXPECT_TRUE(Build(calc, zuk::DString()));
    calc->get_TermCount(&count);
    EXPECT_EQ(count, 0);
    const zuk::DString record = Hex("80 83 0000C03F 85 2A 84 0C00 81 82 20 86 0300");
    ASSERT_TRUE(Build(calc, record));
    EXPECT_EQ(ToHex(Streamed(calc)), ToHex(record));
}

TEST(CalculatorExInstruction, TermsAreHandedOutAsCopies) {
    auto calc = Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
    ASSERT_TRUE(Build(calc, Hex("82 20 85 2A 84 0C00 86 0300")));
    CComPtr<ICalcExTherm> function;
    ASSERT_EQ(calc->Get(0, &function), S_OK);
    VARIANT value;
    ASSERT_EQ(function->get_Value(&value), S_OK);
    EXPECT_EQ(value.vt, VT_UI1);
    EXPECT_EQ(value.bVal, CALC_NOTHING);

    EXPECT_EQ(calc->SubstitudeID(1, I4(99)), E_INVALIDARG) << "an operator term";
    CComPtr<ICalcExTherm> stat;
    ASSERT_EQ(calc->Get(3, &stat), S_OK);
    ASSERT_EQ(calc->SubstitudeID(3, I4(99)), S_OK);
    ASSERT_EQ(stat->get_Value(&value), S_OK);
    EXPECT_EQ(value.uiVal, 3) << "a term handed out earlier stays as it was";
    CComPtr<ICalcExTherm> changed;
    ASSERT_EQ(calc->Get(3, &changed), S_OK);
    EN_CALCEX_TERMTYPE type;
    ASSERT_EQ(changed->get_Type(&type), S_OK);
    EXPECT_EQ(type, CALC_EX_Stat);
    ASSERT_EQ(changed->get_Value(&value), S_OK);
    EXPECT_EQ(value.uiVal, 99);
    CComPtr<ICalcExTherm> none;
    EXPECT_EQ(calc->Get(4, &none), E_INVALIDARG);

    CComPtr<ICalculatorExInstruction> clone;
    ASSERT_EQ(calc->Clone(&clone), S_OK);
    EXPECT_EQ(ToHex(Streamed(clone)), ToHex(Streamed(calc)));
}

// A function letter of a device record that the table does not know keeps its byte: the term's
// value is the letter itself, and appending that value writes the letter again; only a control
// byte has no value of its own. Known letters and values keep theirs.
TEST(CalculatorExInstruction, AForeignFunctionLetterComesBackThroughItsValue) {
    const struct {
        const char* record;
        BYTE value;
        const char* sent;
    } cases[] = {
        {"82 78", 'x', "82 78"},      {"82 FF", 0xFF, "82 FF"},      {"82 22", 0x22, "82 22"},
        {"82 73", CALC_SIN, "82 73"}, {"82 42", CALC_ACOS, "82 42"}, {"82 07", CALC_NOTHING, "82 20"},
    };
    for (const auto& c : cases) {
        auto read = Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
        ASSERT_TRUE(Build(read, Hex(c.record))) << c.record;
        CComPtr<ICalcExTherm> term;
        ASSERT_EQ(read->Get(0, &term), S_OK);
        VARIANT value;
        ASSERT_EQ(term->get_Value(&value), S_OK);
        EXPECT_EQ(value.vt, VT_UI1);
        EXPECT_EQ(value.bVal, c.value) << c.record;
        auto sent = Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
        ASSERT_EQ(sent->AppendFunction(static_cast<EN_CALC_FUNC>(value.bVal)), S_OK) << c.record;
        EXPECT_EQ(ToHex(Streamed(sent)), HexText(c.sent)) << c.record;
    }
    // A value that names a known letter's byte, or no byte, is no function value.
    auto calc = Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
    for (const long refused : {static_cast<long>('s'), 256L, -1L, 0x20L})
        EXPECT_EQ(calc->AppendFunction(static_cast<EN_CALC_FUNC>(refused)), E_FAIL) << refused;
}

// --- state, state integrator and switch -------------------------------------------------------

TEST(StateInstructions, RecordIsEmptyOrTheByteOne) {
    for (REFCLSID clsid : {CLSID_StateInstruction, CLSID_StateIntegrateInstruction}) {
        auto state = Create<IUnknown>(clsid);
        EXPECT_TRUE(Build(state, Hex("31")));
        EXPECT_EQ(ToHex(Streamed(state)), "31");
        EXPECT_FALSE(Build(state, Hex("3030")));
        EXPECT_EQ(ToHex(Streamed(state)), "31") << "a refused record keeps the flag";
        EXPECT_TRUE(Build(state, Hex("30")));
        EXPECT_EQ(Streamed(state).laenge(), 0);
    }
    auto state = Create<IStateInstruction>(CLSID_StateInstruction);
    ASSERT_EQ(state->put_Invert(I4(1)), S_OK);
    VARIANT invert;
    ASSERT_EQ(state->get_Invert(&invert), S_OK);
    EXPECT_EQ(invert.vt, VT_I4);
    EXPECT_EQ(invert.lVal, 1);
    EXPECT_EQ(state->put_Invert(Text("maybe")), DISP_E_TYPEMISMATCH);
}

TEST(SwitchInstruction, BordersFlagsAndRecordBytes) {
    auto sw = Create<ISwitchInstruction>(CLSID_SwitchInstruction);
    ASSERT_EQ(sw->SetLowerBorder(Bool(true), I4(1234), nullptr), S_OK);
    ASSERT_EQ(sw->SetUpperBorder(Bool(true), Bool(true), Float(25.5f), nullptr), S_OK);
    ASSERT_EQ(sw->put_InvertLogik(Bool(true)), S_OK);
    VARIANT isAddress, value, use;
    ASSERT_EQ(sw->GetLowerBorder(&isAddress, &value), S_OK);
    EXPECT_EQ(isAddress.vt, VT_BOOL);
    EXPECT_EQ(isAddress.boolVal, 8);
    EXPECT_FLOAT_EQ(value.fltVal, 1234.0f);
    ASSERT_EQ(sw->SetUpperBorder(Bool(false), Bool(true), Float(1.0f), nullptr), S_OK);
    ASSERT_EQ(sw->GetUpperBorder(&use, &isAddress, &value), S_OK);
    EXPECT_EQ(use.boolVal, 0);
    EXPECT_EQ(isAddress.boolVal, 0);
    EXPECT_EQ(value.fltVal, 0.0f);
    EXPECT_EQ(ToHex(Streamed(sw)), HexText("0C 0000 00000000 00409A44 00000000"));
    EXPECT_EQ(sw->GetUpperBorder(&use, nullptr, &value), E_POINTER);
}

TEST(SwitchInstruction, TakesExactly15BytesAsTheyAre) {
    auto sw = Create<ISwitchInstruction>(CLSID_SwitchInstruction);
    const zuk::DString record = Hex("E1 0300 0000003F 0000C841 00000000");
    ASSERT_TRUE(Build(sw, record));
    EXPECT_EQ(ToHex(Streamed(sw)), ToHex(record));
    EXPECT_FALSE(Build(sw, Hex("00 0000 00000000 00000000 000000")));
    EXPECT_FALSE(Build(sw, Hex("00 0000 00000000 00000000 0000000000")));
    EXPECT_EQ(ToHex(Streamed(sw)), ToHex(record));
    VARIANT leading;
    ASSERT_EQ(sw->get_LeadingAddress(&leading), S_OK);
    EXPECT_EQ(leading.uiVal, 3);
}

// --- timers -----------------------------------------------------------------------------------

TEST(TimerInstruction, CountNeedsATypeAndTheTypeNeverSwitches) {
    auto timer = Create<ITimerInstruction>(CLSID_TimerInstruction);
    VARIANT result;
    ASSERT_EQ(timer->SetTimerCount(I4(3), &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    ASSERT_EQ(timer->SetTimerType(TIMER_WEEK), S_OK);
    ASSERT_EQ(timer->SetTimerType(TIMER_SPECIALDAY), S_OK);
    EN_TIMER_TYPE type;
    timer->GetTimerType(&type);
    EXPECT_EQ(type, TIMER_WEEK);
    ASSERT_EQ(timer->SetTimerCount(I4(3), &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    VARIANT time;
    ASSERT_EQ(timer->GetTimerAt(I4(2), &time), S_OK);
    EXPECT_EQ(time.vt, VT_DATE);
    EXPECT_EQ(time.date, 0.0);
}

TEST(TimerInstruction, WeekEntriesAreTimesOfDayInTwoSecondSteps) {
    auto timer = Create<ITimerInstruction>(CLSID_TimerInstruction);
    timer->SetTimerType(TIMER_WEEK);
    VARIANT result;
    struct Case {
        double time;
        int success;
        const char* entry;
    } const cases[] = {{0.5 + 1.0 / 86400, 1, "6054"}, {1.0, 1, "C0A8"}, {1.5, 0, nullptr}};
    for (const Case& c : cases) {
        timer->SetTimerCount(I4(1), &result);
        ASSERT_EQ(timer->SetTimerAt(I4(0), Date(c.time), &result), S_OK);
        EXPECT_EQ(result.lVal, c.success) << c.time;
        if (c.entry != nullptr) {
            EXPECT_EQ(ToHex(Streamed(timer)).substr(2), c.entry) << c.time;
        }
    }
    ASSERT_EQ(timer->SetTimerAt(I4(1), Date(0.25), &result), S_OK);
    EXPECT_EQ(result.lVal, 0) << "position equal to the count";
    VARIANT time;
    timer->SetTimerAt(I4(0), Date(0.5 + 1.0 / 86400), &result);
    ASSERT_EQ(timer->GetTimerAt(I4(0), &time), S_OK);
    EXPECT_DOUBLE_EQ(time.date, 0.5);
}

TEST(TimerInstruction, WeekDaysRecordAndRemoval) {
    auto timer = Create<ITimerInstruction>(CLSID_TimerInstruction);
    timer->SetTimerType(TIMER_WEEK);
    VARIANT result;
    timer->AddTimer(Date(0.25), &result);
    timer->AddTimer(Date(0.75), &result);
    timer->AddTimer(Date(0.5), &result);
    ASSERT_EQ(timer->SetWeekDays(1, 1, 1, 1, 1, 0, 0, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    ASSERT_EQ(timer->RemoveTimer(I4(1), &result), S_OK);
    EXPECT_EQ(ToHex(Streamed(timer)), HexText("3E 302A 6054"));
    LONG mo, tu, we, th, fr, sa, su;
    ASSERT_EQ(timer->GetWeekDays(&mo, &tu, &we, &th, &fr, &sa, &su, &result), S_OK);
    EXPECT_EQ(mo + tu + we + th + fr, 5);
    EXPECT_EQ(sa + su, 0);
    timer->RemoveTimer(I4(1), &result);
    ASSERT_EQ(timer->RemoveTimer(I4(0), &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    EXPECT_EQ(Streamed(timer).laenge(), 0);
    timer->AddTimer(Date(0.25), &result);
    EXPECT_EQ(ToHex(Streamed(timer)), "00302A") << "removing the last entry cleared the weekdays";
}

TEST(TimerInstruction, SpecialDayHeadAndDates) {
    auto timer = Create<ITimerInstruction>(CLSID_TimerInstruction);
    ASSERT_TRUE(Build(timer, Hex("83 80510100")));
    EN_TIMER_TYPE type;
    timer->GetTimerType(&type);
    EXPECT_EQ(type, TIMER_SPECIALDAY);
    VARIANT time;
    ASSERT_EQ(timer->GetTimerAt(I4(0), &time), S_OK);
    EXPECT_DOUBLE_EQ(time.date, 29222.0) << "1980-01-02, one day after the device clock's start";
    EXPECT_EQ(ToHex(Streamed(timer)), HexText("83 80510100"));
    VARIANT result;
    ASSERT_EQ(timer->SetWeekDays(1, 1, 1, 1, 1, 1, 1, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);

    auto empty = Create<ITimerInstruction>(CLSID_TimerInstruction);
    ASSERT_TRUE(Build(empty, Hex("7F")));
    EXPECT_EQ(Streamed(empty).laenge(), 0) << "weekdays without entries stream nothing";
}

TEST(MultiFunctionTimer, RecordFieldsAndReplacedValues) {
    auto mft = Create<IMultiFunctionTimer>(CLSID_MultiFunctionTimer);
    ASSERT_TRUE(Build(mft, Hex("32 01 0900 1E00 0B00 0000 02 02 00000000")));
    EXPECT_TRUE(Build(mft, Hex("32 01 0900 1E00 0B00 0000 02 02 000000")));
    EXPECT_EQ(ToHex(Streamed(mft)), std::string(32, '0')) << "a 15-byte record leaves every field 0";
    ASSERT_TRUE(Build(mft, Hex("0F 01 0900 1E00 0B00 FFFF 03 02 FFFFFFFF AA")));
    EXPECT_EQ(ToHex(Streamed(mft)), HexText("00 01 0900 1E00 0B00 0000 03 02 00000000"));

    EXPECT_EQ(mft->SetTimerType(static_cast<EN_MICROTIMER_TYPE>(35)), S_OK);
    EN_MICROTIMER_TYPE type;
    mft->GetTimerType(&type);
    EXPECT_EQ(type, MC_INVALID);
    ASSERT_EQ(mft->put_Resolution(CComVariant(static_cast<BYTE>('2'))), S_OK);
    VARIANT resolution;
    mft->get_Resolution(&resolution);
    EXPECT_EQ(resolution.bVal, '0');
    EXPECT_EQ(ToHex(Streamed(mft)).substr(2, 2), "02");
    ASSERT_EQ(mft->put_StartStatus(I4(7)), S_OK);
    VARIANT status;
    mft->get_StartStatus(&status);
    EXPECT_EQ(status.bVal, 1);
    EXPECT_EQ(mft->put_SignalID(I4(-1)), DISP_E_OVERFLOW);
}

} // namespace
