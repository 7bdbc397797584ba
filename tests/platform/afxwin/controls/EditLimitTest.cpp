// The text limit of a single-line edit and of a combo box's field, as Win32's: it bounds what the
// user types and what code or the clipboard inserts, but a text already there, or set as the
// window's text, stays whole.
#include "WindowText.h"
#include "NotifiedParent.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/FocusAndSelectCodes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::WidgetOf;
using controls_test::NotifiedParent;

// A limit of five characters is tried against typed keys, ReplaceSel, WM_PASTE, Ctrl+V and the
// context menu, on an edit and on a combo box's field. The tests put a text in first and lower the
// limit afterwards, then compare the whole text after each attempt to add to it. Keys go to the Qt
// widget behind the window handle, while code goes through the wrapper or a message, so both
// routes have to arrive at the same bound. The clipboard outlives a single paste, and some later
// steps rely on what an earlier one left there.
constexpr UINT kEdit = 102;
// "Messstelle" takes positions 0 to 9, so position 12 stands before "ord"; the selections below
// count on that.
constexpr const char* kLongText = "Messstelle Nord"; // 15 characters

class EditLimit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 200, 25), &parent, kEdit));
    }
    // Real key events, so the text meets the limit as user input does; they replace whatever is
    // selected at the time.
    void Type(const char* keys) { QTest::keyClicks(WidgetOf(edit.m_hWnd), keys); }

    // Declared before the edit, so it is destroyed after it and outlives its child.
    NotifiedParent parent;
    CEdit edit;
};

TEST_F(EditLimit, ALowerLimitKeepsTheLongerTextAndRefusesOnlyWhatWouldGrowIt) {
    edit.SetWindowText(kLongText);
    edit.SetSel(3, 7);
    edit.LimitText(5);
    EXPECT_STREQ(TextOf(edit), kLongText);
    EXPECT_EQ(edit.GetLimitText(), 5u);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 7);

    // The caret goes behind the last character, with nothing selected that a key could replace.
    edit.SetSel(15, 15);
    Type("x");
    EXPECT_STREQ(TextOf(edit), kLongText) << "typing is refused while the text is over the limit";
    QTest::keyClick(WidgetOf(edit.m_hWnd), Qt::Key_Backspace);
    EXPECT_STREQ(TextOf(edit), "Messstelle Nor") << "deleting goes on";
    // 14 characters are still more than 5, so one deletion makes no room.
    Type("x");
    EXPECT_STREQ(TextOf(edit), "Messstelle Nor");

    edit.SetSel(0, -1);
    // 14 selected characters give way to "A", "bcde" fills up to 5, and "f" and "g" are refused.
    Type("Abcdefg"); // the first key replaces the whole text
    EXPECT_STREQ(TextOf(edit), "Abcde");
}

TEST_F(EditLimit, CodeAndTheClipboardInsertWhatFitsAndTheWindowTextStaysWhole) {
    struct Case {
        const char* name;
        const char* text;
        int selStart, selEnd;
        // A plain function pointer: the lambdas capture nothing and get the edit passed in.
        void (*insert)(CEdit&);
        const char* expected;
    };
    // Room is the limit less what the selection leaves standing. Replacing 0 to 12 of the long
    // text keeps "ord", so 5 - 3 = 2 characters of "xyz" go in: "xyord".
    const Case cases[] = {
        {"window text", "", 0, 0, [](CEdit& e) { e.SetWindowText("Vorlauftemperatur"); }, "Vorlauftemperatur"},
        {"replace", "abc", 3, 3, [](CEdit& e) { e.ReplaceSel("defgh"); }, "abcde"},
        {"replace over a longer text", kLongText, 0, 12, [](CEdit& e) { e.ReplaceSel("xyz"); }, "xyord"},
        {"paste", "abc", 3, 3,
         [](CEdit& e) {
             QApplication::clipboard()->setText(QStringLiteral("12345"));
             e.SendMessage(WM_PASTE);
         },
         "abc12"},
        {"paste into a full text", kLongText, 15, 15,
         [](CEdit& e) {
             QApplication::clipboard()->setText(QStringLiteral("12345"));
             e.SendMessage(WM_PASTE);
         },
         kLongText},
    };
    for (const Case& c : cases) {
        // Zero lifts the limit of the previous case, so each case starts from its own text.
        edit.LimitText(0);
        edit.SetWindowText(c.text);
        edit.LimitText(5);
        edit.SetSel(c.selStart, c.selEnd);
        c.insert(edit);
        EXPECT_STREQ(TextOf(edit), c.expected) << c.name;
    }
}

