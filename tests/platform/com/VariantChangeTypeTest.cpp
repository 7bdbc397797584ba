/*
 * Checks VariantChangeType against a table of conversions, then against cases that a table row
 * cannot express. In the table test, Make builds a VARIANT from a row's short source description,
 * the conversion runs, and ValueOf turns the result into a number or text to compare with the row,
 * while Describe labels the row in failure output. The later tests cover the word form of bools,
 * conversion in place, references, arrays, and texts that must read back to the number or date
 * they came from. Variants that own a text or an array have to be cleared by the test that made
 * them.
 */
#include "com/SafeArray.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <variant>

namespace {

// A source value for a case; texts are Windows-1252.
struct Source {
    // The kind decides which of the other members counts: text for VT_BSTR, real for VT_R4, VT_R8
    // and VT_DATE, integer for the rest. The helpers below fill the members by position, so their
    // order must not change.
    VARTYPE vt;
    LONGLONG integer = 0;
    double real = 0;
    // Not owned, so it has to outlive the case, as string literals do. Describe takes a null
    // pointer to mean that the source is no text.
    const char* text = nullptr;
};

// The integer helpers do not check the range; Make stores all eight bytes and the kind decides how
// many are read. I1(-5) is read back from the lowest byte, 0xFB, which is -5 again.
Source I1(LONGLONG v) {
    return {VT_I1, v};
}
Source I2(LONGLONG v) {
    return {VT_I2, v};
}
Source I4(LONGLONG v) {
    return {VT_I4, v};
}
Source I8(LONGLONG v) {
    return {VT_I8, v};
}
Source Ui1(LONGLONG v) {
    return {VT_UI1, v};
}
Source Ui2(LONGLONG v) {
    return {VT_UI2, v};
}
Source Ui4(LONGLONG v) {
    return {VT_UI4, v};
}
// The largest unsigned value does not fit a LONGLONG, but -1 has the same 64 bits set and reads as
// 18446744073709551615 through the unsigned member.
Source Ui8Max() {
    return {VT_UI8, -1};
}
Source Int(LONGLONG v) {
    return {VT_INT, v};
}
// The value is held as a double and narrowed again in Make. A float such as 0.1f survives this
// unchanged, since every float is exactly representable as a double.
Source R4(double v) {
    return {VT_R4, 0, v};
}
Source R8(double v) {
    return {VT_R8, 0, v};
}
Source Date(double v) {
    return {VT_DATE, 0, v};
}
// True in a VARIANT is -1, not 1, so all bits of the two bytes read as boolVal must be set.
Source Bool(bool v) {
    return {VT_BOOL, v ? -1 : 0};
}
Source Text(const char* v) {
    return {VT_BSTR, 0, 0, v};
}
Source Empty() {
    return {VT_EMPTY};
}
Source Null() {
    return {VT_NULL};
}
Source Error() {
    return {VT_ERROR, static_cast<LONGLONG>(DISP_E_PARAMNOTFOUND)};
}

// For a text source the returned VARIANT owns a new BSTR, which the caller must release with
// VariantClear or replace by converting in place. The other kinds own nothing.
VARIANT Make(const Source& source) {
    VARIANT v;
    VariantInit(&v);
    v.vt = source.vt;
    switch (source.vt) {
    case VT_R4:
        v.fltVal = static_cast<float>(source.real);
        break;
    case VT_R8:
    case VT_DATE:
        v.dblVal = source.real;
        break;
    case VT_BSTR:
        v.bstrVal = com::BstrFromCp1252(source.text);
        break;
    default:
        // Integer kinds, bool and error codes: the low bytes of the union, little-endian.
        v.llVal = source.integer;
        break;
    }
    return v;
}

using Expected = std::variant<std::monostate, LONGLONG, ULONGLONG, double, std::string>;

// A failing row carries NONE, as its value is not looked at. For a successful row the alternative
// must fit the target: LL for signed kinds and bool, ULL for unsigned kinds, double for reals and
// dates. Variants with different alternatives are unequal, so 255LL would not match a VT_UI1
// result of 255.
struct Case {
    Source source;
    VARTYPE target;
    HRESULT hr;
    Expected value;
};

// The converted value as a comparable number or text.
Expected ValueOf(const VARIANT& v) {
    // Signed kinds widen to LONGLONG and unsigned ones to ULONGLONG, so a result read with the
    // wrong sign cannot pass as the expected number.
    switch (v.vt) {
    case VT_I1:
        return LONGLONG{v.cVal};
    case VT_I2:
        return LONGLONG{v.iVal};
    case VT_I4:
    case VT_INT:
        return LONGLONG{v.lVal};
    case VT_I8:
        return LONGLONG{v.llVal};
    case VT_BOOL:
        return LONGLONG{v.boolVal};
    case VT_UI1:
        return ULONGLONG{v.bVal};
    case VT_UI2:
        return ULONGLONG{v.uiVal};
    case VT_UI4:
        return ULONGLONG{v.ulVal};
    case VT_UI8:
        return ULONGLONG{v.ullVal};
    // The float widens without rounding, which is why the table expects double{0.1f} and not 0.1,
    // a different double.
    case VT_R4:
        return double{v.fltVal};
    case VT_R8:
    case VT_DATE:
        return v.dblVal;
    case VT_BSTR:
        return com::Cp1252FromBstr(v.bstrVal);
    default:
        return std::monostate{};
    }
}

// Gives for example "from vt 3 to vt 16 value 127 / 0.000000" for the first row, so a failure
// names its case without a row number.
std::string Describe(const Case& c) {
    std::string text = "from vt " + std::to_string(c.source.vt) + " to vt " + std::to_string(c.target);
    if (c.source.text != nullptr)
        text += std::string(" text '") + c.source.text + "'";
    else
        text += " value " + std::to_string(c.source.integer) + " / " + std::to_string(c.source.real);
    return text;
}

constexpr HRESULT OK = S_OK;
constexpr HRESULT OVER = DISP_E_OVERFLOW;
constexpr HRESULT MISMATCH = DISP_E_TYPEMISMATCH;
constexpr std::monostate NONE{};
// Typed as LONGLONG so that it selects the signed alternative, the one ValueOf returns for
// VT_BOOL.
constexpr LONGLONG kTrue = -1;

const Case kCases[] = {
    // Integer limits of every integer kind.
    {I4(127), VT_I1, OK, 127LL},
    {I4(128), VT_I1, OVER, NONE},
    {I4(-128), VT_I1, OK, -128LL},
    {I4(-129), VT_I1, OVER, NONE},
    {I4(32767), VT_I2, OK, 32767LL},
    {I4(32768), VT_I2, OVER, NONE},
    {I4(-32768), VT_I2, OK, -32768LL},
    {I4(-32769), VT_I2, OVER, NONE},
    {I4(255), VT_UI1, OK, 255ULL},
    {I4(256), VT_UI1, OVER, NONE},
    {I4(-1), VT_UI1, OVER, NONE},
    {I4(65535), VT_UI2, OK, 65535ULL},
    {I4(65536), VT_UI2, OVER, NONE},
    {I2(-1), VT_UI2, OVER, NONE},
    {I4(-1), VT_UI4, OVER, NONE},
    {I8(4294967295LL), VT_UI4, OK, 4294967295ULL},
    {I8(4294967296LL), VT_UI4, OVER, NONE},
    {I8(2147483647LL), VT_I4, OK, 2147483647LL},
    {I8(2147483648LL), VT_I4, OVER, NONE},
    {I8(-2147483648LL), VT_INT, OK, -2147483648LL},
    {Ui4(4294967295LL), VT_I4, OVER, NONE},
    {Ui1(200), VT_I1, OVER, NONE},
    {Ui8Max(), VT_I8, OVER, NONE},
    {Ui8Max(), VT_UI8, OK, 18446744073709551615ULL},
    {I1(-5), VT_I8, OK, -5LL},
    {Ui2(65535), VT_I4, OK, 65535LL},
    {Int(-7), VT_R8, OK, -7.0},
    // Reals to integers: rounded half to even, then checked.
    {R8(2.5), VT_I4, OK, 2LL},
    {R8(3.5), VT_I4, OK, 4LL},
    {R8(-2.5), VT_I4, OK, -2LL},
    {R8(2.4999), VT_I2, OK, 2LL},
    {R8(2147483647.4), VT_I4, OK, 2147483647LL},
    {R8(2147483647.5), VT_I4, OVER, NONE},
    {R8(-2147483648.6), VT_I4, OVER, NONE},
    {R8(255.4), VT_UI1, OK, 255ULL},
    {R8(255.5), VT_UI1, OVER, NONE},
    {R8(-0.4), VT_UI1, OK, 0ULL},
    {R8(-0.6), VT_UI4, OVER, NONE},
    {R8(9.3e18), VT_I8, OVER, NONE},
    {R8(std::nan("")), VT_I4, OVER, NONE},
    {R4(1.5f), VT_I2, OK, 2LL},
    // Reals to reals.
    {R8(1e39), VT_R4, OVER, NONE},
    {R8(-1e39), VT_R4, OVER, NONE},
    {R8(3.0e38), VT_R4, OK, double{3.0e38f}},
    {R4(0.1f), VT_R8, OK, double{0.1f}},
    // Texts to numbers: '.' only, blanks around allowed.
    {Text(" 42 "), VT_I4, OK, 42LL},
    {Text("+7"), VT_I2, OK, 7LL},
    {Text("-12.5"), VT_I4, OK, -12LL},
    {Text("1e3"), VT_I4, OK, 1000LL},
    {Text("2147483648"), VT_I4, OVER, NONE},
    {Text("-129"), VT_I1, OVER, NONE},
    {Text("256"), VT_UI1, OVER, NONE},
    {Text("-1"), VT_UI2, OVER, NONE},
    {Text("18446744073709551615"), VT_UI8, OK, 18446744073709551615ULL},
    {Text("18446744073709551616"), VT_UI8, OVER, NONE},
    {Text("-9223372036854775808"), VT_I8, OK, std::numeric_limits<LONGLONG>::min()},
    {Text("3.14159"), VT_R8, OK, 3.14159},
    {Text(".5"), VT_R8, OK, 0.5},
    {Text("0.1"), VT_R4, OK, double{0.1f}},
    {Text("1e400"), VT_R8, OVER, NONE},
    {Text("1e39"), VT_R4, OVER, NONE},
    {Text("12,5"), VT_R8, MISMATCH, NONE},
    {Text("12,5"), VT_I4, MISMATCH, NONE},
    {Text("abc"), VT_I4, MISMATCH, NONE},
    {Text(""), VT_UI1, MISMATCH, NONE},
    {Text("1e"), VT_R8, MISMATCH, NONE},
    {Text("inf"), VT_R8, MISMATCH, NONE},
    {Text("0x10"), VT_I4, MISMATCH, NONE},
    {Text("\xBD"), VT_I4, MISMATCH, NONE},
    // Bool forms: -1 and 0, all bits set for unsigned kinds as the platform does.
    {Bool(true), VT_I4, OK, -1LL},
    {Bool(false), VT_I2, OK, 0LL},
    {Bool(true), VT_UI1, OK, 255ULL},
    {Bool(true), VT_R8, OK, -1.0},
    {Bool(true), VT_BSTR, OK, std::string("-1")},
    {Bool(false), VT_BSTR, OK, std::string("0")},
    {I4(5), VT_BOOL, OK, kTrue},
    {I4(0), VT_BOOL, OK, 0LL},
    {R8(0.25), VT_BOOL, OK, kTrue},
    {Text("True"), VT_BOOL, OK, kTrue},
    {Text(" false "), VT_BOOL, OK, 0LL},
    {Text("TRUE"), VT_BOOL, OK, kTrue},
    {Text("1"), VT_BOOL, OK, kTrue},
    {Text("0"), VT_BOOL, OK, 0LL},
    {Text("yes"), VT_BOOL, MISMATCH, NONE},
    // Numbers to texts: locale-independent, shortest form for reals.
    {I4(-123), VT_BSTR, OK, std::string("-123")},
    {Ui8Max(), VT_BSTR, OK, std::string("18446744073709551615")},
    {R8(0.1), VT_BSTR, OK, std::string("0.1")},
    {R8(-2.5), VT_BSTR, OK, std::string("-2.5")},
    {R8(1.0 / 3.0), VT_BSTR, OK, std::string("0.3333333333333333")},
    {R8(1e20), VT_BSTR, OK, std::string("1E+20")},
    {R8(100), VT_BSTR, OK, std::string("100")},
    {R4(0.1f), VT_BSTR, OK, std::string("0.1")},
    {R4(21.7f), VT_BSTR, OK, std::string("21.7")},
    // Dates: the fixed form "YYYY-MM-DD HH:MM:SS", a time of day alone (the day 0) "HH:MM:SS";
    // before 1899-12-30 the fraction still counts
    // forward within the day, so 06:00 on 1899-12-29 is -1.25.
    {Text("2024-02-29 13:45:30"), VT_DATE, OK, 45351.57326388889},
    {Text("2024-02-29T12:00:00"), VT_DATE, OK, 45351.5},
    {Text("2024-02-29"), VT_DATE, OK, 45351.0},
    {Text("1899-12-29 06:00:00"), VT_DATE, OK, -1.25},
    {Text("0100-01-01"), VT_DATE, OK, -657434.0},
    {Text("2023-02-29"), VT_DATE, MISMATCH, NONE},
    {Text("2024-13-01"), VT_DATE, MISMATCH, NONE},
    {Text("2024-01-01 24:00:00"), VT_DATE, MISMATCH, NONE},
    {Text("29.02.2024"), VT_DATE, MISMATCH, NONE},
    {Date(45351.5), VT_BSTR, OK, std::string("2024-02-29 12:00:00")},
    {Date(45351.57326388889), VT_BSTR, OK, std::string("2024-02-29 13:45:30")},
    {Date(-1.25), VT_BSTR, OK, std::string("1899-12-29 06:00:00")},
    {Date(0), VT_BSTR, OK, std::string("00:00:00")},
    {Date(0.3125), VT_BSTR, OK, std::string("07:30:00")},
    {Text("07:30:00"), VT_DATE, OK, 0.3125},
    {Text("24:00:00"), VT_DATE, MISMATCH, NONE},
    {Date(2958465.999988426), VT_BSTR, OK, std::string("9999-12-31 23:59:59")},
    {Date(45351.6), VT_I4, OK, 45352LL},
    {Date(45351.25), VT_R8, OK, 45351.25},
    {I4(45351), VT_DATE, OK, 45351.0},
    {I4(3000000), VT_DATE, OVER, NONE},
    {R8(-657435), VT_DATE, OVER, NONE},
    // Empty becomes zero, false or the empty text; null and error codes convert to nothing.
    {Empty(), VT_I4, OK, 0LL},
    {Empty(), VT_R8, OK, 0.0},
    {Empty(), VT_BOOL, OK, 0LL},
    {Empty(), VT_BSTR, OK, std::string()},
    {Null(), VT_I4, MISMATCH, NONE},
    {Null(), VT_BSTR, MISMATCH, NONE},
    {Error(), VT_I4, MISMATCH, NONE},
    {I4(1), VT_ERROR, MISMATCH, NONE},
    {I4(1), VT_NULL, MISMATCH, NONE},
};

TEST(VariantChangeType, TableOfKinds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(Describe(c));
        VARIANT source = Make(c.source);
        VARIANT result;
        VariantInit(&result);
        const HRESULT hr = VariantChangeType(&result, &source, 0, c.target);
        EXPECT_EQ(hr, c.hr);
        // The result holds a converted value only after success, so a failed row checks just the
        // code and that the destination is untouched.
        if (SUCCEEDED(hr)) {
            EXPECT_EQ(result.vt, c.target);
            const Expected value = ValueOf(result);
            // Doubles may differ by a few last places, because date literals such as
            // 45351.57326388889 are themselves rounded. Everything else, including a wrong
            // alternative, is compared exactly.
            if (std::holds_alternative<double>(c.value) && std::holds_alternative<double>(value))
                EXPECT_DOUBLE_EQ(std::get<double>(value), std::get<double>(c.value));
            else
                EXPECT_EQ(value, c.value);
        } else {
            // VariantInit made the result VT_EMPTY before the call, so that is the state it must
            // still have.
            EXPECT_EQ(result.vt, VT_EMPTY) << "a failed conversion leaves the destination as it was";
        }
        VariantClear(&result);
        VariantClear(&source);
    }
}

