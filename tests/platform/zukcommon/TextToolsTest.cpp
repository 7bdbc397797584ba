/*
 * Covers the text helpers: conversion between cp1252 and BSTR, splitting, line ends, regular
 * expressions, a formula evaluator, a reader for key and value lines, and rounding. Most tests are
 * tables of inputs with expected results, while the evaluator and the line reader are driven
 * through a sequence of calls on one object. Special attention goes to what a failure leaves
 * behind: old groups are forgotten, and a numeric result stays as it was.
 */
#include "zukcommon/CInitParser.h"
#include "zukcommon/CMathUtility.h"
#include "zukcommon/CRegexp.h"
#include "zukcommon/ExtendedDString.h"
#include "zukcommon/MOCEvaluator.h"
#include "ZukcommonTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using zukcommon_test::Bytes;

using zuk::ExtendedDString;

TEST(ExtendedDString, BstrExchangeInCp1252) {
    // 13 UTF-16 units, each of which becomes one cp1252 byte; appending the same text again
    // therefore gives 26.
    BSTR wide = SysAllocString(u"Z\u00e4hler \u00b0C \u20ac \u4e2d");
    ExtendedDString text("old");
    text.SetBSTR(wide);
    // The literal is split because the C after \xB0 is a hexadecimal digit and would be read as
    // part of the escape.
    EXPECT_EQ(Bytes(text), "Z\xE4hler \xB0"
                           "C \x80 ?")
        << "what cp1252 lacks becomes '?'";
    text.AddBSTR(wide);
    EXPECT_EQ(text.laenge(), 26);
    text.SetBSTR(nullptr);
    EXPECT_EQ(text.laenge(), 0);

    ExtendedDString attached;
    // SetBSTR and AddBSTR left the BSTR with the caller. From here the object owns it, so no
    // SysFreeString follows for it.
    attached.AttachBSTR(wide); // takes the BSTR over
    EXPECT_EQ(attached.laenge(), 13);

    ExtendedDString bytes("A\xE4", 2);
    bytes << '\0' << 'B';
    BSTR out = bytes.DetachBSTR();
    // The length has to come from SysStringLen, since a search for the terminator would stop at
    // the zero in the middle.
    EXPECT_EQ(std::u16string(out, SysStringLen(out)), std::u16string(u"A\u00e4\0B", 4)) << "zero bytes survive";
    // Detaching hands out a BSTR that the caller frees, while the object keeps its four bytes.
    EXPECT_EQ(bytes.laenge(), 4);
    SysFreeString(out);
}

// Each separator adds a piece, so "a;;b;" with three of them gives four. The empty text is the
// exception and gives no piece at all.
TEST(ExtendedDString, SplitKeepsEmptyPieces) {
    struct Case {
        const char* text;
        // Given explicitly because one text contains zero bytes: 13 + 1 + 5 + 1 = 20.
        long length;
        char separator;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a;b;c", 5, ';', {"a", "b", "c"}},
        {"a;;b;", 5, ';', {"a", "", "b", ""}},
        {";", 1, ';', {"", ""}},
        {"", 0, ';', {}},
        {"abc", 3, ';', {"abc"}},
        {"pool.ntp.org3\0time2\0", 20, '\0', {"pool.ntp.org3", "time2", ""}},
    };
    for (const Case& c : cases) {
        ExtendedDString text(c.text, c.length);
        CStringArray pieces;
        // Split has to clear the array first, or the count below would be one too high.
        pieces.Add("stale");
        text.Split(pieces, c.separator);
        ASSERT_EQ(pieces.GetSize(), static_cast<INT_PTR>(c.pieces.size())) << c.text;
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ(pieces[static_cast<INT_PTR>(i)].StdString(), c.pieces[i]) << c.text;
    }
}

TEST(ExtendedDString, InsertReturnsOnlyWhereMissing) {
    ExtendedDString text("a\nb\r\nc\n\n");
    text.InsertReturns();
    // The line feeds behind a, c and the empty line gain a return; the one behind b already has it
    // and is not doubled.
    EXPECT_EQ(Bytes(text), "a\r\nb\r\nc\r\n\r\n");
    ExtendedDString assigned;
    assigned = "x";
    EXPECT_EQ(Bytes(assigned), "x");
}

