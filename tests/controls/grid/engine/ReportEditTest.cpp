// In-place editing: what starts an edit (a click on the focused cell, a typed character), what
// the keys that end it do, the host's answers to begin and end, and the cells that cannot be
// edited; the wildcard matcher the row selection by text uses.
#include "ReportHost.h"
#include "afxwin/testing/WindowTesting.h"
#include "controls/grid/engine/CReportEditCtrl.h"
#include "controls/grid/engine/MatchWildcard.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using grid_test::ReportHost;

// The cast is unchecked: it holds only while the engine's own editor is open, not for a window the
// host supplies. FromHandlePermanent gives null when no window object is attached to the handle,
// so call this only during an edit.
CReportEditCtrl* Editor(CReportCtrl& engine) {
    return static_cast<CReportEditCtrl*>(CWnd::FromHandlePermanent(engine.GetEditWindow()));
}

CString EditorText(CReportCtrl& engine) {
    CString text;
    CWnd::FromHandle(engine.GetEditWindow())->GetWindowText(text);
    return text;
}

// Each test starts with the cell focus on "alt" at (0, 0) and "b" beside it. The second cell of
// item 1 gets no text.
struct Edited : ::testing::Test {
    ReportHost host{RCS_CELLFOCUS | RCS_SHOWSELALWAYS};
    void SetUp() override {
        host.AddColumns(2);
        host.AddRows({"alt", "zwei"});
        host.engine.SetItemText(0, 1, "b");
        host.engine.SetFocus();
        ASSERT_TRUE(host.engine.AdjustFocus(0, 0));
    }
    // Types `key` into the open editor as the keyboard does: through the thread's translation.
    void EndWith(UINT key) {
        // The editor may consume the key before it is dispatched; only a key it leaves goes on to
        // the window procedure, as in a message loop.
        MSG message{host.engine.GetEditWindow(), WM_KEYDOWN, key, 1, 0, {}};
        if (!Editor(host.engine)->PreTranslateMessage(&message))
            ::SendMessage(message.hwnd, WM_KEYDOWN, key, 1);
        // The edit need not be over when the key returns, so this waits up to five seconds for it.
        // Stored texts may be read only after that. A failed ASSERT leaves this helper, not the
        // calling test.
        ASSERT_TRUE(RunUntil([&] { return !host.engine.IsEditing(); }, 5000));
    }
};

TEST_F(Edited, TypedLetterReplacesTheTextAndReturnStoresIt) {
    // Sent messages bypass the message loop, which would otherwise make the WM_CHAR out of the key
    // press, so both are sent by hand. The character opens the editor and takes the place of
    // "alt".
    host.engine.SendMessage(WM_KEYDOWN, 'X', 1);
    host.engine.SendMessage(WM_CHAR, 'x', 1);
    ASSERT_TRUE(host.engine.IsEditing());
    EXPECT_EQ(EditorText(host.engine), CString("x"));
    EndWith(VK_RETURN);
    EXPECT_EQ(host.engine.GetItemText(0, 0), CString("x"));
    ASSERT_GE(host.Count(RCN_ENDEDIT), 1);
    EXPECT_EQ(host.Count(RCN_BEGINEDIT), 1);
}

TEST_F(Edited, SpaceSelectsWithoutTypingAndEscapeKeepsTheOldText) {
    // The third argument is the key that opens the editor. A space is not typed into it; the old
    // text stays, selected from 0 to 3.
    ASSERT_TRUE(host.engine.BeginEdit(0, 0, VK_SPACE));
    EXPECT_EQ(EditorText(host.engine), CString("alt"));
    int start = 0;
    int end = 0;
    Editor(host.engine)->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    Editor(host.engine)->SetWindowText("neu");
    EndWith(VK_ESCAPE);
    EXPECT_EQ(host.engine.GetItemText(0, 0), CString("alt"));
}

TEST_F(Edited, KeysThatStoreAndTheKeyTheHostSees) {
    for (UINT key : {VK_TAB, VK_DOWN}) {
        UINT seenKey = 0;
        host.answer = [&](NMHDR* header) -> LRESULT {
            if (header->code == RCN_ENDEDIT)
                seenKey = reinterpret_cast<NMRCEDIT*>(header)->nKey;
            return 0;
        };
        ASSERT_TRUE(host.engine.BeginEdit(0, 1, 1));
        // A different text for each key, so the second round cannot pass on what the first one
        // stored.
        Editor(host.engine)->SetWindowText(key == VK_TAB ? "tab" : "down");
        EndWith(key);
        EXPECT_EQ(seenKey, key);
        EXPECT_EQ(host.engine.GetItemText(0, 1), CString(key == VK_TAB ? "tab" : "down"));
    }
}

