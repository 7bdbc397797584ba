// The validating edit: which texts each type takes while typing (every prefix of a value), the
// ranges, keystrokes tried on a copy (typing, backspace, delete over a selection), values set by
// code, and formulas worked out when editing ends.
#include "afxwin/testing/WindowTesting.h"
#include "controls/grid/widgets/CTroviEdit.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks one edit control from two sides: candidate texts go straight to IsValidText, while typed
// keys go through the Qt widget, so the control's own filtering decides what stays. Type, decimal
// places and range are settings that last in the control, so a test sets them before it tries a
// text, and the order of calls matters. Setting a new type leaves the text that is already there.
struct Parent : CWnd {
    Parent() { CreateEx(0, nullptr, "Eingabe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 80, nullptr, nullptr); }
};

struct Edit : ::testing::Test {
    // Outlives the edit, being declared before it.
    Parent parent;
    CTroviEdit edit;
    void SetUp() override { ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 150, 25), &parent, 3)); }
    CString Text() const {
        CString text;
        edit.GetWindowText(text);
        return text;
    }
    // Typed through the widget, as the keyboard's keystrokes arrive.
    void Type(const char* keys) { QTest::keyClicks(afxwin::testing::WidgetOf(edit.m_hWnd), keys); }
    void Press(Qt::Key key) { QTest::keyClick(afxwin::testing::WidgetOf(edit.m_hWnd), key); }
    // Leaves the caret at the end with nothing selected, so that the next Backspace takes the last
    // character.
    void Replace(const char* text) {
        edit.SetWindowText(text);
        edit.SetSel(edit.GetWindowTextLength(), edit.GetWindowTextLength());
    }
};

TEST_F(Edit, PatternsAcceptPrefixesOfValues) {
    struct Case {
        unsigned short type;
        int places;
        const char* text;
        bool valid;
    };
    // The order of the rows counts, as one edit serves them all: "1.25" with 0 places passes
    // because the row before it set 2.
    const Case cases[] = {
        {TROVI_EDIT_DIGITS, 0, "123", true},
        {TROVI_EDIT_DIGITS, 0, "-1", false},
        {TROVI_EDIT_DIGITS, 0, "=2+3", true},
        {TROVI_EDIT_ALNUM, 0, "ab12", true},
        {TROVI_EDIT_ALNUM, 0, "a_b", false},
        {TROVI_EDIT_ALNUM, 0, "=1", false},
        {TROVI_EDIT_DECIMAL, 3, "12,345", true},
        {TROVI_EDIT_DECIMAL, 3, "12,3456", false},
        {TROVI_EDIT_DECIMAL, 2, "1.25", true},
        {TROVI_EDIT_DECIMAL, 2, "1.256", false},
        {TROVI_EDIT_DECIMAL, 0, "1.25", true}, // no places given: the last ones stay
        {TROVI_EDIT_DECIMAL, 2, "-", true},
        {TROVI_EDIT_DECIMAL, 2, "=x", true},
        {TROVI_EDIT_DECIMAL_NOFORMULA, 2, "=1", false},
        {TROVI_EDIT_SIGNED, 0, "-", true},
        {TROVI_EDIT_SIGNED, 0, "1-", false},
        {TROVI_EDIT_DATE, 0, "31.12.2024", true},
        {TROVI_EDIT_DATE, 0, "3.5.", true},
        {TROVI_EDIT_DATE, 0, "45", false},
        {TROVI_EDIT_TIME, 0, "23:59:59", true},
        {TROVI_EDIT_TIME, 0, "23:60", false},
        {TROVI_EDIT_NAME, 0, "Z\xE4hler (1)", true},
        {TROVI_EDIT_NAME, 0, "a;b", false},
        {TROVI_EDIT_ANY, 0, ";*=", true},
    };
    for (const Case& c : cases) {
        edit.SetEditType(c.type, c.places);
        // IsValidText may rewrite the text it is given, so it gets a copy that can be changed.
        CString text(c.text);
        EXPECT_EQ(edit.IsValidText(text), c.valid) << c.type << " " << c.text;
    }
}

