// The leading number of a text, as the C library reads it in the "C" locale, whatever the
// process locale.
#include "app/model/instructions/CVARDONumberReader.h"

#include <gtest/gtest.h>

#include <clocale>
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
}

} // namespace
