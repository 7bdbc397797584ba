// The basic controls: for a user action and for the programmatic change of the same value, the
// notifications that reach the parent (kind, order, which are absent) and the state read back
// through the wrapper and through SendMessage.
#include "NotifiedParent.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/FocusAndSelectCodes.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CListBox.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/testing/WindowTesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

// The edit tests create their control under this ID, so it is the first half of each expected
// pair. The focus test also takes `kEdit + 1`, 102, for its second edit.
constexpr UINT kEdit = 101;

// Clicks beside the label, at the right end of the button: a Win32 button takes a click anywhere
// in its rectangle.
void ClickButton(HWND button) {
    // For the 115 by 20 button of the click tests this is the point (111, 10), well to the right
    // of the short text.
    QWidget* widget = WidgetOf(button);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() - 4, widget->height() / 2));
}

// One row of the typing table: `typed` goes in key by key, `text` is what the edit must hold
// afterwards. `name` becomes the test's suffix, so it has to be unique in the table and made of
// letters and digits.
struct TypedCase {
    const char* name;
    DWORD style;
    int limit; // 0: the default
    const char* typed;
    const char* text;
};

// Holds no state of its own: each row builds a new parent and an empty edit, so no text or
// notification carries over from another row.
class EditTyping : public ::testing::TestWithParam<TypedCase> {};

TEST_P(EditTyping, StyleShapesTypedTextAndEveryChangeNotifies) {
    const TypedCase& c = GetParam();
    NotifiedParent parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(5, 5, 200, 25), &parent, kEdit));
    // Zero must not be passed on: `LimitText(0)` raises the limit to 0x7FFFFFFE, as the next test
    // shows, instead of leaving the default.
    if (c.limit != 0)
        edit.LimitText(c.limit);
    QTest::keyClicks(WidgetOf(edit.m_hWnd), c.typed);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, c.text);
    // Each accepted key is one change: EN_UPDATE, then EN_CHANGE.
    Notifications expected;
    // Counts the accepted keys, not the typed ones. "1a2-3" is five keys but leaves "123", so six
    // notifications are expected; the read-only row leaves "" and expects none. This holds only
    // while a row starts empty and its keys just append.
    for (size_t i = 0; i < std::strlen(c.text); ++i) {
        expected.emplace_back(kEdit, EN_UPDATE);
        expected.emplace_back(kEdit, EN_CHANGE);
    }
    EXPECT_EQ(parent.seen, expected);
}

// The limited row types six keys against a limit of 3: "d", "e" and "f" are dropped and must
// notify nothing. The upper and lower rows change the case of a key but still accept it, so they
// expect three pairs.
INSTANTIATE_TEST_SUITE_P(Styles, EditTyping,
                         ::testing::Values(TypedCase{"plain", 0, 0, "aB1", "aB1"},
                                           TypedCase{"upper", ES_UPPERCASE, 0, "aB1", "AB1"},
                                           TypedCase{"lower", ES_LOWERCASE, 0, "aB1", "ab1"},
                                           TypedCase{"number", ES_NUMBER, 0, "1a2-3", "123"},
                                           TypedCase{"limited", 0, 3, "abcdef", "abc"},
                                           TypedCase{"readonly", ES_READONLY, 0, "abc", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one edit through a text set by code, a selection, a replacement and the limits. The
// steps build on each other: each position below depends on the text left by the step before.
TEST(Edit, ProgrammaticTextNotifiesAtOnceAndSelectionReadsBack) {
    NotifiedParent parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 25), &parent, kEdit));
    edit.SetWindowText("Z\xE4hler 12");
    // Sent from inside SetWindowText, before it returns.
    EXPECT_EQ(parent.seen, (Notifications{{kEdit, EN_UPDATE}, {kEdit, EN_CHANGE}}));
    // The caret stands before the new text, so a text longer than the box shows its start.
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(0, 0)));

    // The text has nine characters, the umlaut being one byte: "Z\xE4hler" fills 0 to 5, the blank
    // is 6, and the range 7 to 9 selects "12". The end is exclusive.
    edit.SetSel(7, 9);
    // Starting from -1, which is no valid position here, shows that the call really writes both
    // values.
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 9);
    DWORD viaStart = 0;
    DWORD viaEnd = 0;
    // The same selection read by message: the two pointers travel in wParam and lParam, and the
    // answer is written through them.
    edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&viaStart), reinterpret_cast<LPARAM>(&viaEnd));
    EXPECT_EQ(viaStart, 7u);
    EXPECT_EQ(viaEnd, 9u);

    // Drops the pair that `SetWindowText` left, so that the check below sees only what the
    // replacement sends.
    parent.seen.clear();
    // Replaces the selected "12", so the nine characters become ten. This is one change and sends
    // one pair, however many characters go in.
    edit.ReplaceSel("345");
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "Z\xE4hler 345");
    EXPECT_EQ(parent.seen, (Notifications{{kEdit, EN_UPDATE}, {kEdit, EN_CHANGE}}));

    edit.SetSel(0, -1); // everything
    // The end comes back as the real length, 10, and not as the -1 that was passed.
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(0, 10)));
    // 30000 is the limit of an edit nobody has limited. Setting zero then means the largest limit,
    // not an edit that takes nothing.
    EXPECT_EQ(edit.GetLimitText(), 30000u);
    edit.LimitText(0);
    EXPECT_EQ(edit.GetLimitText(), 0x7FFFFFFEu);
}

