// The in-place editors over the assistant list: how each ends and what it reports, the paste
// limit and the allowed characters, the IP editor's refusal of a text that is no address, the
// button's press reaching the notify window; and the browse edit with its button and combo.
#include "ControlHost.h"
#include "ListCellBounds.h"
#include "AppTestSupport.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/controls/CVARDOBrowseCombo.h"
#include "app/ui/controls/CVARDOBrowseEdit.h"
#include "app/ui/controls/CVARDOBrowseEditButton.h"
#include "app/ui/controls/CVARDOInPlaceButton.h"
#include "app/ui/controls/CVARDOInPlaceCombo.h"
#include "app/ui/controls/CVARDOInPlaceEdit.h"
#include "app/ui/controls/CVARDOInPlaceIPAddressEdit.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace controltest;

// The id the list is created with; the button test looks up its notification under this id. The
// editors get kEditor instead, so the two can't be confused in what the host receives.
constexpr UINT kEditorList = 2057;
constexpr UINT kEditor = 1001;

// Fixture with one filled row. The host is declared first and so destroyed last, after the list
// and the button that are its child windows.
struct AssistantTable {
    ControlHost host{"Assistent", 460, 220};
    CVARDOAssistantCtrl list;
    CButton elsewhere;

    AssistantTable() {
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 450, 170), &host, kEditorList);
        list.InsertColumn(0, "Eingang", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "Name", LVCFMT_LEFT, 120);
        list.InsertColumn(2, "Adresse", LVCFMT_LEFT, 150);
        list.InsertItem(0, "1");
        list.SetItemText(0, 1, "alt");
        list.SetItemText(0, 2, "10.0.0.1");
        list.SetNotifyDialog(&host);
        // The button lies below the list, which ends at y = 170, so a click on it takes the focus
        // from an open editor without hitting a cell.
        elsewhere.Create("Weiter", WS_CHILD | WS_VISIBLE, CRect(10, 180, 100, 205), &host, 9);
        // Dropped last, so that a test sees only what arrives after the set-up.
        host.received.clear();
    }
    // The editors are shared instances that would outlive the table. They are deleted in the
    // destructor's body, while the list and host members still exist, and Settle lets pending work
    // run before those go too.
    ~AssistantTable() {
        list.DeleteAllInstances();
        Settle();
    }
    CRect Cell(int row, int column) { return CellBounds(list, row, column); }
    // Opens the shared edit over the cell holding "alt". An empty allowed string lets letters
    // through, and a limit of 0 still accepts the three typed ones. The check is an EXPECT because
    // a GoogleTest ASSERT can't stand in a function that returns a value.
    CVARDOInPlaceEdit* ShowEdit(const char* allowed, int limit) {
        CVARDOInPlaceEdit* edit = CVARDOInPlaceEdit::GetInstance();
        EXPECT_TRUE(edit->ShowEditCtrl(WS_CHILD | WS_BORDER, Cell(0, 1), &list, kEditor, 0, 1, allowed,
                                       list.GetItemText(0, 1), limit));
        return edit;
    }
};

// Gives null when the control's widget is no QLineEdit, so it suits only controls built on one.
QLineEdit* Line(CWnd& edit) {
    return qobject_cast<QLineEdit*>(Widget(edit));
}

TEST(InPlaceEdit, EscapeReportsTheInitialTextReturnAndAClickElsewhereTheTypedOne) {
    // One way to end the edit. The function gets both the table and the edit, since the key
    // endings type into the edit and the click ending needs the table's button.
    struct Ending {
        const char* name;
        std::function<void(AssistantTable&, CVARDOInPlaceEdit&)> end;
        const char* reported;
    };
    const Ending endings[] = {
        {"Escape", [](AssistantTable&, CVARDOInPlaceEdit& e) { QTest::keyClick(Line(e), Qt::Key_Escape); }, "alt"},
        {"Return", [](AssistantTable&, CVARDOInPlaceEdit& e) { QTest::keyClick(Line(e), Qt::Key_Return); }, "neu"},
        {"click elsewhere",
         [](AssistantTable& t, CVARDOInPlaceEdit&) { QTest::mouseClick(Widget(t.elsewhere), Qt::LeftButton); }, "neu"},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        AssistantTable t;
        CVARDOInPlaceEdit* edit = t.ShowEdit("", 0);
        ASSERT_TRUE(::IsWindow(edit->m_hWnd));
        EXPECT_EQ(edit->GetText(), CString("alt"));
        QTest::keyClicks(Line(*edit), "neu"); // the text starts selected
        EXPECT_EQ(edit->GetText(), CString("neu"));
        // "neu" has been typed by now, so Escape has to bring back "alt" while the other two
        // endings keep the new text.
        ending.end(t, *edit);
        Settle();
        EXPECT_STREQ(t.list.GetItemText(0, 1), ending.reported);
        EXPECT_FALSE(::IsWindow(edit->m_hWnd)); // closed; the instance stays for the next cell
        EXPECT_EQ(CVARDOInPlaceEdit::GetInstance(), edit);
    }
}