TEST(VariantChangeType, AlphaBoolWritesWords) {
    VARIANT source = Make(Bool(true));
    VARIANT result;
    VariantInit(&result);
    // Without the flag the same source gives "-1", as the table expects.
    ASSERT_EQ(VariantChangeType(&result, &source, VARIANT_ALPHABOOL, VT_BSTR), S_OK);
    EXPECT_EQ(com::Cp1252FromBstr(result.bstrVal), "True");
    VariantClear(&result);
}

TEST(VariantChangeType, InPlaceReplacesTheTextAndFailureKeepsIt) {
    // Source and destination are the same VARIANT, so the text has to be read before it is
    // released. Afterwards v holds a plain number and needs no clearing.
    VARIANT v = Make(Text("17"));
    ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_UI2), S_OK);
    EXPECT_EQ(v.vt, VT_UI2);
    EXPECT_EQ(v.uiVal, 17);

    // 70000 lies above 65535. The text must survive the failure, so it is still owned here and is
    // cleared at the end.
    VARIANT bad = Make(Text("70000"));
    EXPECT_EQ(VariantChangeType(&bad, &bad, 0, VT_UI2), DISP_E_OVERFLOW);
    ASSERT_EQ(bad.vt, VT_BSTR);
    EXPECT_EQ(com::Cp1252FromBstr(bad.bstrVal), "70000");
    VariantClear(&bad);
}

