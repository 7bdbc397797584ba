// The conversions against the golden values of their rules and the mended faults.
#include "AppTestSupport.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/NumberText.h"

#include <cstring>
#include <cmath>
#include <charconv>
#include <climits>
#include <gtest/gtest.h>

using apptest::G;

namespace {

// The sink is handed only the frequency and duration, so the count lives outside the fixture.
// Tests that check several inputs must reset it before each one.
int gBeeps = 0;

// Every beep must be 3000 Hz for 500 ms; a different one fails the test that caused it.
void CountBeep(DWORD frequency, DWORD duration) {
    EXPECT_EQ(frequency, 3000u);
    EXPECT_EQ(duration, 500u);
    ++gBeeps;
}

// Google Test builds a new fixture for each test, so no registry store or beep count carries over.
// m_config is declared before m_conversions, so the store is in place when the conversions are
// built and outlasts them.
class ConversionsTest : public testing::Test {
protected:
    void SetUp() override {
        gBeeps = 0;
        // The sink is shared by the whole process, so the one found here is kept and put back in
        // TearDown, even after a failed test.
        m_previousSink = win::SetBeepSink(CountBeep);
    }
    void TearDown() override { win::SetBeepSink(m_previousSink); }

    apptest::ScopedConfigHome m_config;
    CVARDOConversions m_conversions;
    win::BeepSink m_previousSink = nullptr;
};

// Runs in three stages: lookups with no application object, which fail and log; the same kind of
// lookup with one; and empty texts, which log a line of their own.
TEST_F(ConversionsTest, OlderFileTextsGoThroughTheApplication) {
    {
        // This capture must be over before the second one below starts; Lines ends it, and the
        // block frees the names for reuse.
        apptest::LogCapture log;
        EXPECT_EQ(m_conversions.GetCommandTypeFromStringType("Relais"), "DEF_UNDEFINED");
        EXPECT_EQ(m_conversions.GetCommandTypeFromOldCommandTypeDescription(3), "DEF_UNDEFINED");
        const std::string lines = log.Lines();
        EXPECT_NE(lines.find("CVARDOConversions::GetCommandTypeFromStringType - Failed to get main application"),
                  std::string::npos);
        EXPECT_NE(lines.find("CVARDOConversions::GetCommandTypeFromOldCommandTypeDescription - Failed to get main "
                             "application"),
                  std::string::npos);
    }
    // From here to the end of the test an application object exists, which is what the lookups
    // above were missing.
    CVARDOManagerAppCore app;
    // The key does not follow from the word: RELAIS becomes DEF_SWITCH, while DEF_RELAY belongs to
    // Fehlerstati.
    EXPECT_EQ(m_conversions.GetCommandTypeFromStringType("RELAIS"), "DEF_SWITCH");
    EXPECT_EQ(m_conversions.GetCommandTypeFromStringType("Fehlerstati"), "DEF_RELAY");
    EXPECT_EQ(m_conversions.GetCommandTypeCycleFromStringTypeCycle("Stunden"), "DEF_MINUTES");
    EXPECT_EQ(m_conversions.GetCommandTypeCycleFromStringTypeCycle(G("wertänderung")), "DEF_CHANGE_VALUE");
    EXPECT_EQ(m_conversions.GetCommandTypeMicroCycleFromStringTypeMicroCycle("Millisekunden"), "DEF_MILLISECONDS");
    apptest::LogCapture log;
    // Empty input has two results: the command type falls back to DEF_UNDEFINED, but the two cycle
    // lookups return an empty text.
    EXPECT_EQ(m_conversions.GetCommandTypeFromStringType(""), "DEF_UNDEFINED");
    EXPECT_EQ(m_conversions.GetCommandTypeCycleFromStringTypeCycle(""), "");
    EXPECT_EQ(m_conversions.GetCommandTypeMicroCycleFromStringTypeMicroCycle(""), "");
    const std::string lines = log.Lines();
    for (const char* line : {"CVARDOConversions::GetCommandTypeFromStringType - Empty type",
                             "CVARDOConversions::GetCommandTypeCycleFromStringTypeCycle - Empty cycle type",
                             "CVARDOConversions::GetCommandTypeMicroCycleFromStringTypeMicroCycle - Empty micro cycle "
                             "type"})
        EXPECT_NE(lines.find(line), std::string::npos) << line;
}

// The position in the array is the old numeric code, so the order of the entries is the thing
// tested. DEF_SWITCH stands at both 11 and 21, so a key cannot be turned back into one code.
TEST_F(ConversionsTest, LegacyCommandTypeCodes) {
    CVARDOManagerAppCore app;
    const char* keys[] = {"DEF_READ_TEMP",
                          "DEF_READ_AD",
                          "DEF_READ_COUNTER",
                          "DEF_READ_STATE",
                          "DEF_READ_MBUS",
                          "DEF_MBUS_SYNC",
                          "DEF_READ_MODBUS",
                          "DEF_READ_FIELD",
                          "DEF_WRITE_FIELD",
                          "DEF_CALCULATOR",
                          "DEF_TIMER",
                          "DEF_SWITCH",
                          "DEF_HEATCOLDMETER",
                          "DEF_HEATCOLDMETER_X",
                          "DEF_STATEINTEGRATOR",
                          "DEF_PEAKLOADOPTIMIZER",
                          "DEF_MULTIFUNCTIONTIMER",
                          "DEF_MESSAGEONWORKING",
                          "DEF_MESSAGEONDATA",
                          "DEF_MESSAGEONCOND",
                          "DEF_NETWORK_VARIABLE",
                          "DEF_SWITCH",
                          "DEF_SBUS",
                          "DEF_PID_CONTROL",
                          "DEF_CLBUS",
                          "DEF_MODBUSTCP"};
    // The bound is the number of entries in keys; a new code needs both changed, and the first
    // refused code below as well.
    for (int code = 0; code < 26; ++code)
        EXPECT_EQ(m_conversions.GetCommandTypeFromOldCommandTypeDescription(code), keys[code]) << code;
    apptest::LogCapture log;
    // 26 and -1 lie just outside the valid codes 0 to 25, one on each side.
    EXPECT_EQ(m_conversions.GetCommandTypeFromOldCommandTypeDescription(26), "DEF_UNDEFINED");
    EXPECT_EQ(m_conversions.GetCommandTypeFromOldCommandTypeDescription(-1), "DEF_UNDEFINED");
    EXPECT_NE(log.Lines().find("GetCommandTypeFromOldCommandTypeDescription - Invalid command type"),
              std::string::npos);
}

// No application object is built here, so these two lookups must manage without one, unlike the
// command type and cycle lookups.
TEST_F(ConversionsTest, TimerResolutionAndModeWithoutTheApplication) {
    // Stunden is not a known resolution and gets the default, DEF_SECONDS, the same key an empty
    // text gets below.
    const std::pair<CString, const char*> resolutions[] = {
        {"Sekunden", "DEF_SECONDS"}, {"MILLISEKUNDEN", "DEF_MILLISECONDS"}, {"Stunden", "DEF_SECONDS"}};
    for (const auto& [text, key] : resolutions)
        EXPECT_EQ(m_conversions.GetCommandTypeResolutionFromStringTypeResolution(text), key) << text.GetString();
    // Taktgeber 2 gets the default DEF_START_DELAYED although taktgeber is known, so a text that
    // merely begins with a known word does not match.
    const std::pair<CString, const char*> modes[] = {{G("Ansprechverzögerung"), "DEF_START_DELAYED"},
                                                     {G("Rückfallverzögerung"), "DEF_STOP_DELAYED"},
                                                     {G("Ansprech- und Rückfallverzög."), "DEF_STARTSTOP_DELAYED"},
                                                     {"taktgeber", "DEF_CYCLE_PULSE"},
                                                     {"Einschaltwischend", "DEF_START_PULSE"},
                                                     {"Auschaltwischend", "DEF_STOP_PULSE"},
                                                     {"Taktgeber 2", "DEF_START_DELAYED"}};
    for (const auto& [text, key] : modes)
        EXPECT_EQ(m_conversions.GetCommandTypeMultiTimerFromStringTypeMultiTimer(text), key) << text.GetString();
    apptest::LogCapture log;
    EXPECT_EQ(m_conversions.GetCommandTypeResolutionFromStringTypeResolution(""), "DEF_SECONDS");
    EXPECT_EQ(m_conversions.GetCommandTypeMultiTimerFromStringTypeMultiTimer(""), "DEF_START_DELAYED");
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOConversions::GetCommandTypeFromStringType - Empty resolution type"), std::string::npos);
    EXPECT_NE(lines.find("CVARDOConversions::GetCommandTypeFromStringType - Empty multi timer type"),
              std::string::npos);
}

TEST_F(ConversionsTest, HexadecimalTexts) {
    EXPECT_TRUE(m_conversions.IsStringHasHexFormat("A1 34 BC F0 09 DA"));
    EXPECT_FALSE(m_conversions.IsStringHasHexFormat("A1 34 BC F0 09 Dz"));
    // The format check is stricter than the conversion: ff is refused here, while
    // ConvertHexStringToInt further down reads 1a as 26.
    EXPECT_FALSE(m_conversions.IsStringHasHexFormat("ff"));
    {
        apptest::LogCapture log;
        EXPECT_FALSE(m_conversions.IsStringHasHexFormat(""));
        EXPECT_NE(log.Lines().find("CVARDOConversions::IsStringHasHexFormat - Empty hex string"), std::string::npos);
    }
    // Reading stops at the first character that is no hex digit, so 1G5 gives 1 and G1 gives 0.
    // Only the low 32 bits are kept: 123456789 loses its leading 1 and becomes 0x23456789, which
    // is 591751049, and FFFFFFFF becomes -1.
    const std::pair<const char*, int> numbers[] = {
        {"0x1A", 26},     {"1a", 26}, {"0X1a", 26}, {"1G5", 1}, {"", 0}, {"G1", 0}, {"123456789", 591751049},
        {"FFFFFFFF", -1}, {"0x", 0}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(m_conversions.ConvertHexStringToInt(text), value) << text;
    EXPECT_EQ(m_conversions.ConvertHexStringToInt(nullptr), 0);
    // Negative values are written as their 32-bit pattern, so -1 gives eight f digits and no minus
    // sign.
    const std::pair<int, const char*> texts[] = {{0, "0x0"}, {255, "0xff"}, {-1, "0xffffffff"}};
    for (const auto& [value, text] : texts)
        EXPECT_EQ(m_conversions.ConvertIntToHexString(value), text);
}

TEST_F(ConversionsTest, DecimalFormsAndNumberTexts) {
    // The check goes by the kind of character, digits and minus signs, and not by their order.
    // Texts such as - and 1-2 pass, so a true answer does not promise a readable number.
    for (const char* text : {"0", "-", "1-2", "--5", "123"})
        EXPECT_TRUE(m_conversions.IsStringHasIntegerFormat(text)) << text;
    for (const char* text : {"", "1.2", "1e5", "a"})
        EXPECT_FALSE(m_conversions.IsStringHasIntegerFormat(text)) << text;
    // A decimal point is optional, as 5 shows. More than one point, a point alone or an exponent
    // is refused.
    for (const char* text : {"1.2", "-1.5", "5"})
        EXPECT_TRUE(m_conversions.IsStringHasDoubleFormat(text)) << text;
    for (const char* text : {"", ".", "1.2.3", "1e5"})
        EXPECT_FALSE(m_conversions.IsStringHasDoubleFormat(text)) << text;
    EXPECT_EQ(m_conversions.ConvertIntToString(-42), "-42");
    EXPECT_EQ(m_conversions.ConvertLongToString(1234567890L), "1234567890");
    EXPECT_EQ(m_conversions.ConvertDoubleToString(1.5), "1.500000");
    // Far beyond 260 characters, which a fixed buffer could not hold.
    const CString huge = m_conversions.ConvertDoubleToString(1e300);
    // 1e300 has 301 digits before the point; the point and six decimals add 7, which makes 308
    // characters.
    EXPECT_EQ(huge.GetLength(), 301 + 7);
    EXPECT_EQ(huge.Right(7), ".000000");
    // Upper and lower case count the same, but the whole word must match: yess is refused below,
    // and so is the digit 1.
    for (const char* word : {"y", "Yes", "TRUE", "on"})
        EXPECT_TRUE(m_conversions.IsStringTrue(word)) << word;
    for (const char* word : {"", "N", "1", "yess"})
        EXPECT_FALSE(m_conversions.IsStringTrue(word)) << word;
    EXPECT_EQ(m_conversions.ConvertBoolToChar(true), 'Y');
    EXPECT_EQ(m_conversions.ConvertBoolToChar(false), 'N');
    // The number texts are printf's "%i", the extremes too.
    for (int value : {0, 7, -1, 42, 65020, INT_MAX, INT_MIN}) {
        // INT_MIN is the hard case, as its positive counterpart does not fit in an int and a plain
        // sign change would overflow.
        CString printed;
        printed.Format("%i", value);
        EXPECT_EQ(vardo::DecimalText(value), printed) << value;
    }
    // Zeros fill up to a width of two, and the minus sign counts towards it, so -7 is already wide
    // enough and gets none.
    EXPECT_EQ(vardo::TwoDigitText(7), "07");
    EXPECT_EQ(vardo::TwoDigitText(-7), "-7");
}

// A unit's float keeps its decimals where they read back as it, and otherwise gets as many as it
// needs, so that the text reads back as the same float.
TEST_F(ConversionsTest, FloatTextsReadBackAsTheFloat) {
    // The decimals are a minimum. With three, 0.0625 would be rounded and read back as another
    // float, so it gets four; 0.5 reads back exactly and keeps its zeros. 1e-7 shows that small
    // values are written out without an exponent.
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {{0.5f, 3, "0.500"},      {0.0625f, 3, "0.0625"},       {250.1234f, 3, "250.1234"},
                 {-1.5f, 6, "-1.500000"}, {0.1234567f, 6, "0.1234567"}, {1e-7f, 6, "0.0000001"},
                 {4.19f, 8, "4.19000006"}};
    for (const auto& c : cases)
        EXPECT_EQ(vardo::FloatText(c.value, c.decimals), c.text) << c.value;
    // The fixed start value makes each run test the same bit patterns, so a failure can be
    // repeated. The unsigned product wraps around by definition.
    std::uint32_t seed = 3;
    int differing = 0;
    for (int round = 0; round < 20000; ++round) {
        seed = seed * 1664525u + 1013904223u;
        float value = 0.0f;
        // Taking the bits as they are, instead of scaling a random number, reaches very small and
        // very large floats of both signs.
        std::memcpy(&value, &seed, sizeof value);
        // A NaN is unequal even to itself and would count as a difference; infinities are left out
        // too.
        if (!std::isfinite(value))
            continue;
        const CString text = vardo::FloatText(value, 3);
        // from_chars leaves its target alone when it fails, so an unreadable text leaves 0 here
        // and counts as differing for any value but zero.
        float back = 0.0f;
        std::from_chars(text.GetString(), text.GetString() + text.GetLength(), back);
        // The exact comparison is intended: the text must give back the same float, not a near
        // one.
        differing += back != value;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(ConversionsTest, NumericEditFieldWithItsBeeps) {
    // corrected is the text handed back in place of the typed one, and beeps is how often the sink
    // is called for that single check.
    struct Case {
        const char* typed;
        bool accepted;
        const char* corrected;
        int beeps;
    };
    // Accepted texts cause no beep. 32701 is over the limit and loses its last digit, giving 3270
    // and one beep. A bad character at the end, as in 12a, costs one beep; at the front, as in a1
    // or -5, it costs two.
    const Case cases[] = {
        {"123", true, "123", 0}, {"12a", false, "12", 1},     {"32701", false, "3270", 1}, {"a1", false, "1", 2},
        {"-5", false, "5", 2},   {"32700", true, "32700", 0}, {"", true, "", 0},           {"0", true, "0", 0},
    };
    int minimum = 0;
    int maximum = 32700;
    for (const Case& test : cases) {
        gBeeps = 0;
        // Filled beforehand so that a call which leaves the output untouched is noticed, above all
        // for the empty text.
        CString corrected("left over");
        EXPECT_EQ(m_conversions.IsPositiveIntegerFromMinToMax(test.typed, minimum, maximum, corrected), test.accepted)
            << test.typed;
        EXPECT_EQ(corrected, test.corrected) << test.typed;
        EXPECT_EQ(gBeeps, test.beeps) << test.typed;
    }
    // A maximum of 0 means no upper limit, so 99999999999 passes although it does not fit in a
    // 32-bit int. The minimum still applies: 9 is below 10.
    int low = 10;
    int unlimited = 0;
    CString corrected;
    EXPECT_FALSE(m_conversions.IsPositiveIntegerFromMinToMax("9", low, unlimited, corrected));
    EXPECT_TRUE(m_conversions.IsPositiveIntegerFromMinToMax("99999999999", low, unlimited, corrected));
}

// Puts two questions to the same messages: whether a numeric field may let it through, and whether
// it counts as input. The answers are independent, as an arrow key gets yes to the first and no to
// the second.
TEST_F(ConversionsTest, MessageFilters) {
    struct Case {
        UINT message;
        WPARAM code;
        bool numeric;
        bool input;
    };
    // WM_CHAR carries a character and WM_KEYDOWN a key code, and the two overlap: 96 is the
    // backquote as a character but the keypad's 0 as a key, so only the key is numeric. The letter
    // a is stopped as WM_CHAR, while its key press still passes. 37, 40 and 9 are Left, Down and
    // Tab, which move about without entering anything.
    const Case cases[] = {
        {WM_CHAR, '0', true, true},      {WM_CHAR, '9', true, true},    {WM_CHAR, 8, true, true},
        {WM_CHAR, 'a', false, true},     {WM_CHAR, '`', false, true},   {WM_CHAR, 'i', false, true},
        {WM_CHAR, '-', false, true},     {WM_KEYDOWN, 'A', true, true}, {WM_KEYDOWN, 37, true, false},
        {WM_KEYDOWN, 40, true, false},   {WM_KEYDOWN, 9, true, false},  {WM_KEYDOWN, 96, true, true},
        {WM_RBUTTONDOWN, 0, true, true}, {WM_KEYUP, 'A', true, false},
    };
    for (const Case& test : cases) {
        // The braces set the remaining fields to zero, so the answers rest on the message and its
        // code alone.
        MSG message{};
        message.message = test.message;
        message.wParam = test.code;
        EXPECT_EQ(m_conversions.IsNumericKeyMessage(&message), test.numeric) << test.message << " " << test.code;
        EXPECT_EQ(m_conversions.IsInputMessage(&message), test.input) << test.message << " " << test.code;
    }
}

TEST_F(ConversionsTest, TimeTexts) {
    struct Case {
        const char* text;
        bool read;
        int hour, minute, second;
    };
    // The form is two digits for each part, checked after trimming. 12:3:005 has the right length
    // of eight but a colon in the wrong place; 25, 60 and 60 go beyond the range of hour, minute
    // and second in turn.
    const Case cases[] = {
        {" 12:30:05 ", true, 12, 30, 5}, {"00:00:00", true, 0, 0, 0},  {"23:59:59", true, 23, 59, 59},
        {"12:30", false, 0, 0, 0},       {"1:30:05", false, 0, 0, 0},  {"25:00:00", false, 0, 0, 0},
        {"12:60:00", false, 0, 0, 0},    {"12:00:60", false, 0, 0, 0}, {"12:3:005", false, 0, 0, 0},
    };
    for (const Case& test : cases) {
        CString text(test.text);
        // Starts as a valid moment in 2020, so a successful read must replace the date as well as
        // the time.
        COleDateTime time(2020, 1, 1, 1, 1, 1);
        EXPECT_EQ(m_conversions.GetOleTimeFromString(text, time), test.read) << test.text;
        // The caller's text is trimmed in place, also when it is then refused.
        EXPECT_EQ(text, CString(test.text).Trim());
        if (test.read) {
            EXPECT_EQ(time.GetHour(), test.hour);
            EXPECT_EQ(time.GetMinute(), test.minute);
            EXPECT_EQ(time.GetSecond(), test.second);
            // A time without a date has day number 0, and the OLE scale starts at 30.12.1899.
            EXPECT_EQ(time.GetYear(), 1899);
        }
    }
}

TEST_F(ConversionsTest, DateTexts) {
    CString text(" 31.12.2009");
    COleDateTime date;
    ASSERT_TRUE(m_conversions.GetOleDateFromString(text, date));
    EXPECT_EQ(text, "31.12.2009");
    EXPECT_EQ(date.GetYear(), 2009);
    EXPECT_EQ(date.GetMonth(), 12);
    EXPECT_EQ(date.GetDay(), 31);
    // The parts are read at fixed places in ten characters. 1.12.2009 has only nine and is refused
    // without a log line. 3.12.20091 has ten, but its first two are 3 and a point, which is no
    // day. 31.13.2009 has the right form and fails only because there is no month 13.
    const std::pair<const char*, const char*> refused[] = {
        {"1.12.2009", nullptr},
        {"3.12.20091", "CVARDOConversions::GetOleDateFromString - Invalid day"},
        {"31.1.20091", "CVARDOConversions::GetOleDateFromString - Invalid month"},
        {"31.12.2.09", "CVARDOConversions::GetOleDateFromString - Invalid year"},
        {"31.13.2009", "CVARDOConversions::GetOleDateFromString - Invalid date: 31.13.2009"},
    };
    for (const auto& [input, line] : refused) {
        // Each input gets its own capture, so a line logged for one cannot satisfy the check of
        // another.
        apptest::LogCapture log;
        CString candidate(input);
        EXPECT_FALSE(m_conversions.GetOleDateFromString(candidate, date)) << input;
        const std::string lines = log.Lines();
        // Without an expected line, the log must not mention the method at all.
        if (line != nullptr)
            EXPECT_NE(lines.find(line), std::string::npos) << input;
        else
            EXPECT_EQ(lines.find("GetOleDateFromString"), std::string::npos) << input;
    }
}

TEST_F(ConversionsTest, TimeAndDateFormatting) {
    // 3725 is 1 x 3600 + 2 x 60 + 5. Hours are not carried over into days, so 360000 seconds show
    // as 100 hours and the text grows by a digit.
    const std::pair<int, const char*> seconds[] = {{0, "00:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [value, text] : seconds)
        EXPECT_EQ(m_conversions.ConvertSecondsToTimeString(value), text);
    const zuk::CDateTime moment(COleDateTime(2010, 3, 5, 7, 4, 9).m_dt);
    EXPECT_EQ(m_conversions.GetTimeText(moment), "07:04:09");
    EXPECT_EQ(m_conversions.GetDateText(moment), "05.03.2010");
    // The year is written without leading zeros, so 905 keeps three digits.
    const zuk::CDateTime early(COleDateTime(905, 11, 25, 13, 0, 0).m_dt);
    EXPECT_EQ(m_conversions.GetDateStringFromDateTime(early), "25.11.905");
}

// A clock never read (0, or a date that is not valid) shows nothing; every other moment, the
// day before the scale's first one too, shows as the format says.
TEST_F(ConversionsTest, UnknownClocksShowEmpty) {
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // Midnight of 30.12.1899 has the value 0, the same as a clock never read, and so cannot be
    // shown; one second later can. The day before is -1, so testing for values up to 0 instead of
    // exactly 0 would wrongly hide it.
    const std::pair<COleDateTime, const char*> cases[] = {
        {COleDateTime(), ""},
        {COleDateTime(0.0), ""},
        {invalid, ""},
        {COleDateTime(1899, 12, 30, 0, 0, 1), "30.12.1899 00:00:01"},
        {COleDateTime(1899, 12, 29, 0, 0, 0), "29.12.1899 00:00:00"},
        {COleDateTime(2026, 12, 29, 8, 5, 0), "29.12.2026 08:05:00"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(vardo::ClockText(time, "%d.%m.%Y %H:%M:%S"), text) << text;
}

TEST_F(ConversionsTest, SplittingMasksAndLookups) {
    CStringArray parts;
    // The separator must be a single character: a longer one gives 0 parts here and a mask of 0 in
    // the list form below.
    EXPECT_EQ(m_conversions.SplitString("a;b;c", ";;", parts), 0);
    EXPECT_EQ(m_conversions.SplitString("a;b;c", ";", parts), 3);
    EXPECT_EQ(parts[2], "c");
    // Number n sets bit n - 1, so 1 and 3 give 1 + 4 = 5.
    EXPECT_EQ(m_conversions.GetBitMaskFromString("1,3", ",", parts), 5);
    // 3, 2 and 1 give 4 + 2 + 1 = 7. The 4 and the 0 add nothing; a bit for 4 would have made it
    // 15.
    EXPECT_EQ(m_conversions.GetBitMaskFromList("3,2,1,4,0", ","), 7);
    EXPECT_EQ(m_conversions.GetBitMaskFromList("1,3", ", "), 0);

    CStringArray lines;
    lines.Add("Name\tKessel;");
    lines.Add("Typ\tWMZ;");
    // The key is found whatever its case, and the semicolon that ends the line is not part of the
    // value.
    EXPECT_EQ(m_conversions.GetValueFromKeyValueLines("typ", "\t", lines), "WMZ");
    EXPECT_EQ(m_conversions.GetValueFromKeyValueLines("Ort", "\t", lines), "");
    // With a line that has no separator in front, the lookup of Typ comes back empty although its
    // line is still in the list.
    lines.InsertAt(0, CString("ohne Tabulator"));
    EXPECT_EQ(m_conversions.GetValueFromKeyValueLines("Typ", "\t", lines), "");

    CStringArray entries;
    entries.Add("a");
    entries.Add("b");
    EXPECT_FALSE(m_conversions.HasEmptyOrDuplicateEntries(entries));
    // B counts as a duplicate of b, as case is ignored.
    entries.Add("B");
    EXPECT_TRUE(m_conversions.HasEmptyOrDuplicateEntries(entries));
    // Takes the place of B, so the duplicate is gone and the empty entry alone must give the true.
    entries.SetAt(2, "");
    EXPECT_TRUE(m_conversions.HasEmptyOrDuplicateEntries(entries));
}

TEST_F(ConversionsTest, XmlNamesUmlautsAndUrls) {
    // Umlauts are spelled out and the slash becomes an underscore, but the space stays.
    EXPECT_EQ(m_conversions.ConvertStringToXmlName(G("Zähler/Kessel 1")), "Zaehler_Kessel 1");
    // Names are cut to 127 characters.
    EXPECT_EQ(m_conversions.MakeOpcElementName(CString('x', 200)), CString('x', 127));
    // A character that cannot be used ends the name instead of being skipped, so the 12 after the
    // euro sign is lost too. The tab below does the same.
    EXPECT_EQ(m_conversions.ConvertStringToXmlName(G("Kessel€12")), "Kessel");
    EXPECT_EQ(m_conversions.ConvertStringToXmlName("ab\tc"), "ab");
    EXPECT_EQ(m_conversions.ReplaceUmlauts(G("Größe Übel Äpfel Öl für ä")), "Groesse Uebel Aepfel Oel fuer ae");
    CString text = G("Größe");
    // Works on the text itself and drops ö and ß without a substitute, where ReplaceUmlauts
    // returns a new text with oe and ss.
    m_conversions.RemoveUmlauts(text);
    EXPECT_EQ(text, "Gre");
    EXPECT_EQ(m_conversions.ConvertStringToUrl("a b&c"), "a%20b%26c");
    // Umlauts are spelled out before the escaping, so none ends up as a percent code.
    EXPECT_EQ(m_conversions.ConvertStringToUrl(G("Größe")), "Groesse");
    EXPECT_EQ(m_conversions.ConvertStringToUrl("~{|}"), "%7E%7B%7C%7D");
    EXPECT_EQ(m_conversions.ConvertStringToUrl("\"<>%\\^[]`+$,@:;/!#?=&"),
              "%22%3C%3E%25%5C%5E%5B%5D%60%2B%24%2C%40%3A%3B%2F%21%23%3F%3D%26");
    EXPECT_EQ(m_conversions.ConvertStringToUrl("aZ09-_.*'()"), "aZ09-_.*'()");
    // The byte is negative where char is signed. It must be taken as unsigned, or the sign would
    // spill into further hex digits; small codes such as 5 are filled up to two digits.
    EXPECT_EQ(m_conversions.ConvertCharToUrlEscape('\xE9'), "%E9");
    EXPECT_EQ(m_conversions.ConvertCharToUrlEscape('\x05'), "%05");
}

TEST_F(ConversionsTest, CopiesAndFilters) {
    CString text("Kessel");
    // The copy belongs to the caller, who must free it with delete[] as done below.
    char* copy = m_conversions.ConvertStringToChar(text);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "Kessel");
    delete[] copy;
    char buffer[] = "a1b2c3";
    // Keeps the characters that occur in the second text, in their order; a null input comes back
    // as null.
    EXPECT_STREQ(m_conversions.FilterString(buffer, "0123456789"), "123");
    EXPECT_EQ(m_conversions.FilterString(nullptr, "1"), nullptr);
}

} // namespace
