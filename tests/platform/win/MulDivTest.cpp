// MulDiv as the platform gives it: the product in 64 bits, halves away from zero, and -1 for a
// zero denominator or a quotient beyond int.
#include "win/WinBase.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(MulDiv, FormsTheProductIn64BitsAndRoundsHalvesAwayFromZero) {
    struct Case {
        int number, numerator, denominator, result;
    };
    const Case cases[] = {
        {5, 3, 2, 8},       {-5, 3, 2, -8},     {5, -3, 2, -8},       {5, 3, -2, -8},      {-5, -3, -2, -8},
        {7, 1, 4, 2},       {6, 1, 4, 2},       {5, 1, 4, 1},         {-6, 1, 4, -2},      {-5, 1, 4, -1},
        {0, 7, 3, 0},       {1, 1, 0, -1},      {100000, 100000, 100000, 100000},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},   {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, 2, 1, -1}, {INT_MIN, 2, 1, -1}, {INT_MIN, -1, 1, -1}, {INT_MIN, 1, 1, INT_MIN},
        {32767, 1500, 1000, 49151}, {-25000, 2000, 1000, -50000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

} // namespace
