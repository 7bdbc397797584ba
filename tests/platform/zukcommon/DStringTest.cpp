/*
 * Pins down how DString behaves as a byte buffer, a growing text, a readable stream and a
 * searchable string. Content is measured by its stored length, so the tests pass lengths
 * explicitly wherever zero bytes occur and compare through Bytes. Several tests work on one object
 * step by step, so each expected value depends on the calls before it. High bytes stand for cp1252
 * characters, which matters in the search without regard to case.
 */
#include "zukcommon/DString.h"
#include "ZukcommonTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace {

using zukcommon_test::Bytes;

using zuk::DString;

TEST(DString, ZeroBytesAreContent) {
    DString text;
    // Four bytes by length, one zero byte and two letters make seven, which puts "cd" at position
    // 5.
    text.addstr("a\0b\0", 4);
    text << '\0' << "cd";
    EXPECT_EQ(text.laenge(), 7);
    EXPECT_EQ(Bytes(text), std::string("a\0b\0\0cd", 7));
    EXPECT_EQ(text.getstr()[7], '\0') << "a NUL always follows the content";
    EXPECT_EQ(text.suche("cd"), 5) << "searches run over zero bytes";

    DString copy(text);
    EXPECT_EQ(Bytes(copy), Bytes(text));
    text.leere();
    EXPECT_EQ(text.laenge(), 0);
    EXPECT_STREQ(text.getstr(), "");
}

TEST(DString, StreamOperatorsAppend) {
    DString text;
    // Character types go in as one raw byte, while integers are written as decimal digits.
    text << "x=" << 42L << ',' << -7 << zuk::tab << static_cast<unsigned char>(0xB0) << zuk::endl;
    text += "end";
    EXPECT_EQ(Bytes(text), "x=42,-7\t\xB0\nend");
    DString numbers;
    numbers << 4294967295u << ' ' << static_cast<unsigned short>(7) << ' ' << 18446744073709551615ul;
    EXPECT_EQ(Bytes(numbers), "4294967295 7 18446744073709551615") << "numbers are digits, only bytes are bytes";

    DString other("+");
    text << other;
    text += other;
    EXPECT_EQ(Bytes(text), "x=42,-7\t\xB0\nend++");
}

TEST(DString, PutInsertAndCopyOut) {
    DString text("abcdef");
    // The arguments are source, number of bytes and position. A position past the end, such as 100
    // below, appends instead of failing.
    text.insertstr("XY", 2, 3);
    EXPECT_EQ(Bytes(text), "abcXYdef");
    text.insertstr("!", 1, 100);
    EXPECT_EQ(Bytes(text), "abcXYdef!");

    // The dashes show which bytes a copy has written.
    char out[8] = {'-', '-', '-', '-', '-', '-', '-', '-'};
    // The content has nine bytes, so from position 7 only "f!" is left although five were asked
    // for. The third dash must survive.
    EXPECT_EQ(text.getstr(out, 7, 5), 2) << "the copy stops at the end of the content";
    EXPECT_EQ(std::string(out, 3), "f!-") << "no terminator is written";
    EXPECT_EQ(text.getstr(out, 9, 1), 0);
    EXPECT_EQ(text.getstr(out, -1, 1), 0);

    // The source points into the buffer that is being replaced, so its bytes must not be lost
    // before they are moved.
    text.putstr(text.getstr() + 3, 2);
    EXPECT_EQ(Bytes(text), "XY") << "putstr from the string's own bytes";
    text = "new";
    EXPECT_EQ(Bytes(text), "new");
    text[0] = 'N';
    EXPECT_EQ(text[0], 'N');
    EXPECT_STREQ(static_cast<const char*>(text), "New");
}

// The calls share one read position over ten bytes: it goes from 0 to 3, then 8, then 10, and back
// to 0 with rewind. The count tells what the latest call delivered.
TEST(DString, ReadPositionAndGcount) {
    DString text("12345678\n9");
    char buffer[16] = {};

    text.read(buffer, 3);
    EXPECT_EQ(text.gcount(), 3);
    EXPECT_EQ(std::string(buffer, 3), "123");
    EXPECT_FALSE(text.eof());

    text.get(buffer, sizeof buffer, '\n');
    EXPECT_EQ(text.gcount(), 5);
    EXPECT_STREQ(buffer, "45678") << "get stops before the delimiter";

    // The delimiter left behind by the previous call is read as normal content here, since this
    // call stops at 'x'. A size of 3 allows two characters and the terminator.
    text.get(buffer, 3, 'x');
    EXPECT_EQ(text.gcount(), 2) << "get keeps room for the terminator";
    EXPECT_STREQ(buffer, "\n9");
    // Reaching the end is enough for eof; no read has to fail first.
    EXPECT_TRUE(text.eof());

    text.read(buffer, 4);
    EXPECT_EQ(text.gcount(), 0) << "nothing left to read";

    text.rewind();
    EXPECT_FALSE(text.eof());
    text.read(buffer, 100);
    EXPECT_EQ(text.gcount(), 10) << "a read is cut at the end of the content";
    EXPECT_TRUE(text.eof());
}

TEST(DString, Searches) {
    const DString text("Z\xE4hler;z\xC4HLER;end");
    struct Case {
        const char* needle;
        long start;
        long expected;
    };
    // Results count from the start of the text, not from the start position: ";" searched from 7
    // skips the one at 6 and is found at 13. An empty needle and a negative start both find
    // nothing.
    const Case cases[] = {
        {"Z\xE4hler", 0, 0}, {"Z\xE4hler", 1, -1}, {"end", 0, 14}, {"end", 14, 14}, {"end", 15, -1},
        {"", 0, -1},         {"zz", 0, -1},        {";", 7, 13},   {"Z", -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.suche_ab_position(c.needle, c.start), c.expected) << c.needle << " from " << c.start;
    EXPECT_EQ(text.suche("z\xC4H"), 7);
    // The first word differs in length from no other, but what follows it decides: ";END" matches
    // only behind the second word, at 7.
    EXPECT_EQ(text.suche_case_insensitive("Z\xC4HLER;END"), 7) << "umlauts fold like ASCII letters";
    EXPECT_EQ(text.suche_case_insensitive("z\xE4hler"), 0);
    EXPECT_EQ(text.suche_case_insensitive("x"), -1);
    EXPECT_EQ(text.suche(nullptr), -1);
}

TEST(DString, StdStreams) {
    const std::string raw("head\0tail\n", 10);
    std::istringstream in(raw);
    char first[5] = {};
    // Four characters are taken first, so extraction starts in mid-stream at the zero byte. It
    // runs to the end of the stream and keeps the line feed, where a std::string would stop at
    // white space.
    in.read(first, 4);
    DString text("old");
    in >> text;
    EXPECT_EQ(Bytes(text), std::string("\0tail\n", 6)) << "the rest of the stream replaces the content";

    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), std::string("\0tail\n", 6));
}

} // namespace
