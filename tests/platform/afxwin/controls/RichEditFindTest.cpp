// The rich edit's text search (EM_FINDTEXTEX: its range, letter case, a paragraph end as one
// character), the background colour of CHARFORMAT2 on the selection, and the selection hidden
// while the text has no focus unless ES_NOHIDESEL or EM_HIDESELECTION keeps it.
#include "NotifiedParent.h"

#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/controls/RichEditCodes.h"
#include "afxwin/testing/WindowTesting.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QPalette>
#include <QTextCursor>
#include <QWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

constexpr UINT kText = 100;

struct FindCase {
    const char* text;
    LONG from;
    LONG to;
    DWORD flags;
    long found;
};

TEST(RichEditFind, FindsWithinTheRangeInTheCaseAsked) {
    controls_test::NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 5, 300, 105), &parent, kText));
    edit.SetWindowText("<temp>21.5</temp>\r\n<Temp>19</Temp>");
    const FindCase cases[] = {
        {"temp", 0, -1, FR_DOWN | FR_MATCHCASE, 1},
        {"temp", 2, -1, FR_DOWN | FR_MATCHCASE, 12},
        {"Temp", 0, -1, FR_DOWN | FR_MATCHCASE, 19}, // the line break is one character
        {"Temp", 0, -1, FR_DOWN, 1},
        {"19", 0, 20, FR_DOWN | FR_MATCHCASE, -1},  // past the range's end
        {"19", 0, 200, FR_DOWN | FR_MATCHCASE, 24}, // a range past the text ends with it
        {"hum", 0, -1, FR_DOWN | FR_MATCHCASE, -1},
    };
    for (const FindCase& c : cases) {
        FINDTEXTEX find{{c.from, c.to}, c.text, {0, 0}};
        EXPECT_EQ(edit.FindText(c.flags, &find), c.found) << c.text << " from " << c.from;
        if (c.found >= 0) {
            EXPECT_EQ(find.chrgText.cpMin, c.found);
            EXPECT_EQ(find.chrgText.cpMax, c.found + static_cast<LONG>(std::strlen(c.text)));
        }
    }
    FINDTEXTEX none{{0, -1}, nullptr, {0, 0}};
    EXPECT_EQ(edit.FindText(FR_DOWN, &none), -1);
}

TEST(RichEditFind, TheSelectionTakesABackgroundColourAndGivesItBack) {
    controls_test::NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 5, 300, 105), &parent, kText));
    edit.SetWindowText("eins zwei drei");
    edit.SetSel(5, 9);
    CHARFORMAT2 format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BACKCOLOR;
    format.crBackColor = RGB(127, 255, 212);
    EXPECT_STREQ(edit.GetSelText(), "zwei");
    EXPECT_TRUE(edit.SetSelectionCharFormat(format));
    auto* text = afxwin::testing::WidgetOf(edit.m_hWnd)->findChild<QTextEdit*>();
    if (text == nullptr)
        text = qobject_cast<QTextEdit*>(afxwin::testing::WidgetOf(edit.m_hWnd));
    ASSERT_NE(text, nullptr);
    auto backgroundAt = [&](int position) {
        QTextCursor cursor(text->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat().background().color();
    };
    EXPECT_EQ(backgroundAt(6), QColor(127, 255, 212)) << text->toHtml().toStdString();
    EXPECT_NE(backgroundAt(2), QColor(127, 255, 212));
    format.dwEffects = CFE_AUTOBACKCOLOR;
    edit.SetSel(0, -1);
    edit.SetSelectionCharFormat(format);
    EXPECT_EQ(text->document()->toPlainText(), "eins zwei drei");
    EXPECT_NE(backgroundAt(6), QColor(127, 255, 212));
}

// The text's window as it is drawn now.
QImage Drawn(CRichEditCtrl& edit) {
    return afxwin::testing::WidgetOf(edit.m_hWnd)->grab().toImage();
}

// Whether the selection of the whole text can be seen: the window drawn with it differs from the
// window drawn with only the caret.
bool SelectionSeen(CRichEditCtrl& edit) {
    edit.SetSel(0, 0);
    const QImage caretOnly = Drawn(edit);
    edit.SetSel(0, -1);
    return Drawn(edit) != caretOnly;
}

TEST(RichEditSelection, IsHiddenWithoutTheFocusUnlessTheStyleOrTheMessageKeepsIt) {
    controls_test::NotifiedParent parent;
    const struct {
        DWORD style;
        int hideMessage; // -1: none
        bool seenWithoutFocus;
    } cases[] = {{0, -1, false}, {ES_NOHIDESEL, -1, true}, {0, FALSE, true}, {ES_NOHIDESEL, TRUE, false}};
    for (const auto& c : cases) {
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | c.style, CRect(5, 5, 300, 105), &parent, kText));
        edit.SetWindowText("markiert");
        if (c.hideMessage >= 0)
            edit.SendMessage(EM_HIDESELECTION, static_cast<WPARAM>(c.hideMessage), 0);
        EXPECT_EQ(SelectionSeen(edit), c.seenWithoutFocus) << "style " << c.style << " message " << c.hideMessage;
        // The focus shows it in every case, and losing it hides it again where it hides.
        QWidget* widget = afxwin::testing::WidgetOf(edit.m_hWnd);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(widget, &in);
        EXPECT_TRUE(SelectionSeen(edit)) << "with the focus, style " << c.style;
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(widget, &out);
        EXPECT_EQ(SelectionSeen(edit), c.seenWithoutFocus) << "after the focus, style " << c.style;
        edit.DestroyWindow();
    }
}

} // namespace
