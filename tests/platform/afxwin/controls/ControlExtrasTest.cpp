// What every control carries beside its own messages: colours chosen by the parent
// (WM_CTLCOLOR*), the keys it wants from dialog navigation (WM_GETDLGCODE), characters an edit's
// class drops before the edit sees them (WM_CHAR), and clicks on a notifying static.
#include "NotifiedParent.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CListBox.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/ControlColors.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

// Colours its edits and statics as a status field does: green with dark text while `colour`.
class ColouringParent : public NotifiedParent {
public:
    bool colour = true;
    std::vector<UINT> asked;
    CBrush green{RGB(0, 200, 0)};

protected:
    LRESULT OnColour(UINT message, WPARAM wParam) {
        asked.push_back(message);
        if (!colour)
            return 0;
        CDC::FromHandle(reinterpret_cast<HDC>(wParam))->SetTextColor(RGB(0, 0, 90));
        return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(green.m_hObject));
    }
    LRESULT OnEditColour(WPARAM wParam, LPARAM) { return OnColour(WM_CTLCOLOREDIT, wParam); }
    LRESULT OnStaticColour(WPARAM wParam, LPARAM) { return OnColour(WM_CTLCOLORSTATIC, wParam); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouringParent, NotifiedParent)
ON_MESSAGE(WM_CTLCOLOREDIT, OnEditColour)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnStaticColour)
END_MESSAGE_MAP()

// A point inside the control near its right edge, as the whole window shows it.
QColor CentreOf(HWND control) {
    QWidget* widget = WidgetOf(control);
    const QPoint at = widget->mapTo(widget->window(), QPoint(widget->width() - 4, widget->height() / 2));
    return widget->window()->grab().toImage().pixelColor(at);
}

TEST(ControlColours, TheParentsBrushAndTextColourShowOnEditsAndStatics) {
    ColouringParent parent;
    CEdit edit;
    CEdit readOnly;
    CStatic label;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 150, 27), &parent, 1));
    ASSERT_TRUE(readOnly.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(5, 35, 150, 57), &parent, 2));
    ASSERT_TRUE(label.Create("Status", WS_CHILD | WS_VISIBLE, CRect(5, 65, 150, 87), &parent, 3));
    for (CWnd* control : std::initializer_list<CWnd*>{&edit, &readOnly, &label})
        EXPECT_EQ(CentreOf(control->m_hWnd), QColor(0, 200, 0));
    EXPECT_EQ(WidgetOf(edit.m_hWnd)->palette().color(QPalette::Text), QColor(0, 0, 90));
    // The edit asks for edit colours; a read-only edit asks as a static does.
    EXPECT_NE(std::find(parent.asked.begin(), parent.asked.end(), WM_CTLCOLOREDIT), parent.asked.end());
    EXPECT_GE(std::count(parent.asked.begin(), parent.asked.end(), WM_CTLCOLORSTATIC), 2);

    // Without an answer the controls show their own colours again.
    parent.colour = false;
    edit.Invalidate();
    EXPECT_NE(CentreOf(edit.m_hWnd), QColor(0, 200, 0));
    EXPECT_NE(CentreOf(label.m_hWnd), QColor(0, 200, 0));
}

struct DialogCodeCase {
    const char* name;
    const char* className;
    DWORD style;
    UINT code;
};

class DialogCodes : public ::testing::TestWithParam<DialogCodeCase> {};

