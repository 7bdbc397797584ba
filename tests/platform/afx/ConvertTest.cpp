// The C library's _gcvt as the programs show numbers with it: significant digits, and the
// decimal point a whole number keeps.
#include "afx/AfxConvert.h"

#include <gtest/gtest.h>

#include <string>

TEST(Gcvt, KeepsThePointOfAWholeNumberAndRoundsToTheDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{64.0, "64."}, {0.0, "0."}, {0.5, "0.5"}, {12.3456789, "12.346"}, {-3.0, "-3."},
                 {123456.0, "1.2346e+05"}, {0.001, "0.001"}};
    for (const auto& c : cases) {
        char buffer[16];
        EXPECT_EQ(std::string(_gcvt(c.value, 5, buffer)), c.text) << c.value;
    }
}
