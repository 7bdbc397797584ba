// The rich edit's text search (EM_FINDTEXTEX: its range, letter case, a paragraph end as one
// character) and the background colour of CHARFORMAT2 on the selection.
#include "NotifiedParent.h"

#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/testing/WindowTesting.h"

#include <QTextCursor>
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

} // namespace