TEST(InPlaceEdit, ThePasteLimitAndTheAllowedCharactersHold) {
    // Declared outside both blocks, so it gathers the log lines of the two refusals for the checks
    // at the end.
    apptest::LogCapture log;
    {
        AssistantTable t;
        CVARDOInPlaceEdit* edit = t.ShowEdit("", 3);
        BeepCounter beeps;
        PutOnClipboard("  abc  "); // three characters once trimmed: pasted as it stands
        // Selecting everything makes the paste replace the old text; otherwise the result would be
        // a mix of both.
        edit->SetSel(0, -1);
        QTest::keyClick(Line(*edit), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->GetText(), CString("  abc  "));
        // Four characters against a limit of three: the paste is refused whole, not cut to "abc",
        // and the selected text stays. The single beep belongs to this refusal, the earlier paste
        // having made none.
        PutOnClipboard("abcd");
        edit->SetSel(0, -1);
        QTest::keyClick(Line(*edit), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->GetText(), CString("  abc  "));
        EXPECT_EQ(beeps.Count(), 1);
    }
    {
        AssistantTable t;
        // The opening text "alt" is shown although it has no digit: the allowed characters
        // restrict what is typed or pasted, not what the cell already holds.
        CVARDOInPlaceEdit* edit = t.ShowEdit("0123456789", 5);
        BeepCounter beeps;
        // Three characters are within the limit of five, so only the "a" can cause the refusal.
        // The digits are not picked out: nothing is pasted.
        PutOnClipboard("12a");
        QTest::keyClick(Line(*edit), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->GetText(), CString("alt"));
        EXPECT_EQ(beeps.Count(), 1);
        // Five characters: every further printable one is refused, selection or not.
        edit->SetWindowText("12345");
        // Typing "9" over two selected characters would leave only four, yet it is refused, with
        // the second beep.
        edit->SetSel(0, 2);
        QTest::keyClicks(Line(*edit), "9");
        EXPECT_EQ(edit->GetText(), CString("12345"));
        EXPECT_EQ(beeps.Count(), 2);
        // Backspace is not a printable character, so it still works at the limit and shortens
        // "12345" to "1234".
        edit->SetSel(5, 5);
        QTest::keyClick(Line(*edit), Qt::Key_Backspace);
        EXPECT_EQ(edit->GetText(), CString("1234"));
    }
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOInPlaceEdit::OnPaste - Length of the string from clipboard"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("CVARDOInPlaceEdit::OnPaste - The string from clipboard has a invalid characters"),
              std::string::npos);
    EXPECT_EQ(lines.find("abcd"), std::string::npos) << "a refused paste logged the clipboard's text";
    EXPECT_EQ(lines.find("12a"), std::string::npos);
}

