// What the instruction editors and the data-point chooser need of the controls: a replacement by
// code that can or cannot be undone, a change notification re-entered from its own handler, a
// list box that tells its parent when it loses the focus, and a tree that reports a click.
#include "NotifiedParent.h"
#include "WindowText.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CListBox.h"
#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/controls/TreeCodes.h"
#include "afxwin/testing/WindowTesting.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;
using controls_test::Notification;
using controls_test::NotifiedParent;

// Changes come from code through the wrappers or from QTest's keys and clicks, and show in the
// control's text or in what the parent was told. The undo test runs once for each kind of edit.
// The re-entry test overrides OnCommand to change the text while a notification is still being
// handled, whereas the focus and click tests count matching entries in the parent's seen list
// afterwards.
constexpr UINT kReplacedEdit = 310;
constexpr UINT kFocusList = 311;

struct UndoCase {
    const char* name;
    // Added to the styles that all kinds share; 0 leaves a single-line edit.
    DWORD style;
    bool rich;
};

class ReplaceSelUndo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(ReplaceSelUndo, TheFlagDecidesWhetherCtrlZTakesTheReplacementBack) {
    NotifiedParent parent;
    CRichEditCtrl rich;
    CEdit plain;
    const CRect rect(5, 5, 300, 60);
    const DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | GetParam().style;
    // Both objects exist but one window is created; the steps below reach it through the common
    // base.
    CEdit& edit = GetParam().rich ? rich : plain;
    // Create is called on the object by its own class, not through the CEdit reference, so the
    // rich edit gets its own window kind.
    ASSERT_TRUE(GetParam().rich ? rich.Create(style, rect, &parent, kReplacedEdit)
                                : plain.Create(style, rect, &parent, kReplacedEdit));
    edit.SetWindowText("if(a)");
    edit.SetFocus();

    // Position 3 lies between "if(" and "a)".
    edit.SetSel(3, 3);
    edit.ReplaceSel("b+", TRUE);
    EXPECT_EQ(TextOf(edit), "if(b+a)");
    QTest::keyClick(WidgetOf(edit.m_hWnd), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextOf(edit), "if(a)") << "an undoable replacement is taken back";

    // The undo has brought back five characters, so 5 is the end of the text and the caret stands
    // at 6 after ";".
    edit.SetSel(5, 5);
    edit.ReplaceSel(";", FALSE);
    EXPECT_EQ(TextOf(edit), "if(a);");
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 6) << "the caret stays behind the replacement";
    // Undo must find an empty history here: a step left from before would change the text although
    // the replacement itself was not recorded.
    QTest::keyClick(WidgetOf(edit.m_hWnd), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextOf(edit), "if(a);") << "neither the replacement nor what came before it can be undone";
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EditKinds, ReplaceSelUndo,
                         ::testing::Values(UndoCase{"LineEdit", 0, false}, UndoCase{"MultiLine", ES_MULTILINE, false},
                                           UndoCase{"RichEdit", ES_MULTILINE, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shortens its edit to four characters from inside the edit's own change handler.
class ShorteningParent : public NotifiedParent {
public:
    CEdit edit;
    // The texts in the order in which the handler was entered.
    std::vector<CString> changes;

protected:
    // SetWindowText sends EN_CHANGE again before it returns, so this method is entered a second
    // time from within itself. The length check ends that: "65536" has 5 characters and is cut to
    // "6553", whose 4 pass without another change.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kReplacedEdit && HIWORD(wParam) == EN_CHANGE) {
            const CString text = TextOf(edit);
            // Recorded before the cut; afterwards the inner call's text would come first.
            changes.push_back(text);
            if (text.GetLength() > 4)
                edit.SetWindowText(text.Left(4));
        }
        return NotifiedParent::OnCommand(wParam, lParam);
    }
};

TEST(EditNotifications, AChangeMadeInsideTheChangeHandlerNotifiesAgainAtOnce) {
    ShorteningParent parent;
    ASSERT_TRUE(
        parent.edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 200, 30), &parent, kReplacedEdit));
    parent.edit.SetWindowText("6553");
    // Setting the start text has notified as well, and that entry must not count.
    parent.changes.clear();
    parent.edit.SetFocus();
    parent.edit.SetSel(4, 4);
    QTest::keyClick(WidgetOf(parent.edit.m_hWnd), '6');
    EXPECT_EQ(parent.changes, (std::vector<CString>{"65536", "6553"}));
    EXPECT_EQ(TextOf(parent.edit), "6553");
}

TEST(EditNotifications, AListBoxTellsItsParentWhenItLosesTheFocusWhateverItsStyle) {
    for (DWORD style : {DWORD{0}, DWORD{LBS_NOTIFY}}) {
        // A new parent for each style, so the count starts at 0.
        NotifiedParent parent;
        CListBox list;
        CEdit other;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, CRect(5, 5, 200, 100), &parent, kFocusList));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(5, 110, 200, 130), &parent, kReplacedEdit));
        list.AddString("if");
        const auto killed = [&] {
            return std::count(parent.seen.begin(), parent.seen.end(), Notification{kFocusList, LBN_KILLFOCUS});
        };
        // Qt gives a widget the keyboard focus only in the active window.
        QApplication::setActiveWindow(WidgetOf(parent.m_hWnd));
        list.SetFocus();
        // The list must really have the focus first, or there would be no loss to report.
        ASSERT_TRUE(RunUntil([&] { return ::GetFocus() == list.m_hWnd; }, 2000));
        EXPECT_EQ(killed(), 0);
        other.SetFocus();
        EXPECT_TRUE(RunUntil([&] { return killed() == 1; }, 2000)) << "style " << style;
    }
}

TEST(EditNotifications, ATreeReportsALeftClickOnAnItemAndBesideTheItemsButNotARightClick) {
    constexpr UINT kClickedTree = 312;
    NotifiedParent parent;
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 200, 200), &parent, kClickedTree));
    HTREEITEM item = tree.InsertItem("Programme");
    // Null if the widget is of another class, which the assertion below catches.
    auto* view = qobject_cast<QTreeWidget*>(WidgetOf(tree.m_hWnd));
    ASSERT_NE(view, nullptr);
    const auto clicks = [&] {
        return std::count(parent.seen.begin(), parent.seen.end(), Notification{kClickedTree, NM_CLICK});
    };
    CRect label;
    // TRUE asks for the rectangle of the label alone, so its centre is sure to lie on the item.
    tree.GetItemRect(item, &label, TRUE);
    // The rectangle counts from the control's corner, mouse events from the viewport's, which the
    // border shifts.
    const QPoint onItem = view->viewport()->mapFrom(view, QPoint(label.CenterPoint().x, label.CenterPoint().y));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onItem);
    EXPECT_EQ(clicks(), 1);
    // The one item sits at the top, so this point lies in the empty area below it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(clicks(), 2) << "beside the items too";
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, onItem);
    EXPECT_EQ(clicks(), 2);
}

} // namespace