TEST_P(DialogCodes, EachKindWantsItsKeys) {
    NotifiedParent parent;
    CWnd control;
    ASSERT_TRUE(control.Create(GetParam().className, "x", WS_CHILD | WS_VISIBLE | GetParam().style,
                               CRect(5, 5, 150, 60), &parent, 9));
    EXPECT_EQ(control.SendMessage(WM_GETDLGCODE), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DialogCodes,
    ::testing::Values(DialogCodeCase{"push", "Button", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
                      DialogCodeCase{"defPush", "Button", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
                      DialogCodeCase{"radio", "Button", BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
                      DialogCodeCase{"check", "Button", BS_AUTOCHECKBOX, DLGC_BUTTON},
                      DialogCodeCase{"group", "Button", BS_GROUPBOX, DLGC_STATIC},
                      DialogCodeCase{"static", "Static", SS_LEFT, DLGC_STATIC},
                      DialogCodeCase{"edit", "Edit", 0, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS},
                      DialogCodeCase{"multiLine", "Edit", ES_MULTILINE,
                                     DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS},
                      DialogCodeCase{"combo", "ComboBox", CBS_DROPDOWNLIST, DLGC_WANTCHARS | DLGC_WANTARROWS},
                      DialogCodeCase{"list", "ListBox", 0, DLGC_WANTCHARS | DLGC_WANTARROWS},
                      DialogCodeCase{"picker", "SysDateTimePick32", 0, DLGC_WANTCHARS | DLGC_WANTARROWS}),
    [](const auto& info) { return std::string(info.param.name); });

// An edit whose class lets only letters through, as typed edits filter their characters.
class LettersEdit : public CEdit {
protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
        if (nChar < 0x20 || std::isalpha(static_cast<int>(nChar)))
            CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LettersEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(EditCharacters, ACharacterTheClassDropsNeverReachesTheText) {
    NotifiedParent parent;
    LettersEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 150, 27), &parent, 4));
    QTest::keyClicks(WidgetOf(edit.m_hWnd), "a1b2");
    QTest::keyClick(WidgetOf(edit.m_hWnd), Qt::Key_Backspace);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "a");
    // Three changes: a, b and the backspace; the digits changed nothing.
    EXPECT_EQ(std::count(parent.seen.begin(), parent.seen.end(), controls_test::Notification{4, EN_CHANGE}), 3);
}

TEST(StaticNotify, OnlyANotifyingStaticReportsClicks) {
    NotifiedParent parent;
    CStatic quiet;
    CStatic notifying;
    ASSERT_TRUE(quiet.Create("still", WS_CHILD | WS_VISIBLE, CRect(5, 5, 100, 25), &parent, 5));
    ASSERT_TRUE(notifying.Create("klick", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(5, 30, 100, 50), &parent, 6));
    QTest::mouseClick(WidgetOf(quiet.m_hWnd), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(notifying.m_hWnd), Qt::LeftButton);
    EXPECT_EQ(parent.seen, (Notifications{{6, STN_CLICKED}}));
    QTest::mouseDClick(WidgetOf(notifying.m_hWnd), Qt::LeftButton);
    ASSERT_GE(parent.seen.size(), 2u);
    EXPECT_EQ(parent.seen[1], (controls_test::Notification{6, STN_DBLCLK}));
    EXPECT_TRUE(std::all_of(parent.seen.begin(), parent.seen.end(), [](const auto& seen) { return seen.first == 6; }));
}

// A group box shows "&&" of its text as one "&" and a single "&" not at all, as a frame's label
// has no shortcut.
TEST(GroupBoxTitle, AmpersandsShowAsTheTextMeansThem) {
    NotifiedParent parent;
    CButton group;
    ASSERT_TRUE(group.Create("White && Black &List", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(5, 5, 200, 80), &parent, 7));
    auto* box = qobject_cast<QGroupBox*>(WidgetOf(group.m_hWnd));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "White && Black List") << "Qt shows \"&&\" as \"&\"";
    CString text;
    group.GetWindowText(text);
    EXPECT_EQ(text, "White && Black &List");
}

// A static's text broken over lines stands one cell of its font a line, as DrawText measures
// it, so that a dialog's rows of text fit the room its template gives them.
TEST(StaticText, WrappedLinesStandOneCellOfTheFontApart) {
    NotifiedParent parent;
    for (const auto& [faceName, height] :
         {std::pair<const char*, LONG>{"MS Sans Serif", -11}, std::pair<const char*, LONG>{"MS Shell Dlg", 0},
          std::pair<const char*, LONG>{"Arial", -12}, std::pair<const char*, LONG>{"Arial", 13},
          std::pair<const char*, LONG>{"Verdana", -11}, std::pair<const char*, LONG>{"Courier New", -13},
          std::pair<const char*, LONG>{"Tahoma", -11}}) {
        SCOPED_TRACE(std::string(faceName) + " " + std::to_string(height));
        LOGFONT face{};
        std::strcpy(face.lfFaceName, faceName);
        face.lfHeight = height;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&face));
        CClientDC dc(&parent);
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC metrics{};
        ASSERT_TRUE(dc.GetTextMetrics(&metrics));
        const LONG narrow = dc.GetTextExtent("H").cx + 4;
        dc.SelectObject(old);
        for (const auto& [text, width] : {std::pair<const char*, LONG>{"H\nH\nH\nH\nH\nH", 100},
                                          std::pair<const char*, LONG>{"H H H H H H", narrow}}) {
            SCOPED_TRACE(text);
            CStatic label;
            ASSERT_TRUE(label.Create(text, WS_CHILD | WS_VISIBLE | SS_LEFT,
                                     CRect(5, 5, 5 + width, 5 + 8 * metrics.tmHeight), &parent, 7));
            label.SetFont(&font);
            const std::vector<int> starts =
                afxwin::testing::InkRunStarts(WidgetOf(label.m_hWnd)->grab().toImage(), 128);
            ASSERT_EQ(starts.size(), 6u);
            for (size_t line = 1; line < starts.size(); ++line)
                EXPECT_EQ(starts[line] - starts[0], static_cast<int>(line) * metrics.tmHeight) << "line " << line;
        }
    }
}

} // namespace