TEST(VariantChangeType, ReadsThroughReferences) {
    LONG value = 300;
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_I4;
    byRef.plVal = &value;
    VARIANT result;
    VariantInit(&result);
    // 300 does not fit a byte. The overflow, where a type mismatch might be expected, shows that
    // the number behind the pointer was really read.
    EXPECT_EQ(VariantChangeType(&result, &byRef, 0, VT_UI1), DISP_E_OVERFLOW);
    ASSERT_EQ(VariantChangeType(&result, &byRef, 0, VT_R8), S_OK);
    EXPECT_EQ(result.dblVal, 300.0);

    VARIANT inner = Make(Text("2.5"));
    VARIANT byVariant;
    VariantInit(&byVariant);
    byVariant.vt = VT_BYREF | VT_VARIANT;
    // This takes two steps, first to the inner VARIANT and then to its text. Only the inner one
    // owns the text, so only it is cleared for it.
    byVariant.pvarVal = &inner;
    // The result still holds the 300.0 from above, which a successful conversion replaces. 2.5 is
    // exact in binary, so plain equality is enough.
    ASSERT_EQ(VariantChangeType(&result, &byVariant, 0, VT_R4), S_OK);
    EXPECT_EQ(result.fltVal, 2.5f);
    VariantClear(&inner);
}

