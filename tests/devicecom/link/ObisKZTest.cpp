// OBIS value lines as a meter read-out writes them.
#include "devicecom/link/ObisKZ.h"

#include "com/Bstr.h"

#include <gtest/gtest.h>

namespace {

using QXL_VARDO::ObisKZ;

// None means that Parse gives no object at all; Empty means a parsed line whose brackets hold no
// value.
enum class Kind { None, Empty, Double, Text };

// What one line should yield. For Kind::Text the raw value is also the expected content of the
// variant.
struct ObisCase {
    const char* line;
    Kind kind;
    const char* registerCode = "";
    const char* rawValue = "";
    double number = 0;
    const char* unit = "";
};

// The table fixes when a value counts as a number. The digits of 0.0.0 stay text, while 10.0.0 is
// another register and gives 42. An exponent needs a decimal point: 12E3 is text, 1.2E3 is 1200.
// One leading sign is taken, but "+-1" and a lone "+" are text. The unit follows a '*' or a blank,
// and is kept even when the value is empty. Register letters such as C and f pass, X does not.
TEST(ObisKZ, ParsesValueLines) {
    const ObisCase cases[] = {
        {"1.8.0(0001234.5*kWh)", Kind::Double, "1.8.0", "0001234.5", 1234.5, "kWh"},
        {"0.0.0(12345678)", Kind::Text, "0.0.0", "12345678", 0, ""},
        {"C.1.0(ABC)", Kind::Text, "C.1.0", "ABC", 0, ""},
        {"1.8.1(12E3)", Kind::Text, "1.8.1", "12E3", 0, ""},
        {"1.8.1(1.2E3)", Kind::Double, "1.8.1", "1.2E3", 1200, ""},
        {"10.0.0(42)", Kind::Double, "10.0.0", "42", 42, ""},
        {"1.7.0(+0012.5*kW)", Kind::Double, "1.7.0", "+0012.5", 12.5, "kW"},
        {"1.7.0(-0012.5*kW)", Kind::Double, "1.7.0", "-0012.5", -12.5, "kW"},
        {"1.7.0(+-1)", Kind::Text, "1.7.0", "+-1", 0, ""},
        {"1.7.0(+)", Kind::Text, "1.7.0", "+", 0, ""},
        {"f.f(00)", Kind::Double, "f.f", "00", 0, ""},
        {"32.7(230 V)", Kind::Double, "32.7", "230", 230, "V"},
        {"1.8.0()", Kind::Empty, "1.8.0", "", 0, ""},
        {"1.8.0(*kWh)", Kind::Empty, "1.8.0", "", 0, "kWh"},
        {"1.8.0 no brackets", Kind::None, "", "", 0, ""},
        {"X.1.0(1)", Kind::None, "", "", 0, ""},
        {"1.8.0)1(", Kind::None, "", "", 0, ""},
        {"", Kind::None, "", "", 0, ""},
    };
    for (const ObisCase& each : cases) {
        SCOPED_TRACE(each.line);
        const auto parsed = ObisKZ::Parse(each.line);
        // These lines end here, since there is no object to read from.
        if (each.kind == Kind::None) {
            EXPECT_FALSE(parsed);
            continue;
        }
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->GetSourceLine(), each.line);
        EXPECT_EQ(parsed->GetRegister(), each.registerCode);
        EXPECT_EQ(parsed->GetRawValue(), each.rawValue);
        EXPECT_EQ(parsed->GetUnit(), each.unit);
        // Parsing sets no time; the stamp stays 0 until SetTimeStamp gives one.
        EXPECT_EQ(parsed->GetTimeStamp(), 0.0);
        const VARIANT& value = parsed->GetValue();
        // The type is asserted before a member of the variant is read, because dblVal and bstrVal
        // are valid only for their own type.
        switch (each.kind) {
        case Kind::Empty:
            EXPECT_EQ(value.vt, VT_EMPTY);
            break;
        case Kind::Double:
            ASSERT_EQ(value.vt, VT_R8);
            EXPECT_DOUBLE_EQ(value.dblVal, each.number);
            break;
        default:
            ASSERT_EQ(value.vt, VT_BSTR);
            // The text is held as a wide BSTR and is turned back into code page 1252 to compare it
            // with the bytes of the line.
            EXPECT_EQ(com::Cp1252FromBstr(value.bstrVal), each.rawValue);
            break;
        }
    }
}

TEST(ObisKZ, GroupQueriesNeedNoDigitAroundTheGroup) {
    EXPECT_TRUE(ObisKZ::HoldsGroup("0.9.1", "0.9.1"));
    // The ':' before and the '*' after the group are allowed neighbours. In "10.9.1" a 1 stands
    // before it and in "0.9.12" a 2 after it, so both are other registers.
    EXPECT_TRUE(ObisKZ::HoldsGroup("1-0:0.9.1*255", "0.9.1"));
    EXPECT_FALSE(ObisKZ::HoldsGroup("10.9.1", "0.9.1"));
    EXPECT_FALSE(ObisKZ::HoldsGroup("0.9.12", "0.9.1"));
    // Only the first occurrence counts.
    EXPECT_FALSE(ObisKZ::HoldsGroup("10.0.0 0.0.0", "0.0.0"));

    const auto time = ObisKZ::Parse("0.9.1(123456)");
    ASSERT_TRUE(time);
    EXPECT_TRUE(time->IsGroup091());
    EXPECT_FALSE(time->IsGroup092());
    EXPECT_FALSE(time->IsGroup000());
    const auto date = ObisKZ::Parse("0.9.2(261215)");
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->IsGroup092());

    // The copy keeps the value and has a time stamp of its own: setting it leaves the original at
    // 0.
    ObisKZ copy = *time;
    copy.SetTimeStamp(45000.5);
    EXPECT_EQ(copy.GetValue().vt, VT_R8);
    EXPECT_DOUBLE_EQ(copy.GetValue().dblVal, 123456);
    EXPECT_EQ(time->GetTimeStamp(), 0.0);
}

} // namespace
