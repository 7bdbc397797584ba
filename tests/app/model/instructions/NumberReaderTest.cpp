// The leading number of a text, as the C library reads it in the "C" locale, whatever the
// process locale.
#include "app/model/instructions/CVARDONumberReader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

TEST(NumberReaderTest, ReadsTheLeadingNumberLikeTheCLibrary) {
    const struct {
        const char* text;
        long whole;
        double real;
    } cases[] = {
        {"12", 12, 12.0},          {"  -7x", -7, -7.0}, {"+3", 3, 3.0},      {"2.5", 2, 2.5}, {"1,5", 1, 1.0},
        {"1e-05", 1, 1e-05},       {".5", 0, 0.5},      {"abc", 0, 0.0},     {"", 0, 0.0},    {"+-5", 0, 0.0},
        {"65535", 65535, 65535.0}, {"\t42 ", 42, 42.0}, {"-0.25", 0, -0.25},
    };
    // A locale with a decimal comma, where it exists, must not change what is read.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const auto& c : cases) {
        EXPECT_EQ(CVARDONumberReader::ToLong(c.text), c.whole) << c.text;
        EXPECT_EQ(CVARDONumberReader::ToInt(c.text), static_cast<int>(c.whole)) << c.text;
        EXPECT_DOUBLE_EQ(CVARDONumberReader::ToDouble(c.text), c.real) << c.text;
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberReaderTest, OutOfRangeSaturates) {
    EXPECT_EQ(CVARDONumberReader::ToLong("99999999999999999999999"), std::numeric_limits<long>::max());
    EXPECT_EQ(CVARDONumberReader::ToLong("-99999999999999999999999"), std::numeric_limits<long>::min());
    EXPECT_EQ(CVARDONumberReader::ToLong("-9223372036854775808"), std::numeric_limits<long>::min());
    EXPECT_EQ(CVARDONumberReader::ToInt("4294967296"), std::numeric_limits<int>::max());
    EXPECT_EQ(CVARDONumberReader::ToInt("-4294967296"), std::numeric_limits<int>::min());
    constexpr double largest = std::numeric_limits<double>::max();
    const struct {
        const char* text;
        double held;
    } reals[] = {
        {"1e400", largest}, {"-1e400", -largest}, {"  +2.5E+309x", largest},  {"0.001e312", largest}, {"1e-400", 0.0},
        {"-1e-400", -0.0},  {"123e-500", 0.0},    {"1e99999999999", largest}, {"1e-0000000400", 0.0}, {"1e308", 1e308},
    };
    for (const auto& r : reals) {
        EXPECT_EQ(CVARDONumberReader::ToDouble(r.text), r.held) << r.text;
        EXPECT_EQ(std::signbit(CVARDONumberReader::ToDouble(r.text)), std::signbit(r.held)) << r.text;
    }
}

// A fixed-point field's number written as text gives that field back, where its double would
// lose one in many; further decimals are cut off, as a typed text's always were.
TEST(NumberReaderTest, FixedPointTextsGiveTheirFieldBack) {
    int lost = 0;
    for (int stored = -32768; stored <= 32767; ++stored) {
        CString thousandths;
        thousandths.Format("%s%d.%03d", stored < 0 ? "-" : "", std::abs(stored) / 1000, std::abs(stored) % 1000);
        if (CVARDONumberReader::ToFixedPoint(thousandths, 3) != stored)
            ++lost;
    }
    EXPECT_EQ(lost, 0);
    const struct {
        const char* text;
        long long thousandths;
    } cases[] = {{"4.095", 4095},
                 {"1.2345", 1234},
                 {"-1.5", -1500},
                 {" +2", 2000},
                 {".5", 500},
                 {"7.", 7000},
                 {"abc", 0},
                 {"", 0},
                 {"1,5", 1000},
                 {"2.5e-3", 2},
                 {"1e400", 9200000000000000000LL},
                 {"99999999999999999999", 9200000000000000000LL}};
    for (const auto& c : cases)
        EXPECT_EQ(CVARDONumberReader::ToFixedPoint(c.text, 3), c.thousandths) << c.text;
}

} // namespace