TEST(VariantChangeType, ArraysConvertOnlyToTheirOwnKind) {
    VARIANT array;
    VariantInit(&array);
    array.vt = VT_ARRAY | VT_I4;
    array.parray = SafeArrayCreateVector(VT_I4, 0, 3);
    VARIANT result;
    VariantInit(&result);
    // An array converts neither to a single element nor to an array of another element kind; only
    // the identical kind succeeds, and then by copying.
    EXPECT_EQ(VariantChangeType(&result, &array, 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantChangeType(&result, &array, 0, VT_ARRAY | VT_R8), DISP_E_TYPEMISMATCH);
    ASSERT_EQ(VariantChangeType(&result, &array, 0, VT_ARRAY | VT_I4), S_OK);
    // Both variants are cleared below, so a shared array would be destroyed twice.
    EXPECT_NE(result.parray, array.parray) << "the array is copied";
    VariantClear(&result);
    VariantClear(&array);
}

TEST(VariantChangeType, DoubleTextReadsBackToTheSameValue) {
    // The fixed seed repeats the same sequence on each run, so a failing value can be found again.
    std::mt19937_64 random(20240229);
    std::uniform_real_distribution<double> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        // The quotient runs from 0 to about 1.845, so subtracting 0.9 gives both signs, from -0.9
        // to about 0.945. ldexp then scales by a power of two between -300 and 300, which spreads
        // the values over roughly 1e-90 to 1e90.
        const double value = std::ldexp(static_cast<double>(random()) / 1e19 - 0.9, static_cast<int>(exponent(random)));
        VARIANT number = Make(R8(value));
        VARIANT text;
        VariantInit(&text);
        ASSERT_EQ(VariantChangeType(&text, &number, 0, VT_BSTR), S_OK);
        const std::string form = com::Cp1252FromBstr(text.bstrVal);
        EXPECT_EQ(form.find(','), std::string::npos) << form;
        VARIANT back;
        VariantInit(&back);
        ASSERT_EQ(VariantChangeType(&back, &text, 0, VT_R8), S_OK) << form;
        // Equality is exact on purpose: the shortest text must still identify the one double it
        // was made from.
        EXPECT_EQ(back.dblVal, value) << form;
        VariantClear(&text);
    }
}

