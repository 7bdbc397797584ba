// What the multi-value control and the assistant list need of the layer beyond the common
// controls' basics: tips for a window's children asked of the window, a combo box's prefix
// selection and field limit, and a check box restyled to three states.
#include "NotifiedParent.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/controls/FocusAndSelectCodes.h"
#include "afxwin/controls/ToolTipCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/WindowToolTips.h"
#include "win/Clock.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;
using controls_test::NotifiedParent;

TEST(LayerAdditions, ChildTipsAskTheirWindowAndStopWhenDisabled) {
    const double scale = win::Clock::Scale();
    // The scale is set through static calls and outlasts the test, so the value read above is put
    // back by the last line.
    win::Clock::SetScale(10.0);
    NotifiedParent parent;
    CStatic first, second;
    // A Win32 static without SS_NOTIFY lets the mouse pass through to its parent, so both children
    // carry the style.
    ASSERT_TRUE(first.Create("Eins", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 10, 110, 40), &parent, 1));
    ASSERT_TRUE(second.Create("Zwei", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 60, 110, 90), &parent, 2));
    std::vector<UINT_PTR> asked;
    parent.answer = [&](NMHDR* header) {
        if (header->code == TTN_NEEDTEXTA) {
            // What is recorded is the child's window handle, not its control id 1 or 2; the check
            // below casts the handle to compare.
            asked.push_back(header->idFrom);
            std::strcpy(reinterpret_cast<NMTTDISPINFOA*>(header)->szText, "Hilfe");
        }
        return LRESULT{0};
    };
    ASSERT_TRUE(afxwin::EnableToolTips(parent, TRUE));
    QTest::mouseMove(WidgetOf(second.m_hWnd), QPoint(20, 10));
    EXPECT_TRUE(RunUntil([] { return QToolTip::isVisible() && QToolTip::text() == "Hilfe"; }, 3000));
    ASSERT_FALSE(asked.empty());
    // Only the last request is compared, as one tip may be asked for more than once.
    EXPECT_EQ(asked.back(), reinterpret_cast<UINT_PTR>(second.m_hWnd));

    // The first tip has to be gone and the record cleared before the mouse moves again, or
    // leftovers would pass for a new request.
    QToolTip::hideText();
    EXPECT_TRUE(RunUntil([] { return !QToolTip::isVisible(); }, 2000));
    afxwin::EnableToolTips(parent, FALSE);
    asked.clear();
    QTest::mouseMove(WidgetOf(first.m_hWnd), QPoint(20, 10));
    // Nothing signals that a tip stays away, so the event loop runs for a fixed time in which a
    // request could arrive.
    QTest::qWait(300);
    EXPECT_TRUE(asked.empty());
    win::Clock::SetScale(scale);
}

TEST(LayerAdditions, AComboSelectsByPrefixAndLimitsItsField) {
    NotifiedParent parent;
    CComboBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 200), &parent, 3));
    // Without CBS_SORT the entries keep the order they are added in, so the indexes expected below
    // are 0, 1 and 2.
    for (const char* text : {"Modbus", "M-Bus", "Modem"})
        list.AddString(text);
    // The search starts behind `after`, ignores case and wraps round: "MO" after 0 passes over
    // M-Bus and finds Modem at 2, while "mod" after 2, the last entry, comes round to Modbus at 0.
    // With -1 it starts at the top.
    struct Case {
        int after;
        const char* prefix;
        int selected;
    } cases[] = {{-1, "mo", 0}, {0, "MO", 2}, {2, "mod", 0}, {-1, "m-", 1}, {-1, "S0", CB_ERR}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(c.after), reinterpret_cast<LPARAM>(c.prefix)),
                  c.selected)
            << c.prefix;
        if (c.selected != CB_ERR) {
            EXPECT_EQ(list.GetCurSel(), c.selected);
        }
    }
    EXPECT_TRUE(parent.seen.empty()); // a selection by code notifies nothing

    CComboBox edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 40, 200, 200), &parent, 4));
    EXPECT_TRUE(edit.SendMessage(CB_LIMITTEXT, 4));
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(edit.m_hWnd));
    ASSERT_NE(combo, nullptr);
    // The keys go to the line edit inside the combo box, as a user's would: of the seven letters
    // of "Zaehler" four stay.
    QTest::keyClicks(combo->lineEdit(), "Zaehler");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text.GetLength(), 4);
}

TEST(LayerAdditions, ANewTextLimitKeepsTheSelection) {
    NotifiedParent parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 34), &parent, 7));
    edit.SetWindowText("Kanal 2");
    // An end of -1 selects to the end of the text; GetSel gives it back as a real position, 7 for
    // "Kanal 2". The limit of 8 lies above that length, so no text is cut.
    edit.SetSel(0, -1);
    edit.LimitText(8);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 7);
}

TEST(LayerAdditions, ACheckBoxRestyledToThreeStatesShowsTheThirdState) {
    NotifiedParent parent;
    CButton box;
    ASSERT_TRUE(box.Create("Aktiv", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 10, 150, 30), &parent, 5));
    ::SetWindowLongPtr(box.m_hWnd, GWL_STYLE, static_cast<LONG_PTR>((box.GetStyle() & ~BS_TYPEMASK) | BS_AUTO3STATE));
    // The button type is a number in the low style bits, not a set of flags: BS_AUTOCHECKBOX (3)
    // or-ed with BS_AUTO3STATE (6) would give 7, a group box. That is why the restyling masks the
    // old type out first.
    box.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(box.GetCheck(), BST_INDETERMINATE);
    // A click goes on as Win32's three-state box does: from the third state to unchecked.
    QTest::mouseClick(WidgetOf(box.m_hWnd), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
}

// A list whose press handler reads the row's state right after the default handling.
class PressedList : public CListCtrl {
public:
    UINT stateAfterDefault = 0;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) {
        // The base class has to run first: the state read after it is then the one that the
        // default press handling left behind.
        CListCtrl::OnLButtonDown(nFlags, point);
        stateAfterDefault = GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED);
    }
    DECLARE_MESSAGE_MAP()
};

// The map entry is what brings WM_LBUTTONDOWN to the handler above.
BEGIN_MESSAGE_MAP(PressedList, CListCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

TEST(LayerAdditions, AListsDefaultPressChoosesTheRowBeforeTheHandlerGoesOn) {
    NotifiedParent parent;
    PressedList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(10, 10, 300, 200), &parent, 6));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
    list.InsertItem(0, "eins");
    list.InsertItem(1, "zwei");
    CRect row;
    list.GetItemRect(1, row, LVIR_BOUNDS);
    auto* area = qobject_cast<QAbstractScrollArea*>(WidgetOf(list.m_hWnd));
    ASSERT_NE(area, nullptr);
    // GetItemRect answers in the list window's coordinates, but the mouse event goes to the
    // viewport inside it, so the point is mapped across.
    const QPoint at = area->viewport()->mapFrom(area, QPoint(row.CenterPoint().x, row.CenterPoint().y));
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(list.stateAfterDefault, static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(list.GetSelectedCount(), 1u);
}

} // namespace