TEST_F(Edited, HostVetoOfTheEndKeepsTheOldText) {
    // A nonzero answer to the end notification discards the new text, but the editor still closes:
    // EndWith waits for that.
    host.answer = [](NMHDR* header) -> LRESULT { return header->code == RCN_ENDEDIT ? 1 : 0; };
    ASSERT_TRUE(host.engine.BeginEdit(0, 0, 1));
    Editor(host.engine)->SetWindowText("neu");
    EndWith(VK_RETURN);
    EXPECT_EQ(host.engine.GetItemText(0, 0), CString("alt"));
}

TEST_F(Edited, CellsThatCannotBeEditedWithTheOwnEditor) {
    host.answer = [](NMHDR* header) -> LRESULT { return header->code == RCN_BEGINEDIT ? 1 : 0; };
    EXPECT_FALSE(host.engine.BeginEdit(0, 0, 1)); // taken over, but no editor given
    // With the answer left in place, the cells below would be refused for the host's takeover and
    // not for their own reasons.
    host.answer = nullptr;
    RCITEM state;
    state.nMask = RCIF_STATE;
    state.iItem = 1;
    state.iSubItem = 0;
    state.nState = RCIS_READONLY;
    host.engine.SetItem(&state);
    EXPECT_FALSE(host.engine.BeginEdit(1, 0, 1));
    EXPECT_FALSE(host.engine.BeginEdit(1, 1, 1));  // read-only item
    EXPECT_FALSE(host.engine.BeginEdit(-1, 0, 1)); // no template row
    EXPECT_FALSE(host.engine.BeginEdit(0, -1, 1));
    // A null text takes away the "b" from SetUp. With a text this same cell can be edited, so it
    // is the missing text that refuses here.
    host.engine.SetItemText(0, 1, nullptr); // never given a text
    EXPECT_FALSE(host.engine.BeginEdit(0, 1, 1));
    EXPECT_FALSE(host.engine.IsEditing());
}

TEST_F(Edited, ClickOnTheFocusedCellStartsEditingOnlyWithCellFocus) {
    CRect rect;
    host.engine.GetCellRect(0, 0, rect);
    // Mouse messages carry client coordinates, x in the low word and y in the high word. The
    // fixture has already put the focus on this cell, so a single click is enough.
    const LPARAM at = MAKELONG(rect.CenterPoint().x, rect.CenterPoint().y);
    host.engine.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    ASSERT_TRUE(host.engine.IsEditing());
    EndWith(VK_ESCAPE);

    ReportHost rows(RCS_SHOWSELALWAYS);
    rows.AddColumns(1);
    rows.AddRows({"a"});
    rows.engine.GetCellRect(0, 0, rect);
    const LPARAM atRow = MAKELONG(rect.CenterPoint().x, rect.CenterPoint().y);
    // The first click gives the row the focus, the second lands on the focused row. Without
    // RCS_CELLFOCUS even that opens no editor.
    rows.engine.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, atRow);
    rows.engine.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, atRow);
    EXPECT_FALSE(rows.engine.IsEditing());
}

TEST_F(Edited, CtrlHeldOrEscapeStartsNothing) {
    host.engine.SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    // 27 is the character Escape produces; it must not be taken for typed text.
    host.engine.SendMessage(WM_CHAR, 27, 1);
    EXPECT_FALSE(host.engine.IsEditing());
}

TEST(MatchWildcard, Cases) {
    struct Case {
        const char* text;
        const char* pattern;
        int match;
    };
    // "?" stands for exactly one character and "*" for any run, also an empty one, as "ab*" on
    // "ab" shows. Case is ignored. A pattern without a star must cover the whole text, so "ab"
    // does not match "abc", whereas "*c" is expected to match "abcd".
    const Case cases[] = {
        {"abc", "a*", 1},  {"abc", "*b*", 1}, {"abcd", "*c", 1}, {"ab", "a?c", 0},
        {"abc", "A?C", 1}, {"ab", "ab*", 1},  {"", "*", 1},      {"abc", "abd", 0},
        {"abc", "*x*", 0}, {"abc", "ab", 0},  {"ab", "abc", 0},  {"Z\xE4hler", "z*", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchWildcard(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
}

TEST(MatchWildcard, SelectsMatchingRows) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"Zaehler 1", "Wert", "zaehler 2"});
    host.engine.SelectMatchingItems(0, "zae*");
    EXPECT_EQ(host.engine.GetSelectedList(), (std::list<int>{0, 2}));
    // One notification comes for each row that becomes selected, not one for the whole call.
    EXPECT_EQ(host.Count(RCN_SELECTIONCHANGED), 2);
}

} // namespace