// Moves the focus between two edits of one parent and expects the edit that loses it to report
// before the one that gains it.
TEST(Edit, FocusChangesNotifyTheParent) {
    NotifiedParent parent;
    CEdit first;
    CEdit second;
    ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 100, 25), &parent, kEdit));
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 30, 100, 50), &parent, kEdit + 1));
    // Qt delivers focus changes only within the active window, so the parent is made active before
    // `SetFocus` is called.
    QApplication::setActiveWindow(WidgetOf(parent.m_hWnd));
    first.SetFocus();
    // The first edit must really have the focus before the second asks for it; otherwise there
    // might be no loss of focus to report.
    ASSERT_TRUE(RunUntil([&] { return !parent.seen.empty(); }, 2000));
    second.SetFocus();
    // Three in all: the gain from the first step, then the loss and the new gain.
    ASSERT_TRUE(RunUntil([&] { return parent.seen.size() >= 3; }, 2000));
    EXPECT_EQ(parent.seen, (Notifications{{kEdit, EN_SETFOCUS}, {kEdit, EN_KILLFOCUS}, {kEdit + 1, EN_SETFOCUS}}));
}

// One row of the click table: a button of kind `style` is created unchecked, clicked `clicks`
// times and must end in `state`. `name` becomes the test's suffix.
struct ButtonCase {
    const char* name;
    DWORD style;
    int clicks;
    int state; // after the clicks
};

class ButtonClicks : public ::testing::TestWithParam<ButtonCase> {};

// The check state is read through the wrapper and by message, and both must agree. Each click has
// to notify, even where it leaves the state as it was.
TEST_P(ButtonClicks, ClicksNotifyAndAutoKindsChangeTheirState) {
    const ButtonCase& c = GetParam();
    NotifiedParent parent;
    CButton button;
    ASSERT_TRUE(button.Create("&Wert", WS_CHILD | WS_VISIBLE | c.style, CRect(5, 5, 120, 25), &parent, 7));
    for (int i = 0; i < c.clicks; ++i)
        ClickButton(button.m_hWnd);
    EXPECT_EQ(button.GetCheck(), c.state);
    EXPECT_EQ(button.SendMessage(BM_GETCHECK), c.state);
    // The count constructor repeats one pair: two clicks give {7, BN_CLICKED} twice.
    EXPECT_EQ(parent.seen, Notifications(static_cast<size_t>(c.clicks), {7, BN_CLICKED}));
}