TEST(VariantChangeType, EveryFewDaysReadBackFromText) {
    // Whole days from 0100-01-01 to 9999-12-31, with a time of day that changes along.
    for (double day = -657434; day < 2958466; day += 37) {
        // Yields a whole number of seconds below 86400. For day -18 it is 142542 mod 86400 =
        // 56142, or 15:35:42.
        const double seconds = std::fmod(std::fabs(day) * 7919, 86400);
        // Before day 0 the time of day is subtracted, since the fraction counts forward within the
        // day whatever the sign. Day -18 at 15:35:42 becomes about -18.65; adding would give
        // -17.35, which is a time on day -17.
        const double date = day >= 0 ? day + seconds / 86400 : day - seconds / 86400;
        VARIANT value = Make(Date(date));
        VARIANT text;
        VariantInit(&text);
        ASSERT_EQ(VariantChangeType(&text, &value, 0, VT_BSTR), S_OK) << date;
        VARIANT back;
        VariantInit(&back);
        ASSERT_EQ(VariantChangeType(&back, &text, 0, VT_DATE), S_OK) << com::Cp1252FromBstr(text.bstrVal);
        // The text carries whole seconds, so half a second absorbs the rounding of the double but
        // not a time that is one second off.
        EXPECT_NEAR(back.date, date, 0.5 / 86400) << com::Cp1252FromBstr(text.bstrVal);
        VariantClear(&text);
    }
}

} // namespace
