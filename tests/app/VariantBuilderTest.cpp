// The VARIANT builder: the type and value of each argument it builds, and the boolean answers
// it reads whatever their type; the numbers and flags of the answers as the program reads them.
#include "app/core/CVARDOComValues.h"
#include "app/core/CVARDOVariant.h"
#include "com/CComVariant.h"

#include <gtest/gtest.h>

namespace {

TEST(VariantBuilderTest, EachBuilderGivesItsTypeAndValue) {
    const CVARDOVariant builder;
    EXPECT_EQ(builder.FromLong(-70000).vt, VT_I4);
    EXPECT_EQ(builder.FromLong(-70000).lVal, -70000);
    EXPECT_EQ(builder.FromShort(-2).vt, VT_I2);
    EXPECT_EQ(builder.FromShort(-2).iVal, -2);
    EXPECT_EQ(builder.FromByte(200).vt, VT_UI1);
    EXPECT_EQ(builder.FromChar('\xFF').vt, VT_UI1);
    EXPECT_EQ(builder.FromChar('\xFF').bVal, 0xFF);
    EXPECT_EQ(builder.FromUShort(65535).vt, VT_UI2);
    EXPECT_EQ(builder.FromUShort(65535).uiVal, 65535);
    EXPECT_EQ(builder.FromULong(4000000000u).vt, VT_UI4);
    EXPECT_EQ(builder.FromULong(4000000000u).ulVal, 4000000000u);
    EXPECT_EQ(builder.FromDouble(0.1).vt, VT_R8);
    EXPECT_EQ(builder.FromDouble(0.1).dblVal, 0.1);
    EXPECT_EQ(builder.FromFloat(0.1f).vt, VT_R4);
    EXPECT_EQ(builder.FromFloat(0.1f).fltVal, 0.1f);
    const COleDateTime time(2026, 12, 24, 18, 30, 0);
    EXPECT_EQ(builder.FromOleDateTime(time).vt, VT_DATE);
    EXPECT_EQ(builder.FromOleDateTime(time).date, static_cast<DATE>(time));
    zuk::CDateTime date;
    date.SetDATE(46000.25);
    EXPECT_EQ(builder.FromDateTime(date).vt, VT_DATE);
    EXPECT_EQ(builder.FromDateTime(date).date, 46000.25);
}

TEST(VariantBuilderTest, BooleansKeepTheirWordAndReadByIt) {
    const CVARDOVariant builder;
    const struct {
        VARIANT value;
        bool read;
    } cases[] = {{builder.FromBool(1), true},      {builder.FromBool(-1), true},      {builder.FromBool(0), false},
                 {builder.FromLong(65536), false}, {builder.FromLong(1), true},       {builder.FromByte(0), false},
                 {builder.FromDouble(0.0), false}, {builder.FromBool(0x10000), false}};
    EXPECT_EQ(builder.FromBool(1).vt, VT_BOOL);
    EXPECT_EQ(builder.FromBool(1).boolVal, 1);
    EXPECT_EQ(builder.FromBool(-1).boolVal, -1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(builder.ToBool(cases[i].value), cases[i].read) << i;
}

// A number or flag reads alike whichever type the server answers in, unsigned where it is asked
// for as such, and as 0 or false where it does not convert.
TEST(VariantBuilderTest, AnswersReadAsNumbersAndFlagsWhateverTheirType) {
    const CVARDOVariant builder;
    const CComVariant digits("12"), word("x"), empty;
    const struct {
        VARIANT value;
        VARTYPE type;
        long number;
        bool flag;
    } cases[] = {{builder.FromByte(200), VT_UI1, 200, true},
                 {builder.FromByte(200), VT_I4, 200, true},
                 {builder.FromLong(-5), VT_I4, -5, true},
                 {builder.FromLong(0), VT_I4, 0, false},
                 {builder.FromUShort(65535), VT_UI2, 65535, true},
                 {builder.FromBool(-1), VT_I4, -1, true},
                 {builder.FromBool(0), VT_UI1, 0, false},
                 {digits, VT_UI1, 12, true},
                 {word, VT_I4, 0, false},
                 {empty, VT_I4, 0, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(CVARDOComValues::Number(cases[i].value, cases[i].type), cases[i].number) << i;
        EXPECT_EQ(CVARDOComValues::Flag(cases[i].value), cases[i].flag) << i;
    }
}

} // namespace