// A three-state button goes from unchecked to checked, then indeterminate, then back, so two
// clicks end at indeterminate and three at unchecked. BS_CHECKBOX leaves its state to the program
// and stays unchecked. A second click on an auto radio button keeps it checked.
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonClicks,
                         ::testing::Values(ButtonCase{"push", BS_PUSHBUTTON, 1, BST_UNCHECKED},
                                           ButtonCase{"manualCheck", BS_CHECKBOX, 1, BST_UNCHECKED},
                                           ButtonCase{"autoCheck", BS_AUTOCHECKBOX, 1, BST_CHECKED},
                                           ButtonCase{"autoCheckTwice", BS_AUTOCHECKBOX, 2, BST_UNCHECKED},
                                           ButtonCase{"threeState", BS_AUTO3STATE, 2, BST_INDETERMINATE},
                                           ButtonCase{"threeStateRound", BS_AUTO3STATE, 3, BST_UNCHECKED},
                                           ButtonCase{"autoRadio", BS_AUTORADIOBUTTON, 2, BST_CHECKED}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Button, ButtonStyleGivesTheKindAsCreatedAndAsBmSetStyleChangesIt) {
    NotifiedParent parent;
    for (const UINT kind : {BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_USERBUTTON, BS_OWNERDRAW}) {
        CButton button;
        ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, CRect(5, 5, 80, 25), &parent, 8));
        EXPECT_EQ(button.GetButtonStyle(), kind);
        // The next kind reuses ID 8 on the same parent, so this window goes first.
        button.DestroyWindow();
    }
    CButton button;
    ASSERT_TRUE(
        button.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_LEFTTEXT, CRect(5, 5, 80, 25), &parent, 9));
    // The style read back holds the flags beside the kind, here BS_LEFTTEXT, and not the kind
    // alone.
    EXPECT_EQ(button.GetButtonStyle(), BS_PUSHBUTTON | BS_LEFTTEXT);
    button.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // Masked to the kind, because flags may stand beside it. The dialog code in the next check
    // must follow the new kind too, since dialog navigation finds the default button by it.
    EXPECT_EQ(button.GetButtonStyle() & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(button.SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
}

TEST(Button, AutoRadioClearsOnlyItsGroupAndSetCheckNotifiesNothing) {
    NotifiedParent parent;
    CButton radios[4];
    // WS_GROUP starts a group that runs up to the next control with that style, so the four
    // buttons form the pairs 0 and 1, and 2 and 3.
    const DWORD groupStarts[4] = {WS_GROUP, 0, WS_GROUP, 0};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(radios[i].Create("r", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | groupStarts[i],
                                     CRect(5, 5 + 25 * i, 100, 25 + 25 * i), &parent, 10 + i));
    // Gives both groups a choice by code. The click on button 1 below must then clear button 0 but
    // leave button 2 alone, and only the clicked button, ID 11, may notify.
    radios[0].SetCheck(BST_CHECKED);
    radios[2].SetCheck(BST_CHECKED);
    EXPECT_TRUE(parent.seen.empty());
    ClickButton(radios[1].m_hWnd);
    const int states[4] = {radios[0].GetCheck(), radios[1].GetCheck(), radios[2].GetCheck(), radios[3].GetCheck()};
    EXPECT_EQ(states[0], BST_UNCHECKED);
    EXPECT_EQ(states[1], BST_CHECKED);
    EXPECT_EQ(states[2], BST_CHECKED); // the next group keeps its choice
    EXPECT_EQ(states[3], BST_UNCHECKED);
    EXPECT_EQ(parent.seen, (Notifications{{11, BN_CLICKED}}));
}

// Combo boxes and list boxes share their item messages; one table drives both kinds.
template <class Control> void CheckItemMessages(Control& list) {
    // Expects an empty, unsorted list, since the indices below rest on the order of insertion.
    // After the four inserts it holds Wasser, Strom, Gas, W\xE4rme. CB_ERR serves for list boxes
    // too, as LB_ERR has the same value, -1.
    EXPECT_EQ(list.AddString("Wasser"), 0);
    EXPECT_EQ(list.AddString("Gas"), 1);
    EXPECT_EQ(list.InsertString(1, "Strom"), 1);
    EXPECT_EQ(list.InsertString(-1, "W\xE4rme"), 3);
    // With four items, 9 lies past the end: the insert fails and must leave the list unchanged.
    EXPECT_EQ(list.InsertString(9, "x"), CB_ERR);
    EXPECT_EQ(list.SetItemData(2, 0xBEEF), 0);
    EXPECT_EQ(list.GetItemData(2), 0xBEEFu);
    EXPECT_EQ(list.GetItemData(7), static_cast<DWORD_PTR>(CB_ERR));
    EXPECT_EQ(list.FindStringExact(-1, "gas"), 2);   // case-insensitive
    // The search begins after the given index: it looks at item 3 first, then goes on from 0 and
    // finds the entry there.
    EXPECT_EQ(list.FindStringExact(2, "Wasser"), 0); // wraps around
    EXPECT_EQ(list.FindStringExact(-1, "\xD6l"), CB_ERR);
    // The answer is the number of items left. Gas moves from index 2 to 1, which is where its data
    // is looked for below.
    EXPECT_EQ(list.DeleteString(0), 3);
    EXPECT_EQ(list.DeleteString(5), CB_ERR);
    EXPECT_EQ(list.GetItemData(1), 0xBEEFu); // the data moved with its item
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
    EXPECT_EQ(list.SetCurSel(2), 2);
    EXPECT_EQ(list.GetCurSel(), 2);
    // Clearing the selection answers CB_ERR although it succeeds, so this result alone does not
    // tell a failure.
    EXPECT_EQ(list.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
    // Leaves the list empty, so callers can add their own items and count from index 0 again.
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ComboBox, ItemMessagesAnswerAsWin32AndCodeNotifiesNothing) {
    NotifiedParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 150, 100), &parent, 20));
    CheckItemMessages(combo);
    combo.AddString("W\xE4rme");
    CString text;
    combo.GetLBText(0, text);
    EXPECT_STREQ(text, "W\xE4rme");
    // Index 4 is past the single entry. The string still holds the text of the call before, so
    // this also shows that a failed read empties it.
    combo.GetLBText(4, text);
    EXPECT_TRUE(text.IsEmpty());
    // Covers everything above, the selections made by `SetCurSel` included.
    EXPECT_TRUE(parent.seen.empty());
}

