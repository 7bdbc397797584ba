#include "afx/AfxResource.h"
#include "afx/CString.h"
#include "win/Resource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The test program's own string table.
constexpr win::StringResource kStrings[] = {{100, "Z\xE4hler %d von %s"}, {101, ""}};
WIN_STRING_TABLE(kStrings);

namespace {

template <typename... Args> CString Formatted(const char* format, const Args&... args) {
    CString text;
    text.Format(format, args...);
    return text;
}

struct FormatCase {
    CString got;
    const char* expected;
};

TEST(CStringFormat, PrintfFormsGiveTheCLibraryText) {
    const CString name("Z\xE4hler");
    const std::string stdName("std");
    const LONG negative = -5;
    const DWORD big = 0xFFFFFFFFu;
    const FormatCase cases[] = {
        {Formatted("%d|%i|%u", 42, -7, 7u), "42|-7|7"},
        {Formatted("%5d|%-5d|%05d|%+d", 42, 42, 42, 42), "   42|42   |00042|+42"},
        {Formatted("%x|%X|%02X|%04X|%02x", 255, 255, 10, 0xBEEF, 0xAB), "ff|FF|0A|BEEF|ab"},
        {Formatted("%02d:%02d:%02d", 7, 5, 0), "07:05:00"},
        {Formatted("%.2f|%f|%.0f|%0.1f|%2.1f", 3.14159, 2.5, 2.5, 0.25, 9.96), "3.14|2.500000|2|0.2|10.0"},
        {Formatted("%g|%e|%.3f", 0.0001, 12345.678, -1.0005), "0.0001|1.234568e+04|-1.000"},
        {Formatted("%s|%s|%s|%s", name, "lit", stdName, (const char*)nullptr), "Z\xE4hler|lit|std|(null)"},
        {Formatted("[%8s][%-4s][%.2s]", "abc", "ab", "xyz"), "[     abc][ab  ][xy]"},
        {Formatted("%c%c|%%|100%%", 'O', 'K'), "OK|%|100%"},
        {Formatted("%ld|%lu", negative, big), "-5|4294967295"},
        {Formatted("%d|%u|%x", big, -1, -1), "-1|4294967295|ffffffff"},
        {Formatted("%I64d|%lld|%I64u", std::int64_t{-9000000000}, 9000000000LL, std::uint64_t{1} << 63),
         "-9000000000|9000000000|9223372036854775808"},
        {Formatted("%hd|%hu", 70000, 70000), "4464|4464"},
        {Formatted("%*d|%-*d|%*d|%.*f|%.*f", 4, 1, 3, 2, -3, 3, 1, 2.25, -1, 0.5), "   1|2  |3  |2.2|0.500000"},
        {Formatted("%d and %s", 1), "1 and "},   // missing argument prints nothing
        {Formatted("%n%d", 5), ""},              // %n writes nothing, takes its argument
        {Formatted("%y%d", 5), "%y5"},           // unknown form stays as written
        {Formatted("tail %", 5), "tail %"},      // unfinished form at the end
        {Formatted("%d|%.1f", 2.9, 3), "2|3.0"}, // mismatched kinds are converted
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.got, c.expected);
}

TEST(CStringFormat, FormatOfItselfAndAppendFormat) {
    CString text("abc");
    text.Format("<%s>", text);
    EXPECT_EQ(text, "<abc>");
    text.AppendFormat("%d", 5);
    EXPECT_EQ(text, "<abc>5");
}

void CallFormatV(CString& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    out.FormatV(format, args);
    va_end(args);
}

TEST(CStringFormat, FormatVReadsWindowsI64Forms) {
    CString text;
    CallFormatV(text, "%I64d|%5.1f|%s|%%", static_cast<long long>(-12345678901), 1.25, "x");
    EXPECT_EQ(text, "-12345678901|  1.2|x|%");
}

TEST(CString, ConstructionKeepsBytesIncludingZeros) {
    const CString withZero("a\0b", 3);
    EXPECT_EQ(withZero.GetLength(), 3);
    EXPECT_EQ(withZero.GetAt(2), 'b');
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString('-', -1), "");
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(CString(u"Gr\u00FC\u00DF \u20AC \u4E2D"), "Gr\xFC\xDF \x80 ?");
    EXPECT_EQ(CString("x", -4), "");
}