TEST(Regexp, MatchesAndGroups) {
    zuk::CRegexp port("COM([0-9]+)", 0);
    ASSERT_TRUE(port.Match("COM12"));
    EXPECT_EQ(port[0].StdString(), "COM12");
    EXPECT_EQ(port[1].StdString(), "12");
    EXPECT_EQ(port[2].StdString(), "") << "a group the pattern lacks";
    EXPECT_FALSE(port.Match("LPT1"));
    EXPECT_EQ(port[1].StdString(), "") << "a failed match forgets the old groups";

    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    // "abcd" fails because the group may occur once at most. The unclosed group shows that a
    // broken pattern can be constructed and then simply matches nothing.
    const Case cases[] = {
        {"^[0-9]+(\\.[0-9]*)?$", "12.5", true},
        {"^[0-9]+(\\.[0-9]*)?$", "12,5", false},
        {"^(ab|cd)?x*$", "cdxxx", true},
        {"^(ab|cd)?x*$", "abcd", false},
        {"^[A-F0-9]*$", "", true},
        {"(unclosed", "unclosed", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zuk::CRegexp(c.pattern).Match(c.text), c.matches) << c.pattern << " on " << c.text;

    zuk::CRegexp optional("^(a)?(b)$");
    ASSERT_TRUE(optional.Match("b"));
    EXPECT_EQ(optional[1].StdString(), "") << "a group that took no part";
    EXPECT_EQ(optional[2].StdString(), "b");
}

TEST(Evaluator, NamedOperandsAndFailures) {
    zuk::MOCEvaluator evaluator;
    // Names are tied to values by position: flow is 70.5, ret is 50.5 and offset is 1, which gives
    // 20 * 4.19 + 1 = 84.8. A return value of zero from evaluate means failure.
    ASSERT_TRUE(evaluator.SetNewExpression("(flow - ret) * 4.19 + offset", {"flow", "ret", "offset"}));
    double result = -1;
    ASSERT_NE(evaluator.evaluate(result, {70.5, 50.5, 1}, false), 0);
    EXPECT_DOUBLE_EQ(result, 20 * 4.19 + 1);
    EXPECT_EQ(evaluator.evaluate(result, {1, 2}, false), 0) << "one value per operand";

    ASSERT_TRUE(evaluator.SetNewExpression("2^10/4", {}));
    ASSERT_NE(evaluator.evaluate(result, {}, false), 0);
    // The power binds more tightly than the division: 1024 / 4, not 2 to the power of 2.5.
    EXPECT_DOUBLE_EQ(result, 256);

    ASSERT_TRUE(evaluator.SetNewExpression("1/x", {"x"}));
    // A known value makes it visible if the failing call writes to the result.
    result = 7;
    EXPECT_EQ(evaluator.evaluate(result, {0}, true), 0) << "no finite result";
    EXPECT_EQ(result, 7) << "a failure leaves the result alone";

    EXPECT_FALSE(evaluator.SetNewExpression("1 +* 2", {}));
    EXPECT_FALSE(evaluator.SetNewExpression("a + b", {"a"})) << "an unknown operand";
    EXPECT_EQ(evaluator.evaluate(result, {}, false), 0) << "no formula after a failed parse";
}

TEST(InitParser, ReadsEntriesInOrder) {
    zuk::DString text("BOARD = Trovibox\r\n\r\n; comment line\nFIRMWARECRC=1A2B3C4D\nDLMCRC=\tFFFF \n");
    CString key, value, rest;
    // Each call removes the entry it returns from the text, which is why the same variable is
    // passed again. The rest receives a copy of what is left.
    ASSERT_TRUE(zuk::CInitParser::GetNextToken(text, key, value, rest));
    EXPECT_EQ(key.StdString(), "BOARD");
    EXPECT_EQ(value.StdString(), "Trovibox");
    EXPECT_EQ(rest.StdString(), "\r\n; comment line\nFIRMWARECRC=1A2B3C4D\nDLMCRC=\tFFFF \n");
    // This call passes over the blank line and the comment before it finds an entry.
    ASSERT_TRUE(zuk::CInitParser::GetNextToken(text, key, value, rest));
    EXPECT_EQ(key.StdString(), "FIRMWARECRC");
    EXPECT_EQ(value.StdString(), "1A2B3C4D");
    ASSERT_TRUE(zuk::CInitParser::GetNextToken(text, key, value, rest));
    EXPECT_EQ(key.StdString(), "DLMCRC");
    // The tab before the value and the space behind it are trimmed.
    EXPECT_EQ(value.StdString(), "FFFF");
    EXPECT_EQ(rest.StdString(), "");
    EXPECT_FALSE(zuk::CInitParser::GetNextToken(text, key, value, rest));
    EXPECT_TRUE(key.IsEmpty() && value.IsEmpty());
}

TEST(MathUtility, RoundValue) {
    struct Case {
        float value;
        long expected;
    };
    // Halves are rounded away from zero, so 2.5 gives 3 and -2.5 gives -3. Values beyond the range
    // of long stop at its limits, and NaN gives 0, where a plain cast would be undefined.
    const Case cases[] = {{2.5f, 3},         {-2.5f, -3},        {2.49f, 2}, {-0.4f, 0},
                          {1e30f, LONG_MAX}, {-1e30f, LONG_MIN}, {NAN, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(zuk::CMathUtility::RoundValue(c.value), c.expected) << c.value;
}

} // namespace