// A narrow box drops a list at least as wide as CB_SETDROPPEDWIDTH asks; a wide box's own width.
TEST(ComboBox, TheDroppedListIsAtLeastTheWidthAskedFor) {
    NotifiedParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 85, 100), &parent, 21));
    combo.AddString("Spannung 0...10 V, Strom 4...20 mA");
    EXPECT_EQ(combo.GetDroppedWidth(), 80) << "as wide as the box before anything is asked";
    EXPECT_EQ(combo.SetDroppedWidth(300), 300);
    EXPECT_EQ(combo.GetDroppedWidth(), 300);
    // The cast gives null if the control is not backed by a `QComboBox`, so it is checked before
    // the popup is used.
    auto* box = qobject_cast<QComboBox*>(WidgetOf(combo.m_hWnd));
    ASSERT_NE(box, nullptr);
    box->showPopup();
    ASSERT_TRUE(RunUntil([&] { return box->view()->isVisible(); }, 2000));
    // The view sits inside a popup window of its own, and that window's width is the dropped width
    // the user sees.
    EXPECT_GE(box->view()->window()->width(), 300);
    box->hidePopup();
    // The answer is the width in effect, the larger of box and request: 80 against 40 gives 80.
    EXPECT_EQ(combo.SetDroppedWidth(40), 80) << "a box wider than asked keeps its own width";
    EXPECT_EQ(::SendMessage(combo.m_hWnd, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(-1), 0), CB_ERR);
}

TEST(ComboBox, UserSelectionNotifiesAndTypingLosesTheSelection) {
    NotifiedParent parent;
    CComboBox list;
    CComboBox editable;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 150, 100), &parent, 20));
    ASSERT_TRUE(editable.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 40, 150, 140), &parent, 21));
    // Both start with "eins" selected. These selections are made by code and notify nothing, so
    // the list checked at the end begins with the first key press.
    for (CComboBox* combo : {&list, &editable}) {
        combo->AddString("eins");
        combo->AddString("zwei");
        combo->SetCurSel(0);
    }
    QTest::keyClick(WidgetOf(list.m_hWnd), Qt::Key_Down);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.SendMessage(CB_GETCURSEL), 1);
    auto* editor = qobject_cast<QComboBox*>(WidgetOf(editable.m_hWnd));
    ASSERT_NE(editor, nullptr);
    // The key goes to the line edit inside the combo. The changed text matches no entry, so the
    // selection is lost, and that loss sends no CBN_SELCHANGE.
    QTest::keyClicks(editor->lineEdit(), "x");
    EXPECT_EQ(editable.GetCurSel(), CB_ERR);
    EXPECT_EQ(parent.seen, (Notifications{{20, CBN_SELCHANGE}, {21, CBN_EDITUPDATE}, {21, CBN_EDITCHANGE}}));
}