class ComboLimit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL, CRect(5, 5, 200, 100), &parent, kEdit));
        // The cast is unchecked and relies on CBS_DROPDOWN giving a QComboBox; lineEdit() is null
        // for one that is not editable.
        field = static_cast<QComboBox*>(WidgetOf(combo.m_hWnd))->lineEdit();
        ASSERT_NE(field, nullptr);
    }
    // Start travels in the low word and end in the high word; an end of -1 becomes 0xFFFF there
    // and means up to the end of the text.
    void Select(int start, int end) { combo.SendMessage(CB_SETEDITSEL, 0, MAKELONG(start, end)); }

    NotifiedParent parent;
    CComboBox combo;
    // Owned by the combo box, valid as long as its window is.
    QLineEdit* field = nullptr;
};

TEST_F(ComboLimit, ALowerLimitKeepsTheLongerTextAndBoundsTypingAndPasting) {
    combo.SetWindowText(kLongText);
    EXPECT_TRUE(combo.LimitText(5));
    EXPECT_STREQ(TextOf(combo), kLongText);

    Select(15, 15);
    QTest::keyClicks(field, "x");
    EXPECT_STREQ(TextOf(combo), kLongText) << "typing is refused while the text is over the limit";
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_STREQ(TextOf(combo), "Messstelle Nor") << "deleting goes on";

    Select(0, -1);
    QTest::keyClicks(field, "Abcdefg");
    EXPECT_STREQ(TextOf(combo), "Abcde");

    QApplication::clipboard()->setText(QStringLiteral("12345"));
    // Replacing "Ab" leaves "cde", so two of the five pasted characters fit.
    Select(0, 2);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_STREQ(TextOf(combo), "12cde") << "the paste fills the room the selection leaves";
    // This time the message goes to the combo box itself, which has to pass it on to its field.
    combo.SendMessage(WM_PASTE);
    EXPECT_STREQ(TextOf(combo), "12cde") << "a full field takes nothing more";

    combo.SetWindowText("Vorlauftemperatur");
    EXPECT_STREQ(TextOf(combo), "Vorlauftemperatur") << "the window text is never cut";
    combo.LimitText(0);
    // 17 is the length of the text, so the five clipboard characters are appended, 22 in all, now
    // that no limit holds.
    Select(17, 17);
    combo.SendMessage(WM_PASTE);
    EXPECT_STREQ(TextOf(combo), "Vorlauftemperatur12345");
}

// Paste chosen from the field's context menu, opened as a right click opens it.
void PasteFromMenu(QLineEdit* field) {
    // The answer is set up before the event is sent, because sendEvent returns only when the field
    // has handled it.
    afxwin::testing::ModalResponder responder;
    responder.Expect(afxwin::ModalKind::PopupMenu, WM_PASTE);
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
}

// The context menu's Paste meets the limit as Ctrl+V does, in an edit and in a combo box's field.
TEST(MenuPaste, TakesAsMuchAsTheLimitLetsIn) {
    NotifiedParent parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 200, 25), &parent, kEdit));
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL, CRect(5, 40, 200, 140), &parent, kEdit + 1));
    QLineEdit* comboField = static_cast<QComboBox*>(WidgetOf(combo.m_hWnd))->lineEdit();
    ASSERT_NE(comboField, nullptr);
    struct Case {
        const char* name;
        // The base class lets one table hold both controls; the limit function casts back to the
        // class whose LimitText it calls.
        CWnd& window;
        QLineEdit* field;
        void (*limit)(CWnd&);
    };
    const Case cases[] = {
        {"edit", edit, static_cast<QLineEdit*>(WidgetOf(edit.m_hWnd)),
         [](CWnd& w) { static_cast<CEdit&>(w).LimitText(5); }},
        {"combo box", combo, comboField, [](CWnd& w) { static_cast<CComboBox&>(w).LimitText(5); }},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.field, nullptr) << c.name;
        c.window.SetWindowText("abc");
        c.limit(c.window);
        // Behind "abc" with nothing selected: 5 - 3 leaves room for "12".
        c.field->setCursorPosition(3);
        QApplication::clipboard()->setText(QStringLiteral("12345"));
        PasteFromMenu(c.field);
        EXPECT_STREQ(TextOf(c.window), "abc12") << c.name;
        PasteFromMenu(c.field);
        EXPECT_STREQ(TextOf(c.window), "abc12") << c.name << ": a full field takes nothing more";
    }
}

} // namespace