TEST(InPlaceCombo, EscapeReportsTheStartingTextAndChoosingAnEntryReportsItAtOnce) {
    CStringList entries;
    entries.AddTail(CString("Aus"));
    entries.AddTail(CString("Ein"));
    entries.AddTail(CString("Auto"));
    {
        AssistantTable t;
        CVARDOInPlaceCombo* combo = CVARDOInPlaceCombo::GetInstance();
        // The last argument preselects index 1, "Ein". That entry, not the cell's earlier "alt",
        // is the starting text Escape reports.
        ASSERT_TRUE(combo->ShowComboCtrl(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, t.Cell(0, 1), &t.list, kEditor, 0, 1,
                                         entries, "", 1));
        EXPECT_EQ(combo->GetCount(), 3);
        EXPECT_EQ(combo->GetCurSel(), 1);
        // Moves the selection to "Auto" from code, so that Escape has a change to discard.
        combo->SetCurSel(2);
        QTest::keyClick(Widget(*combo), Qt::Key_Escape);
        Settle();
        EXPECT_STREQ(t.list.GetItemText(0, 1), "Ein"); // the entry the cell started with
    }
    {
        AssistantTable t;
        CVARDOInPlaceCombo* combo = CVARDOInPlaceCombo::GetInstance();
        // With -1 no entry is selected at the start, so the later choice of "Auto" is a real
        // change.
        ASSERT_TRUE(combo->ShowComboCtrl(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, t.Cell(0, 1), &t.list, kEditor, 0, 1,
                                         entries, "", -1));
        auto* box = qobject_cast<QComboBox*>(Widget(*combo));
        ASSERT_NE(box, nullptr);
        box->showPopup();
        Settle();
        // Setting the view's index only moves the highlight in the open popup; Return then makes
        // the choice, and the editor reports without a further key.
        box->view()->setCurrentIndex(box->model()->index(2, 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
        Settle();
        EXPECT_STREQ(t.list.GetItemText(0, 1), "Auto");
        CVARDOInPlaceCombo::DeleteInstance();
    }
}

TEST(InPlaceIPAddressEdit, OpensOnlyOnAnAddressAndReportsBlankFieldsAsZeroes) {
    AssistantTable t;
    // Letters, an empty text and an address with a missing field: each must be refused without
    // leaving a window behind.
    for (const char* text : {"abc", "", "1..2"}) {
        SCOPED_TRACE(text);
        int row = 0, column = 2;
        CVARDOInPlaceIPAddressEdit* ip = CVARDOInPlaceIPAddressEdit::GetInstance();
        EXPECT_FALSE(ip->ShowEditCtrl(WS_CHILD | WS_VISIBLE, t.Cell(0, 2), &t.list, kEditor, row, column, "", text));
        EXPECT_FALSE(::IsWindow(ip->m_hWnd));
        CVARDOInPlaceIPAddressEdit::DeleteInstance();
    }
    int row = 0, column = 2;
    CVARDOInPlaceIPAddressEdit* ip = CVARDOInPlaceIPAddressEdit::GetInstance();
    // Blanks around the address are tolerated: it opens with four filled fields and gives back the
    // text without them.
    ASSERT_TRUE(ip->ShowEditCtrl(WS_CHILD | WS_VISIBLE, t.Cell(0, 2), &t.list, kEditor, row, column, "", " 10.0.0.1 "));
    CString shown;
    EXPECT_EQ(ip->GetAddress(shown), 4);
    EXPECT_EQ(shown, CString("10.0.0.1"));
    ip->ClearAddress();
    CVARDOInPlaceIPAddressEdit::DeleteInstance(); // reports, then frees itself once idle
    // Checked before Settle, because the report is made within DeleteInstance itself; only the
    // freeing waits. The emptied fields arrive as zeroes.
    EXPECT_STREQ(t.list.GetItemText(0, 2), "0.0.0.0");
    EXPECT_NE(CVARDOInPlaceIPAddressEdit::GetInstance(), nullptr);
    Settle();
}

TEST(InPlaceButton, AReleaseReachesOnItemReadAndSendsCodeOne) {
    AssistantTable t;
    CVARDOInPlaceButton* button = CVARDOInPlaceButton::GetInstance();
    const CRect cell = t.Cell(0, 2);
    ASSERT_TRUE(button->ShowEditCtrl(WS_CHILD | WS_VISIBLE, cell, &t.list, kEditor, 0, 2, "..."));
    // Tells the host how large the record behind a code is. The pressed-button record carries row
    // and column after its header; other codes count as a bare NMHDR. It has to be set before the
    // click.
    t.host.recordSize = [](UINT code) {
        return code == CVARDOAssistantCtrl::kButtonPressed ? sizeof(CVARDOAssistantCtrl::ItemReadNotification)
                                                           : sizeof(NMHDR);
    };
    // Kept apart because the button closes after its click, and the wait below must ask about the
    // old window.
    const HWND pressedWindow = button->m_hWnd;
    QTest::mouseClick(Widget(*button), Qt::LeftButton, {}, QPoint(5, 5));
    // The pressed button goes after its click, by a posted message.
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return !::IsWindow(pressedWindow); }, 2000));
    const auto* pressed =
        t.host.LastNotify<CVARDOAssistantCtrl::ItemReadNotification>(kEditorList, CVARDOAssistantCtrl::kButtonPressed);
    ASSERT_NE(pressed, nullptr);
    // The sender is the list, not the button, so a dialog handles the press as a notification of
    // its list.
    EXPECT_EQ(pressed->hdr.hwndFrom, t.list.m_hWnd);
    EXPECT_EQ(pressed->row, 0);
    EXPECT_EQ(pressed->column, 2);
    CVARDOInPlaceButton::DeleteInstance();
}