// An editable combo whose CBN_EDITCHANGE handler puts back a corrected text, as the program's
// cycle fields do: the handler runs once a key, the corrected text stays, and the next key goes
// after it.
class DigitsOnlyParent : public NotifiedParent {
public:
    CComboBox combo;
    int changes = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // wParam carries the control's ID in its low word and the notification in its high word;
        // 23 is the ID the test creates the combo with.
        if (LOWORD(wParam) == 23 && HIWORD(wParam) == CBN_EDITCHANGE) {
            // Counted before the text is corrected, so a notification caused by the handler's own
            // `SetWindowText` would show as an extra change.
            ++changes;
            CString typed;
            combo.GetWindowText(typed);
            CString digits;
            for (int i = 0; i < typed.GetLength(); ++i)
                if (typed[i] >= '0' && typed[i] <= '9')
                    digits += typed[i];
            // Writes only when something was dropped, so a key that is a digit leaves the field
            // and its caret untouched.
            if (digits != typed)
                combo.SetWindowText(digits);
        }
        return NotifiedParent::OnCommand(wParam, lParam);
    }
};

TEST(ComboBox, AnEditChangeHandlerThatReplacesTheTextKeepsTheFieldWorking) {
    DigitsOnlyParent parent;
    ASSERT_TRUE(parent.combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 5, 150, 100), &parent, 23));
    parent.combo.AddString("15");
    auto* widget = qobject_cast<QComboBox*>(WidgetOf(parent.combo.m_hWnd));
    ASSERT_NE(widget, nullptr);
    widget->lineEdit()->setFocus();
    // The field goes "1", "12", "12a" back to "12", "123", "123b" back to "123": five keys and two
    // corrections. Were the caret left at the start after the first correction, the 3 would land
    // in front and give "312".
    QTest::keyClicks(widget->lineEdit(), "12a3b");
    CString text;
    parent.combo.GetWindowText(text);
    EXPECT_EQ(text, "123");
    EXPECT_EQ(parent.changes, 5) << "one change a key, none for the handler's own text";
    EXPECT_EQ(widget->lineEdit()->cursorPosition(), 3);
    EXPECT_EQ(parent.combo.GetCurSel(), CB_ERR);
}

TEST(ComboBox, AChoiceInTheDroppedListIsConfirmedBeforeTheListClosesUp) {
    NotifiedParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 5, 150, 100), &parent, 22));
    combo.AddString("15");
    combo.AddString("30");
    combo.SetCurSel(0);
    auto* widget = qobject_cast<QComboBox*>(WidgetOf(combo.m_hWnd));
    ASSERT_NE(widget, nullptr);
    widget->showPopup();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return widget->view()->isVisible(); }, 5000));
    // While the list is open the keys go to its view, not to the combo. Down moves from entry 0 to
    // 1 and Return confirms it.
    QTest::keyClick(widget->view(), Qt::Key_Down);
    QTest::keyClick(widget->view(), Qt::Key_Return);
    // Waits for the whole sequence, as the closing of the list may be reported only after the key
    // call has returned.
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return parent.seen.size() >= 4; }, 5000));
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(parent.seen,
              (Notifications{{22, CBN_DROPDOWN}, {22, CBN_SELCHANGE}, {22, CBN_SELENDOK}, {22, CBN_CLOSEUP}}));
}

// As in Win32, the edit field of a combo with one still shows the previous entry when
// CBN_SELCHANGE arrives, while the selection is the new one: a handler reads the list.
TEST(ComboBox, SelectionChangeArrivesWithTheNewSelectionAndTheFieldStillShowingTheOld) {
    class SelectionWatcher : public NotifiedParent {
    public:
        CComboBox combo;
        // -2 stands for "nothing seen yet": it is neither an index nor CB_ERR, which is -1. The
        // handler uses it to record only the first change, and the test waits for it to go.
        int selection = -2;
        CString field;

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            if (HIWORD(wParam) == CBN_SELCHANGE && selection == -2) {
                // Selection and field are both read inside the notification, the only moment at
                // which they are expected to differ: index 1 against the text of entry 0.
                selection = combo.GetCurSel();
                combo.GetWindowText(field);
            }
            return NotifiedParent::OnCommand(wParam, lParam);
        }
    } parent;
    ASSERT_TRUE(parent.combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 5, 150, 100), &parent, 23));
    parent.combo.AddString("0x00");
    parent.combo.AddString("0x40");
    parent.combo.SetCurSel(0);
    auto* widget = qobject_cast<QComboBox*>(WidgetOf(parent.combo.m_hWnd));
    ASSERT_NE(widget, nullptr);
    widget->showPopup();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return widget->view()->isVisible(); }, 5000));
    QTest::keyClick(widget->view(), Qt::Key_Down);
    QTest::keyClick(widget->view(), Qt::Key_Return);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return parent.selection != -2; }, 5000));
    EXPECT_EQ(parent.selection, 1);
    EXPECT_EQ(parent.field, "0x00");
    CString shown;
    parent.combo.GetWindowText(shown);
    EXPECT_EQ(shown, "0x40") << "afterwards the field shows the choice";
}

