/*
 * Checks the conversions between M-Bus data fields and C++ numbers, texts and dates, in both byte
 * orders. The decoders return the value and report success through an optional flag, and on bad
 * input they give a fixed value, 0 or -1, with the flag false. The encoders return success and
 * write into a buffer of the caller. Expected dates come from OleDay, which does its own calendar
 * arithmetic, so an error in the tested date code cannot hide in the expected value.
 */
#include "mbus/CMbusUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// ok is the flag the decoder must report; expected is also compared when decoding fails, as the
// value returned then is fixed too.
struct NumberCase {
    const char* name;
    Bytes bytes;
    bool lsbFirst;
    double expected;
    bool ok;
};

// OLE DATE of a day at midnight, computed apart from the code under test (days since 1899-12-30).
double OleDay(int year, unsigned month, unsigned day) {
    static const auto days = [](int y, unsigned m, unsigned d) {
        // Days from civil (proleptic Gregorian), as in the well-known public-domain algorithm.
        y -= m <= 2;
        // An era is 400 years, after which the calendar repeats. The shift by 399 makes the
        // division round down for negative years.
        const int era = (y >= 0 ? y : y - 399) / 400;
        const unsigned yoe = static_cast<unsigned>(y - era * 400);
        // The year is counted from March, so the leap day comes last and does not shift the other
        // months. January is month 10: (153 * 10 + 2) / 5 = 306 days before it, and the 13th is
        // day 318. For months after February the -3 wraps in unsigned arithmetic and the sum still
        // comes out right, 12 giving 9.
        const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + static_cast<int>(doe);
    };
    // Both counts have the same starting day, so it drops out in the difference. For 2012-01-13
    // this is 734820 - 693899 = 40921.
    return days(year, month, day) - days(1899, 12, 30);
}

TEST(CMbusUtils, MyPowerIsExactForPositiveAndReciprocalForNegative) {
    const CMbusUtils utils;
    EXPECT_EQ(utils.myPower(0), 1.0);
    EXPECT_EQ(utils.myPower(3), 1000.0);
    EXPECT_EQ(utils.myPower(15), 1e15);
    // 0.001 has no exact binary form, so the negative powers are compared with a small tolerance,
    // unlike the exact positive ones.
    EXPECT_DOUBLE_EQ(utils.myPower(-3), 0.001);
    EXPECT_DOUBLE_EQ(utils.myPower(-9), 1e-9);
}

TEST(CMbusUtils, BcdDecodesBothOrdersTheSignAndRefusesBadDigits) {
    const CMbusUtils utils;
    // Each byte holds two digits, the high nibble first. An F in the high nibble of the most
    // significant byte is a minus sign, so 34 12 F0 reads as -01234. The two failures differ: a
    // bad digit gives 0, too many bytes give -1.
    const NumberCase cases[] = {
        {"lsb first", {0x34, 0x12}, true, 1234, true},
        {"msb first", {0x34, 0x12}, false, 3412, true},
        {"F high nibble of last byte is the sign", {0x34, 0x12, 0xF0}, true, -1234, true},
        {"twelve digits", {0x12, 0x90, 0x78, 0x56, 0x34, 0x12}, true, 123456789012.0, true},
        {"invalid digit A", {0x1A}, true, 0, false},
        {"F not in the last byte", {0xF1, 0x00}, true, 0, false},
        {"more than 12 digits", {0, 0, 0, 0, 0, 0, 0}, true, -1, false},
    };
    for (const NumberCase& c : cases) {
        // Starts as the opposite of the expected flag, so a decoder that never writes it fails the
        // case.
        bool ok = !c.ok;
        EXPECT_EQ(utils.BCDtoDouble(c.bytes.data(), static_cast<int>(c.bytes.size()), c.lsbFirst, &ok), c.expected)
            << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
    }
}

