/*
 * Checks the conversions between cp1252, UTF-8 and UTF-16, and the cp1252 case mapping. Text that
 * cp1252 can hold must survive a round trip unchanged. Whatever it cannot hold must turn into
 * question marks, and the tests fix how many. Each test calls the conversion functions directly
 * and shares no state with the others.
 */
#include "TestBytes.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

namespace {

using win_test::AllBytes;

TEST(CodePage, AllBytesRoundTripThroughUtf8AndUtf16) {
    const std::string bytes = AllBytes();
    const std::string utf8 = win::Cp1252ToUtf8(bytes);
    EXPECT_TRUE(win::IsValidUtf8(utf8));
    EXPECT_EQ(win::Utf8ToCp1252(utf8), bytes);
    const std::u16string utf16 = win::Cp1252ToUtf16(bytes);
    // One UTF-16 unit for each of the 256 byte values, so no byte is dropped or becomes a
    // surrogate pair.
    ASSERT_EQ(utf16.size(), 256u);
    EXPECT_EQ(win::Utf16ToCp1252(utf16), bytes);
}

TEST(CodePage, KnownCharactersMapToTheirCodePoints) {
    // Written from the code page's published table.
    EXPECT_EQ(win::Cp1252ToUtf8("\x80"), "\xE2\x82\xAC"); // euro sign
    EXPECT_EQ(win::Cp1252ToUtf8("\xB0"), "\xC2\xB0");     // degree sign
    EXPECT_EQ(win::Cp1252ToUtf8("\xC4\xDF"), "\xC3\x84\xC3\x9F");
    EXPECT_EQ(win::Cp1252ToUnicode(0x9F), u'\u0178');
    EXPECT_EQ(win::Cp1252ToUnicode(0x8A), u'\u0160');
}

TEST(CodePage, InvalidOrForeignUtf8BecomesQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    } const cases[] = {
        {"a\xFF"
         "b",
         "a?b"},                              // never a UTF-8 byte
        {"\xC3", "?"},                        // truncated sequence
        {"\xC0\xAF", "??"},                   // overlong '/'
        {"\xED\xA0\x80", "???"},              // encoded surrogate
        {"\xE2\x82", "??"},                   // cut inside a three-byte sequence
        {"\xE4\xB8\xAD", "?"},                // a CJK character cp1252 lacks
        {"\xF0\x9F\x98\x80x", "?x"},          // emoji
        {"\xC3\xA4\xE2\x82\xAC", "\xE4\x80"}, // valid: ä €
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win::Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
    EXPECT_FALSE(win::IsValidUtf8("\xC0\xAF"));
}

TEST(CodePage, Utf16OutsideCp1252BecomesQuestionMarks) {
    // U+1F600 takes two UTF-16 units, yet counts as one character and yields one '?'.
    EXPECT_EQ(win::Utf16ToCp1252(u"\u4E2D\U0001F600\u20AC"), "??\x80");
    EXPECT_EQ(win::Utf16ToCp1252(std::u16string(1, u'\xD800')), "?"); // lone surrogate
}

// No single offset links the pairs: 0xE4 to 0xC4 is 0x20, 0x9A to 0x8A is 0x10, and 0xFF to 0x9F
// is 0x60.
TEST(CodePage, CaseMappingPairsEveryLetter) {
    struct Pair {
        unsigned char lower;
        unsigned char upper;
    } const pairs[] = {{'a', 'A'},   {'z', 'Z'},   {0xE4, 0xC4}, {0xF6, 0xD6}, {0xFC, 0xDC}, {0xE0, 0xC0},
                       {0xFE, 0xDE}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
    for (const auto& p : pairs) {
        EXPECT_EQ(static_cast<unsigned char>(win::ToUpperCp1252(static_cast<char>(p.lower))), p.upper);
        EXPECT_EQ(static_cast<unsigned char>(win::ToLowerCp1252(static_cast<char>(p.upper))), p.lower);
    }
    // Not letters, or letters without a single-byte partner.
    for (unsigned char c : std::initializer_list<unsigned char>{0xDF, 0xB5, 0xF7, 0xD7, 0xB0, '1', '_', 0x80}) {
        // 0xF7 and 0xD7 lie 0x20 apart just like real letter pairs, so a mapping by offset alone
        // would wrongly change them.
        EXPECT_EQ(static_cast<unsigned char>(win::ToUpperCp1252(static_cast<char>(c))), c);
        EXPECT_EQ(static_cast<unsigned char>(win::ToLowerCp1252(static_cast<char>(c))), c);
    }
}

} // namespace
