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

// A scaled record field's number written as text (three decimals for thousandths, the float a
// read-out gives for hundredths) gives that number back; a truncating read lost one in many.
TEST(NumberReaderTest, ScaledTextsGiveTheirFieldBack) {
    int lost = 0;
    for (int stored = -32768; stored <= 32767; ++stored) {
        CString thousandths;
        thousandths.Format("%s%d.%03d", stored < 0 ? "-" : "", std::abs(stored) / 1000, std::abs(stored) % 1000);
        CString hundredths;
        hundredths.Format("%g", static_cast<double>(static_cast<float>(stored / 100.0)));
        if (CVARDONumberReader::ToRounded(thousandths, 1000.0) != stored ||
            CVARDONumberReader::ToRounded(hundredths, 100.0) != stored)
            ++lost;
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(CVARDONumberReader::ToRounded("4.095", 1000.0), 4095);
    EXPECT_EQ(CVARDONumberReader::ToRounded("-0.0005", 1000.0), -1) << "halves away from zero";
    EXPECT_EQ(CVARDONumberReader::ToRounded("1e400", 1000.0), 9200000000000000000LL);
}

} // namespace