TEST(CMbusUtils, IntegersSignedAndUnsignedUpTo64Bit) {
    const CMbusUtils utils;
    const Bytes minusOne = {0xFF, 0xFF};
    bool ok = false;
    EXPECT_EQ(utils.IntegertoDouble(minusOne.data(), 2, true, &ok), -1);
    EXPECT_TRUE(ok);
    // The same two bytes are -1 with a sign and 65535 without. The flag is left out here, as it is
    // optional.
    EXPECT_EQ(utils.UIntegertoDouble(minusOne.data(), 2, true), 65535);

    const Bytes msbFirst = {0x01, 0x02};
    EXPECT_EQ(utils.IntegertoDouble(msbFirst.data(), 2, false), 258);
    EXPECT_EQ(utils.IntegertoDouble(msbFirst.data(), 2, true), 513);

    const Bytes allOnes(8, 0xFF);
    EXPECT_EQ(utils.IntegertoDouble(allOnes.data(), 8, true), -1);
    // Read unsigned, the eight bytes are 2^64 - 1, not -1.
    EXPECT_EQ(utils.UIntegertoDouble(allOnes.data(), 8, true), 18446744073709551615.0);

    const Bytes nine(9, 0);
    ok = true;
    EXPECT_EQ(utils.UIntegertoDouble(nine.data(), 9, true, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(CMbusUtils, RealsInBothOrdersAndOnlyInTheirSize) {
    const CMbusUtils utils;
    // 1.5 as a four-byte float is 3FC00000, stored here from the low byte up.
    const Bytes single = {0x00, 0x00, 0xC0, 0x3F}; // 1.5f
    EXPECT_EQ(utils.FloattoDouble(single.data(), 4, true), 1.5);
    const Bytes singleMsb = {0x3F, 0xC0, 0x00, 0x00};
    EXPECT_EQ(utils.FloattoDouble(singleMsb.data(), 4, false), 1.5);
    const Bytes twice = {0, 0, 0, 0, 0, 0, 0x04, 0x40}; // 2.5
    EXPECT_EQ(utils.DoubletoDouble(twice.data(), 8, true), 2.5);

    bool ok = true;
    EXPECT_EQ(utils.FloattoDouble(single.data(), 3, true, &ok), 0);
    EXPECT_FALSE(ok);
    ok = true;
    // Four bytes would do for a float, but the eight-byte decoder refuses them and does not fall
    // back to the shorter form.
    EXPECT_EQ(utils.DoubletoDouble(twice.data(), 4, true, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(CMbusUtils, AsciiNumbersReadInFieldOrder) {
    const CMbusUtils utils;
    const std::string text = "-12.5";
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    bool ok = false;
    // With the flag false the characters are read as they stand in the field.
    EXPECT_EQ(utils.ASCIIoDouble(bytes, 5, false, &ok), -12.5);
    EXPECT_TRUE(ok);
    // Last character first: "5.21-", whose leading number is 5.21 but which is no number as a whole.
    EXPECT_EQ(utils.ASCIIoDouble(bytes, 5, true, &ok), 5.21);
    EXPECT_FALSE(ok);

    const std::string letters = "abc";
    ok = true;
    EXPECT_EQ(utils.ASCIIoDouble(reinterpret_cast<const unsigned char*>(letters.data()), 3, false, &ok), 0);
    EXPECT_FALSE(ok);
    const std::string tooLong(32, '1');
    // Text that is too long gives -1, while text without a number, as above, gives 0.
    EXPECT_EQ(utils.ASCIIoDouble(reinterpret_cast<const unsigned char*>(tooLong.data()), 32, false, &ok), -1);
    EXPECT_FALSE(ok);
}

TEST(CMbusUtils, BcdStringStopsAtTheFirstNonDigit) {
    const CMbusUtils utils;
    const Bytes id = {0x78, 0x56, 0x34, 0x12};
    EXPECT_STREQ(utils.BCDtoString(id.data(), 4), "12345678");
    const Bytes wildcard = {0x78, 0x56, 0xF4, 0x12};
    // The digits are read from the last byte down: 12 is taken, then the F of F4 ends the text, so
    // the valid digits behind it are left out as well.
    EXPECT_STREQ(utils.BCDtoString(wildcard.data(), 4), "12");
    const Bytes tooLong(33, 0x11);
    EXPECT_STREQ(utils.BCDtoString(tooLong.data(), 33), "");
}

TEST(CMbusUtils, PlainTextComesLastCharacterFirst) {
    const CMbusUtils utils;
    const Bytes text = {'h', 'W', 'k'};
    CString out;
    EXPECT_TRUE(utils.UCtoPlainText(out, text.data(), 3, true));
    EXPECT_STREQ(out, "kWh");
    EXPECT_TRUE(utils.UCtoPlainText(out, text.data(), 3, false));
    EXPECT_STREQ(out, "hWk");
}

TEST(CMbusUtils, LongToBcdAndBinary) {
    const CMbusUtils utils;
    unsigned char out[4] = {};
    EXPECT_TRUE(utils.LONGtoBCD(1234, out, 2, true));
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{0x34, 0x12}));
    EXPECT_TRUE(utils.LONGtoBCD(1234, out, 2, false));
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{0x12, 0x34}));
    // Two bytes hold four digits. 12345 loses its last digit and becomes 1234, and the call still
    // reports success.
    EXPECT_TRUE(utils.LONGtoBCD(12345, out, 2, true)); // keeps the leading four digits
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{0x34, 0x12}));
    EXPECT_FALSE(utils.LONGtoBCD(-1, out, 2, true));
    // A refused negative number fills the field with FF, which is not valid BCD, so the old
    // content cannot pass for a result.
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{0xFF, 0xFF}));
    // 100000000 has nine digits and four bytes hold eight. This is refused, where 12345 in two
    // bytes was cut.
    EXPECT_FALSE(utils.LONGtoBCD(100000000, out, 4, true));

    EXPECT_TRUE(utils.LONGtoBINARY(out, 0x01020304, true));
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{4, 3, 2, 1}));
    EXPECT_TRUE(utils.LONGtoBINARY(out, 0x01020304, false));
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{1, 2, 3, 4}));
    EXPECT_FALSE(utils.LONGtoBINARY(nullptr, 1, true));
}