TEST_F(Edit, RangesHoldBothEnds) {
    edit.SetEditType(TROVI_EDIT_SIGNED, 0);
    edit.SetIntegerRange(-10, 10);
    // A lone "-" passes although it is no number yet; otherwise no negative value could be typed.
    for (auto [text, valid] :
         {std::pair{"-", true}, {"-1", true}, {"-10", true}, {"-11", false}, {"10", true}, {"11", false}}) {
        CString candidate(text);
        EXPECT_EQ(edit.IsValidText(candidate), valid) << text;
    }
    edit.SetEditType(TROVI_EDIT_DECIMAL, 2);
    edit.SetRealRange(0, 100);
    CString comma("99,99");
    // Valid also has a side effect: the comma in the caller's string becomes a point.
    EXPECT_TRUE(edit.IsValidText(comma));
    EXPECT_EQ(comma, CString("99.99")); // rewritten
    CString over("100,01");
    EXPECT_FALSE(edit.IsValidText(over));
}

TEST_F(Edit, KeystrokesAreTriedOnACopy) {
    edit.SetEditType(TROVI_EDIT_SIGNED, 0);
    edit.SetIntegerRange(-10, 10);
    // The x is refused and the keys after it still count, so "-" and then "-1" go in.
    Type("x-1");
    EXPECT_EQ(Text(), CString("-1"));
    Type("1");
    EXPECT_EQ(Text(), CString("-1")); // -11 is refused
    edit.SetEditType(TROVI_EDIT_DIGITS, 0);
    edit.SetIntegerRange(1, 100);
    Replace("5");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Text(), CString("5")); // the empty text reads as 0
    Replace("57");
    edit.SetSel(0, 1);
    // Takes the selected 5 out of "57"; the 7 that would be left lies within 1 to 100, so the key
    // goes through.
    Press(Qt::Key_Delete);
    EXPECT_EQ(Text(), CString("7"));
    edit.SetSel(0, 1);
    // Would leave an empty text, which reads as 0 and lies below the lower bound of 1.
    Press(Qt::Key_Delete);
    EXPECT_EQ(Text(), CString("7"));
    edit.SetEditType(TROVI_EDIT_ANY, 0);
    Replace("");
    Type(";*");
    EXPECT_EQ(Text(), CString(";*")); // no filtering
}

TEST_F(Edit, ValuesSetByCodeAreValidatedToo) {
    edit.SetEditType(TROVI_EDIT_DECIMAL, 3);
    EXPECT_TRUE(edit.SetRealValue(1.5));
    EXPECT_EQ(Text(), CString("1.500"));
    // A whole number is written with the decimal places of the current type.
    EXPECT_TRUE(edit.SetIntegerValue(2));
    EXPECT_EQ(Text(), CString("2.000"));
    edit.SetEditType(TROVI_EDIT_SIGNED, 0);
    edit.SetIntegerRange(-10, 10);
    EXPECT_FALSE(edit.SetIntegerValue(11));
    // The refused 11 leaves the old text, even though that was written under the decimal type.
    EXPECT_EQ(Text(), CString("2.000"));
    EXPECT_TRUE(edit.SetTextValue("-3"));
    int value = 0;
    EXPECT_TRUE(edit.GetIntegerValue(&value));
    EXPECT_EQ(value, -3);
}

TEST_F(Edit, FormulasAreWorkedOutWhenEditingEnds) {
    struct Case {
        unsigned short type;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {TROVI_EDIT_DECIMAL, "=3*4", "12.00"},
        {TROVI_EDIT_DECIMAL, "=1,5*2", "3.00"},
        {TROVI_EDIT_DECIMAL, "=(", "0.00"}, // cannot be worked out
        {TROVI_EDIT_SIGNED, "=7/2", "4"},
        {TROVI_EDIT_DIGITS, "=2-5", "=2-5"}, // -3 is no digit text: the formula stays
    };
    for (const Case& c : cases) {
        edit.SetEditType(c.type, 2);
        // Typing adds to the text, so the last case's result has to go first.
        edit.SetWindowText("");
        Type(c.typed);
        EXPECT_TRUE(edit.IsFormula()) << c.typed;
        CString text;
        // Reports success even where nothing could be worked out or the result does not suit the
        // type; only the text tells these apart. 7/2 gives 4, so a whole-number type rounds 3.5
        // rather than cutting it.
        EXPECT_TRUE(edit.ResolveFormula(&text));
        EXPECT_EQ(text, CString(c.result)) << c.typed;
    }
}

} // namespace