TEST(CString, OutOfRangeArgumentsAreClamped) {
    const CString text("Hello");
    const FormatCase cases[] = {
        {text.Mid(1, 3), "ell"},   {text.Mid(-2, 3), "Hel"}, {text.Mid(3, 99), "lo"}, {text.Mid(9, 2), ""},
        {text.Mid(2, -1), ""},     {text.Mid(2), "llo"},     {text.Mid(-1), "Hello"}, {text.Left(2), "He"},
        {text.Left(-3), ""},       {text.Left(50), "Hello"}, {text.Right(3), "llo"},  {text.Right(-1), ""},
        {text.Right(50), "Hello"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.got, c.expected);
    EXPECT_EQ(text.GetAt(5), '\0');
    EXPECT_EQ(text[-1], '\0');
    EXPECT_EQ(text[std::size_t{1}], 'e');
    EXPECT_EQ(text[std::size_t{1} << 40], '\0'); // would be a valid int after a cut to 32 bits
    CString changed(text);
    changed.SetAt(10, 'x');
    changed.SetAt(0, 'J');
    EXPECT_EQ(changed, "Jello");
}

TEST(CString, FindForms) {
    const CString text("a,b;c,d");
    EXPECT_EQ(text.Find(','), 1);
    EXPECT_EQ(text.Find(',', 2), 5);
    EXPECT_EQ(text.Find(',', 6), -1);
    EXPECT_EQ(text.Find(',', 99), -1);
    EXPECT_EQ(text.Find(',', -1), -1);
    EXPECT_EQ(text.Find("c,d"), 4);
    EXPECT_EQ(text.Find("x"), -1);
    EXPECT_EQ(text.ReverseFind(','), 5);
    EXPECT_EQ(text.ReverseFind('x'), -1);
    EXPECT_EQ(text.FindOneOf(";x"), 3);
    EXPECT_EQ(text.FindOneOf("xyz"), -1);
    EXPECT_EQ(text.SpanIncluding("a,b"), "a,b");
    EXPECT_EQ(text.SpanExcluding(";"), "a,b");
    EXPECT_EQ(text.SpanExcluding("#"), text);
}

TEST(CString, EditingForms) {
    CString text("one two one");
    EXPECT_EQ(text.Replace("one", "three"), 2);
    EXPECT_EQ(text, "three two three");
    EXPECT_EQ(text.Replace("", "x"), 0);
    EXPECT_EQ(text.Replace("e", ""), 4);
    EXPECT_EQ(text, "thr two thr");
    EXPECT_EQ(text.Replace(' ', '_'), 2);
    EXPECT_EQ(text.Remove('t'), 3);
    EXPECT_EQ(text, "hr_wo_hr");
    EXPECT_EQ(text.Insert(0, '<'), 9);
    EXPECT_EQ(text.Insert(99, ">"), 10);
    EXPECT_EQ(text.Insert(-5, "["), 11);
    EXPECT_EQ(text, "[<hr_wo_hr>");
    EXPECT_EQ(text.Delete(1, 3), 8);
    EXPECT_EQ(text.Delete(6, 99), 6);
    EXPECT_EQ(text.Delete(99), 6);
    EXPECT_EQ(text.Delete(-1, 2), 6);
    EXPECT_EQ(text, "[_wo_h");
}

TEST(CString, TrimForms) {
    CString text(" \t value \r\n");
    EXPECT_EQ(CString(text).Trim(), "value");
    EXPECT_EQ(CString(text).TrimLeft(), "value \r\n");
    EXPECT_EQ(CString(text).TrimRight(), " \t value");
    EXPECT_EQ(CString("xxaxx").Trim('x'), "a");
    EXPECT_EQ(CString("0012300").TrimLeft('0'), "12300");
    EXPECT_EQ(CString("[a]]").TrimRight("]["), "[a");
    EXPECT_EQ(CString("   ").Trim(), "");
}

TEST(CString, CaseAndCompareTreatUmlautsAsLetters) {
    // The cp1252 bytes of "Größe äöü ÀÞ šœžÿ ß 1_".
    CString text("Gr\xF6\xDF"
                 "e \xE4\xF6\xFC \xC0\xDE \x9A\x9C\x9E\xFF \xDF 1_");
    text.MakeUpper();
    EXPECT_EQ(text, "GR\xD6\xDF"
                    "E \xC4\xD6\xDC \xC0\xDE \x8A\x8C\x8E\x9F \xDF 1_");
    text.MakeLower();
    EXPECT_EQ(text, "gr\xF6\xDF"
                    "e \xE4\xF6\xFC \xE0\xFE \x9A\x9C\x9E\xFF \xDF 1_");
    EXPECT_EQ(CString("\xC4rger").CompareNoCase("\xE4RGER"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("b").CompareNoCase("A"), 0);
    EXPECT_GT(CString("Z").CompareNoCase("_"), 0); // folded to lower case: 'z' sorts after '_'
    EXPECT_NE(CString("\xC4rger").Compare("\xE4rger"), 0);
    EXPECT_GT(CString("\xE4").Compare("z"), 0); // bytes compare unsigned
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE("a" < CString("b"));
    EXPECT_TRUE(CString("b") != "a");
    EXPECT_EQ(CString("abc").MakeReverse(), "cba");
}

TEST(CString, CompareNoCaseFoldsCp1252LettersThenComparesBytesUnsigned) {
    struct Case {
        const char* left;
        const char* right;
        int sign;
    };
    const Case cases[] = {
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", 0}, // the pairs outside the Latin-1 block
        {"\xC0\xD6\xDE", "\xE0\xF6\xFE", 0},
        {"\xD7", "\xF7", -1},       // the multiplication and division signs are no letters
        {"\xDF", "\xFF", -1},       // neither has sharp s a partner
        {"\xE4", "\xD0", -1},       // folded first: 0xE4 before 0xF0, though 0xE4 > 0xD0
        {"\xC4", "z", 1},            // unsigned: a high byte after ASCII
        {"\x80", "\x80", 0},
        {"abc", "ABC\xC4", -1},      // a prefix comes first
        {"ABC\xE4", "abc", 1},
        {"", "", 0},
        {"a", nullptr, 1},
        {"", nullptr, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(CString(each.left).CompareNoCase(each.right), each.sign) << each.left << " / " << each.right;
        if (each.right != nullptr) {
            EXPECT_EQ(CString(each.right).CompareNoCase(each.left), -each.sign) << each.right << " / " << each.left;
        }
    }
    // Both sides end at a NUL, as the C strings they stand for.
    CString withNul("a");
    withNul += '\0';
    withNul += "b";
    EXPECT_EQ(withNul.CompareNoCase("A"), 0);
}

TEST(CString, ConcatenationForms) {
    const CString a("a");
    EXPECT_EQ(a + "b" + 'c' + CString("d"), "abcd");
    EXPECT_EQ("x" + a, "xa");
    EXPECT_EQ('y' + a, "ya");
    CString text;
    text += a;
    text += "b";
    text += '\0';
    EXPECT_EQ(text.GetLength(), 3);
    EXPECT_EQ(std::string(a), "a"); // through LPCTSTR, as callers of C functions do
}

TEST(CString, BufferFormsFollowTheWrittenText) {
    CString text("ab");
    char* buffer = text.GetBuffer(10);
    std::snprintf(buffer, 11, "%s", "0123456789");
    text.ReleaseBuffer();
    EXPECT_EQ(text, "0123456789");
    buffer = text.GetBuffer(0);
    buffer[3] = '\0';
    text.ReleaseBuffer();
    EXPECT_EQ(text, "012");
    buffer = text.GetBufferSetLength(2);
    EXPECT_EQ(text.GetLength(), 2);
    buffer[0] = 'X';
    text.ReleaseBuffer(99); // more than the buffer: clamped
    EXPECT_EQ(text, "X1");
    text.GetBuffer(5);
    text.ReleaseBuffer(1);
    EXPECT_EQ(text, "X");
}

std::vector<std::string> Tokens(const CString& text, const char* delimiters) {
    std::vector<std::string> tokens;
    int position = 0;
    for (int guard = 0; guard < 100; ++guard) {
        const CString token = text.Tokenize(delimiters, position);
        if (position < 0)
            break;
        tokens.emplace_back(token.GetString());
    }
    return tokens;
}

TEST(CString, TokenizeSkipsEmptyFieldsAndEnds) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Tokens(";a;;bc;", ";"), (V{"a", "bc"}));
    EXPECT_EQ(Tokens("a b\tc", " \t"), (V{"a", "b", "c"}));
    EXPECT_EQ(Tokens(";;;", ";"), V{});
    EXPECT_EQ(Tokens("", ";"), V{});
    EXPECT_EQ(Tokens("whole", ""), V{"whole"}); // no delimiters: one token, then the end
    int position = 99;
    EXPECT_EQ(CString("abc").Tokenize(";", position), "");
    EXPECT_EQ(position, -1);
}

TEST(CString, LoadStringFromTheCurrentResourceModule) {
    CString text("old");
    EXPECT_TRUE(text.LoadString(100));
    EXPECT_EQ(text, "Z\xE4hler %d von %s");
    text.Format(100, 3, CString("5"));
    EXPECT_EQ(text, "Z\xE4hler 3 von 5");
    EXPECT_TRUE(text.LoadString(101));
    EXPECT_TRUE(text.IsEmpty());
    text = "old";
    EXPECT_FALSE(text.LoadString(999));
    EXPECT_TRUE(text.IsEmpty());

    // A module without strings as resource module: nothing is found until the program is back.
    const HINSTANCE program = AfxGetResourceHandle();
    static const int elsewhere = 0;
    AfxSetResourceHandle(const_cast<int*>(&elsewhere));
    EXPECT_FALSE(text.LoadString(100));
    AfxSetResourceHandle(program);
    EXPECT_TRUE(text.LoadString(100));
}

} // namespace