TEST(CMbusUtils, ManufacturerCodeBothWays) {
    const CMbusUtils utils;
    // Each letter takes five bits, with A as 1: K = 11, A = 1, M = 13, and 11 * 1024 + 1 * 32 + 13
    // = 0x2C2D, low byte first.
    const Bytes code = {0x2D, 0x2C};
    // Filled with letters, so the closing zero after "KAM" must come from the conversion.
    char letters[4] = {'x', 'x', 'x', 'x'};
    EXPECT_STREQ(utils.IEC870toASCII(letters, code.data(), 2, true), "KAM");
    const Bytes msb = {0x2C, 0x2D};
    EXPECT_STREQ(utils.IEC870toASCII(letters, msb.data(), 2, false), "KAM");
    EXPECT_EQ(utils.IEC870toASCII(letters, code.data(), 3, true), nullptr);

    unsigned char out[2] = {};
    // Small letters are accepted and give the same code as capitals.
    EXPECT_TRUE(utils.ASCIItoIEC870(out, "kam", 3));
    EXPECT_EQ(Bytes(out, out + 2), code);
    EXPECT_FALSE(utils.ASCIItoIEC870(out, "KA", 2));
    // On a refusal both bytes are set to FF, replacing the valid code from the call before.
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{0xFF, 0xFF}));
    EXPECT_FALSE(utils.ASCIItoIEC870(out, "K1M", 3));
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{0xFF, 0xFF}));
}

TEST(CMbusUtils, TypeGDateInBothByteOrders) {
    const CMbusUtils utils;
    // The day is the low five bits of 8D, 13, and the month the low nibble of 11, 1. The year is
    // split: the top three bits of 8D give 4 and the high nibble of 11 gives 1 * 8, together 12
    // for 2012.
    const Bytes lsb = {0x8D, 0x11}; // 13.01.2012
    const Bytes msb = {0x11, 0x8D};
    bool ok = false;
    EXPECT_EQ(utils.CompondCP16toDATE(lsb.data(), true, &ok), OleDay(2012, 1, 13));
    EXPECT_TRUE(ok);
    EXPECT_EQ(utils.CompondCP16toDATE(msb.data(), false), OleDay(2012, 1, 13));
    // All zero bits mean day 0 and month 0, and in 1D the low nibble is 13. None of these is a
    // date, so each gives 0 with the flag false.
    for (const Bytes& none : {Bytes{0, 0}, Bytes{0xFF, 0xFF}, Bytes{0x8D, 0x1D} /* month 13 */}) {
        ok = true;
        EXPECT_EQ(utils.CompondCP16toDATE(none.data(), true, &ok), 0);
        EXPECT_FALSE(ok);
    }
}