TEST(ListBox, ItemMessagesAndNotifyStyleDecideTheNotifications) {
    NotifiedParent parent;
    CListBox quiet;
    CListBox notifying;
    ASSERT_TRUE(quiet.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 150, 100), &parent, 30));
    ASSERT_TRUE(notifying.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(160, 5, 300, 100), &parent, 31));
    // Runs on the quiet list and leaves it empty, so both lists then hold just "a" and "b" and one
    // loop can check them.
    CheckItemMessages(quiet);
    for (CListBox* list : {&quiet, &notifying}) {
        list->AddString("a");
        list->AddString("b");
    }
    notifying.SetCurSel(0);
    EXPECT_TRUE(parent.seen.empty());
    for (CListBox* list : {&quiet, &notifying}) {
        auto* widget = qobject_cast<QListWidget*>(WidgetOf(list->m_hWnd));
        ASSERT_NE(widget, nullptr);
        // The item's rectangle is in viewport coordinates, so the click is sent to the viewport
        // and not to the list widget itself.
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(1)).center());
        EXPECT_EQ(list->GetCurSel(), 1);
        CString text;
        list->GetText(1, text);
        EXPECT_STREQ(text, "b");
    }
    // Both lists took the click and changed their selection, but only the one with LBS_NOTIFY, ID
    // 31, tells the parent.
    EXPECT_EQ(parent.seen, (Notifications{{31, LBN_SELCHANGE}}));
}

} // namespace

namespace {

// One row: a window class by name, a style to create it with, and the check that an object is of
// the wrapper class belonging to it.
struct TemporaryCase {
    const char* windowClass;
    DWORD style;
    bool (*isOwnClass)(CWnd*);
};

// A checked cast turned into a plain function, so that a row can hold it as a pointer. A null
// window gives false.
template <class Control> bool IsA(CWnd* window) {
    return dynamic_cast<Control*>(window) != nullptr;
}

} // namespace

// A control made from a template or by class name has no object of its own: GetDlgItem's
// temporary is of the control's class, so that a checked cast to it holds, and one to another
// control class gives null instead of an object of the wrong class.
TEST(ControlTemporaries, GetDlgItemGivesAnObjectOfTheControlsClass) {
    NotifiedParent parent;
    const TemporaryCase cases[] = {
        {"Button", BS_PUSHBUTTON, &IsA<CButton>},
        {"Edit", ES_AUTOHSCROLL, &IsA<CEdit>},
        {"Static", SS_LEFT, &IsA<CStatic>},
        {"ComboBox", CBS_DROPDOWNLIST, &IsA<CComboBox>},
        {"ListBox", LBS_NOTIFY, &IsA<CListBox>},
        {"SysDateTimePick32", 0, &IsA<CDateTimeCtrl>},
    };
    // Raised before each use, so the rows get the IDs 301 to 306, clear of the 400 used below.
    UINT id = 300;
    for (const TemporaryCase& c : cases) {
        SCOPED_TRACE(c.windowClass);
        CWnd made;
        ASSERT_TRUE(made.Create(c.windowClass, "", WS_CHILD | WS_VISIBLE | c.style, CRect(5, 5, 120, 30), &parent, ++id));
        // Takes the handle away from `made`, so no object of the program's stands for the window
        // and `GetDlgItem` has to supply a temporary. It also ends the object's hold on the
        // window, which is why the loop destroys the window by its handle.
        const HWND handle = made.Detach();
        CWnd* found = parent.GetDlgItem(static_cast<int>(id));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->m_hWnd, handle);
        EXPECT_TRUE(c.isOwnClass(found));
        // The right side is true only in the ComboBox row, so there the cast must succeed and in
        // the other five rows it must fail.
        EXPECT_EQ(IsA<CComboBox>(found), c.isOwnClass == &IsA<CComboBox>) << "no other control class";
        ::DestroyWindow(handle);
    }
    // A child with an object of its own is that object.
    CEdit edit;
    // This time the object stays attached, so the lookup must return its very address, and a cast
    // to another control class must still give null.
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 40, 120, 60), &parent, 400));
    EXPECT_EQ(parent.GetDlgItem(400), &edit);
    EXPECT_EQ(dynamic_cast<CComboBox*>(parent.GetDlgItem(400)), nullptr);
}