// ---- browse edit ---------------------------------------------------------------------------

TEST(BrowseEdit, LaysOutItsChildrenAndSpeaksForThemUnderItsOwnId) {
    ControlHost host("Auswahl", 300, 120);
    CVARDOBrowseEdit browse;
    ASSERT_TRUE(browse.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER, CRect(10, 10, 210, 30), &host, 400));
    CRect edit, button;
    // GetWindowRect answers in screen coordinates, so both rectangles are converted before they
    // are compared with the layout.
    browse.GetEdit()->GetWindowRect(edit);
    browse.GetButton()->GetWindowRect(button);
    browse.ScreenToClient(edit);
    browse.ScreenToClient(button);
    // The control is 200 by 20. The button takes a square of the height at the right, 20 wide, and
    // the edit the remaining 180.
    EXPECT_EQ(edit, CRect(0, 0, 180, 20));
    EXPECT_EQ(button, CRect(180, 0, 200, 20));
    EXPECT_TRUE(browse.GetEdit()->GetStyle() & ES_NUMBER);
    // The edit's style must not be passed on: the same bit means BS_MULTILINE on a button.
    EXPECT_FALSE(browse.GetButton()->GetStyle() & ES_NUMBER);
    Shot(host, "CVARDOBrowseEdit");

    browse.GetEdit()->SetWindowText("42");
    // Set on purpose, so that the check after the click shows that the click takes the default
    // look off again.
    browse.GetButton()->ModifyStyle(0, BS_DEFPUSHBUTTON);
    host.received.clear();
    QTest::mouseClick(Widget(*browse.GetButton()), Qt::LeftButton, {}, QPoint(10, 10));
    Settle();
    EXPECT_EQ(host.CommandCount(400, BN_CLICKED), 1);
    // The click hands the focus back to the edit with its whole text selected, 0 to 2 for "42", so
    // the next key replaces it.
    EXPECT_EQ(CWnd::GetFocus(), browse.GetEdit());
    int start = -1, end = -1;
    browse.GetEdit()->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    EXPECT_FALSE(browse.GetButton()->GetStyle() & BS_DEFPUSHBUTTON);

    QTest::keyClicks(Line(*browse.GetEdit()), "7");
    EXPECT_GE(host.CommandCount(400, EN_CHANGE), 1);
    // The parent knows only id 400: the click and the text change must both arrive under it.
    for (const Received& r : host.received)
        EXPECT_EQ(r.id, 400u) << "a child spoke under its own id";
}

TEST(BrowseEdit, EnablingReachesBothChildrenAndEnableButtonOnlyTheButton) {
    ControlHost host("Auswahl", 300, 120);
    CVARDOBrowseEdit browse;
    // Created disabled, so the style has to reach both children from the start.
    ASSERT_TRUE(browse.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(10, 10, 210, 30), &host, 400));
    EXPECT_FALSE(browse.GetEdit()->IsWindowEnabled());
    EXPECT_FALSE(browse.GetButton()->IsWindowEnabled());
    browse.EnableWindow(TRUE);
    EXPECT_TRUE(browse.GetEdit()->IsWindowEnabled());
    EXPECT_TRUE(browse.GetButton()->IsWindowEnabled());
    // EnableButton leaves the edit usable, unlike EnableWindow, which switches both.
    browse.EnableButton(FALSE);
    EXPECT_TRUE(browse.GetEdit()->IsWindowEnabled());
    EXPECT_FALSE(browse.GetButton()->IsWindowEnabled());

    CVARDOBrowseCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 40, 210, 60), &host, 401));
    EXPECT_EQ(combo.AddString("A"), 0);
    EXPECT_EQ(combo.AddString("B"), 1);
    // "Wert" is neither of the two entries: the text goes into the edit field and is selected
    // there.
    combo.SetSelectValueText("Wert");
    QLineEdit* field = qobject_cast<QComboBox*>(Widget(combo))->lineEdit();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->selectedText(), QString("Wert"));
    // An empty text clears the field and must leave no selection behind.
    combo.SetSelectValueText("");
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(field->hasSelectedText());
}

} // namespace