TEST(CMbusUtils, TypeFDateTimeInBothOrdersWithSummerTimeAndInvalidFlag) {
    const CMbusUtils utils;
    const double expected = OleDay(2012, 1, 13) + (16 * 60 + 34) / 1440.0;
    // The first two bytes are minute and hour, 0x22 = 34 and 0x10 = 16; the last two are the date
    // in the same form as type G.
    const Bytes lsb = {0x22, 0x10, 0x8D, 0x11}; // 13.01.2012 16:34
    const Bytes msb = {0x11, 0x8D, 0x10, 0x22};
    bool ok = false;
    EXPECT_DOUBLE_EQ(utils.CompondCP32toDATE(lsb.data(), true, &ok), expected);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(utils.CompondCP32toDATE(msb.data(), false), expected);
    // 0x90 is hour 16 with bit 7 set, the mark for summer time. The decoder adds one hour for it,
    // so the result is 17:34.
    const Bytes summer = {0x22, 0x90, 0x8D, 0x11};
    EXPECT_DOUBLE_EQ(utils.CompondCP32toDATE(summer.data(), true), expected + 1.0 / 24);

    // Bit 7 of the minute byte marks the time invalid: that is no time at all.
    const Bytes invalid = {0xA2, 0x10, 0x8D, 0x11};
    ok = true;
    EXPECT_EQ(utils.CompondCP32toDATE(invalid.data(), true, &ok), 0);
    EXPECT_FALSE(ok);
    const Bytes zero = {0, 0, 0, 0};
    ok = true;
    EXPECT_EQ(utils.CompondCP32toDATE(zero.data(), true, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(CMbusUtils, TimeOfDayAndSixByteDateTime) {
    const CMbusUtils utils;
    // The fields run from second to hour. The result has no day part, just the fraction of a day.
    const Bytes timeOfDay = {30, 15, 10}; // 10:15:30
    EXPECT_DOUBLE_EQ(utils.CompondCP24toDATE(timeOfDay.data(), true), (10 * 3600 + 15 * 60 + 30) / 86400.0);
    const Bytes reversed = {10, 15, 30};
    EXPECT_DOUBLE_EQ(utils.CompondCP24toDATE(reversed.data(), false), (10 * 3600 + 15 * 60 + 30) / 86400.0);
    const Bytes badHour = {0, 0, 25};
    bool ok = true;
    EXPECT_EQ(utils.CompondCP24toDATE(badHour.data(), true, &ok), 0);
    EXPECT_FALSE(ok);

    // A byte for the seconds comes first, and the next four bytes are the same as in the type F
    // test.
    const Bytes withSeconds = {30, 0x22, 0x10, 0x8D, 0x11, 0x00};
    EXPECT_DOUBLE_EQ(utils.CompondCP48toDATE(withSeconds.data(), true),
                     OleDay(2012, 1, 13) + (16 * 3600 + 34 * 60 + 30) / 86400.0);
}

TEST(CMbusUtils, DateToTypeFRoundTripsAndMarksTheTimeValid) {
    const CMbusUtils utils;
    const double date = OleDay(2012, 1, 13) + (16 * 3600 + 34 * 60 + 20) / 86400.0;
    unsigned char out[4] = {};
    int seconds = -1;
    // Type F has no place for seconds, so the 20 seconds come back through their own argument, and
    // decoding the four bytes gives a time 20 seconds earlier.
    EXPECT_TRUE(utils.DATEtoCompondCP32(date, out, seconds, true));
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{0x22, 0x10, 0x8D, 0x11}));
    EXPECT_EQ(seconds, 20);
    EXPECT_DOUBLE_EQ(utils.CompondCP32toDATE(out, true), date - 20 / 86400.0);

    EXPECT_TRUE(utils.DATEtoCompondCP32(date, out, seconds, false));
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{0x11, 0x8D, 0x10, 0x22}));

    // A DATE outside the calendar (beyond the year 9999) has no type F form.
    EXPECT_FALSE(utils.DATEtoCompondCP32(3e6, out, seconds, true));
}

} // namespace
