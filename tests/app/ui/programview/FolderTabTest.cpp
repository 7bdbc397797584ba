// The folder tab strip on its own, in a frame that records what the strip reports: layout and
// hit tests, clicks, the context menu, tab drags, the held scroll buttons and the in-place rename.
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "../framework/UiTestProgram.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "afxwin/controls/CEdit.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/ModalPoint.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "win/Clock.h"

#include <QApplication>
#include <string>
#include <vector>

namespace {

using afxwin::testing::ClientWidgetOf;
using afxwin::testing::RunUntil;

// An owned copy of one strip notification. The text is held as std::string, so it stays readable
// after the record behind lParam is gone, and the defaulted comparison lets a test check a whole
// list of notifications, order included, in one expectation.
struct Notification {
    UINT code;
    int item;
    int item2;
    std::string data;
    bool operator==(const Notification&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and uses it to print both lists
// when a comparison fails; without it the elements would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Notification& n) {
    return out << "{" << n.code << ", " << n.item << ", " << n.item2 << ", \"" << n.data << "\"}";
}

// The parent the strip notifies.
class RecordingFrame : public CFrameWnd {
public:
    // The cast relies on the sender passing an NMFOLDERTAB, which holds because the strip is the
    // only child the fixture puts into this frame. A further control that notifies with another
    // structure would need a check of the code first. Returning TRUE marks the message as handled.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override {
        const auto* record = reinterpret_cast<const NMFOLDERTAB*>(lParam);
        notifications.push_back({record->hdr.code, record->nItem, record->nItem2, record->strData.GetString()});
        *pResult = 0;
        return TRUE;
    }
    // Notifications in order of arrival. The frame never empties the list, so a test with several
    // phases clears it between them.
    std::vector<Notification> notifications;
};

class FolderTabTest : public ::testing::Test {
protected:
    // The frame has to exist before the strip, which is created as its child. The kScrollButtons
    // style belongs to what the tests expect: the room left of the first tab and the button used
    // in the hold test.
    void SetUp() override {
        ASSERT_TRUE(frame->Create(nullptr, "Tabs", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 200)));
        ASSERT_TRUE(strip.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 680, 20), frame, IDC_VARDO_FOLDER_TAB,
                                 CVARDOFolderTabCtrl::kScrollButtons));
        frame->ShowWindow(SW_SHOW);
    }
    // The refusing answerer comes first, so that no dialog or menu raised during the teardown can
    // reach a lambda of a finished test. Destroying the frame also destroys the strip's window and
    // deletes the frame object, so the pointer must not be used afterwards.
    void TearDown() override {
        afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
        frame->DestroyWindow();
    }

    // Positions count from 1 while tab indexes count from 0: the tab at index 1 gets position "2"
    // and program ID "P2". Numbering follows the index AddItem returns, so repeated calls continue
    // the sequence instead of starting again.
    void AddTabs(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const int index = strip.AddItem(name);
            CString position;
            position.Format("%i", index + 1);
            strip.SetItemPosition(index, position);
            strip.SetItemProgramId(index, "P" + position);
        }
    }
    // The centre lies clear of the overlap with the neighbours and of the slanted sides, so a
    // click there means exactly this tab.
    CPoint Middle(int tab) { return strip.GetItemRect(tab).CenterPoint(); }
    QWidget* Widget() { return ClientWidgetOf(strip.m_hWnd); }
    // Press, Move and Release are separate steps so that a test can put moves between the button
    // going down and coming up, which makes a drag.
    void Press(CPoint at) { QTest::mousePress(Widget(), Qt::LeftButton, {}, QPoint(at.x, at.y)); }
    void Move(CPoint at) { QTest::mouseMove(Widget(), QPoint(at.x, at.y)); }
    void Release(CPoint at) { QTest::mouseRelease(Widget(), Qt::LeftButton, {}, QPoint(at.x, at.y)); }
    // The context menu's items at `at`, answered with `command` (0: dismissed).
    std::vector<std::string> MenuAt(CPoint at, INT_PTR command = 0) {
        std::vector<std::string> items;
        int menus = 0;
        // The answerer takes the place of the user at the open menu: it reads the items while the
        // menu still exists and returns the command to be chosen. The list therefore shows the
        // state before that command has run.
        afxwin::ModalPoint::SetAnswerer([&](const afxwin::ModalRequest& request) -> INT_PTR {
            EXPECT_EQ(request.kind, afxwin::ModalKind::PopupMenu);
            ++menus;
            items = uitest::MenuItems(request.menu);
            return command;
        });
        QTest::mousePress(Widget(), Qt::RightButton, {}, QPoint(at.x, at.y));
        // The lambda refers to local variables of this function, so it has to be replaced before
        // they go out of scope.
        afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
        EXPECT_EQ(menus, 1);
        // A chosen command arrives as a posted WM_COMMAND.
        EXPECT_TRUE(afxwin::testing::RunPosted());
        return items;
    }

    // Declared first, so it is built before the frame and the strip and destroyed after them.
    uitest::TestProgram program;
    RecordingFrame* frame = new RecordingFrame; // deletes itself with its window
    // A plain member: the object outlives its window, which TearDown destroys together with the
    // frame.
    CVARDOFolderTabCtrl strip;
};

// Checks the geometry first, then the hit test against it, and finally what clicks report. All
// points are derived from the item rectangles, so the test does not depend on font or tab widths.
TEST_F(FolderTabTest, TabsOverlapByEightAndAClickOnAnotherTabReportsIt) {
    AddTabs({"Programm 1", "Heizung", "Lueftung"});
    ASSERT_EQ(strip.GetItemCount(), 3);
    // The first tab starts behind the room for the scroll buttons; with a scroll bar width of 17
    // that is 4 * 17 + 15 = 83.
    EXPECT_EQ(strip.GetTabsLeft(), 4 * GetSystemMetrics(SM_CXVSCROLL) + 15);
    for (int tab = 1; tab < 3; ++tab)
        EXPECT_EQ(strip.GetItemRect(tab).left, strip.GetItemRect(tab - 1).right - 8) << tab;
    EXPECT_EQ(strip.GetItemRect(0).left, strip.GetTabsLeft());
    EXPECT_EQ(strip.GetItemRect(0).Height(), GetSystemMetrics(SM_CYHSCROLL));
    // The slanted sides are outside the tab: the top corner belongs, the bottom corner not.
    // Overlapping tabs: the first whose outline holds the point; the slanted sides leave the
    // bottom corners out.
    EXPECT_EQ(strip.HitTest(CPoint(strip.GetItemRect(1).left + 1, 1)), 0);
    // Tab 1 begins 8 before the right edge of tab 0. One pixel in is still 7 inside tab 0, which
    // wins; ten pixels in is 2 beyond tab 0, so only tab 1 is left.
    EXPECT_EQ(strip.HitTest(CPoint(strip.GetItemRect(1).left + 10, 1)), 1);
    EXPECT_EQ(strip.HitTest(CPoint(strip.GetItemRect(0).left + 1, strip.GetItemRect(0).bottom - 2)), -1);
    // This point also lies within the rectangle of tab 2, 6 from its left edge, but the slant of
    // that tab excludes it as well, so no tab is hit.
    EXPECT_EQ(strip.HitTest(CPoint(strip.GetItemRect(1).right - 2, strip.GetItemRect(1).bottom - 2)), -1);
    EXPECT_EQ(strip.HitTest(CPoint(2, 5)), -1) << "the scroll buttons' room";
    EXPECT_EQ(strip.HitTest(CPoint(strip.GetItemRect(2).right + 20, 5)), -1);
    // HitTest gives -1 both here and over the scroll buttons; this query is what tells the space
    // behind the tabs from the other misses.
    EXPECT_TRUE(strip.IsPointAfterLastTab(CPoint(strip.GetItemRect(2).right + 20, 5)));

    strip.SetCurSel(0);
    QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(Middle(1).x, Middle(1).y));
    QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(Middle(1).x, Middle(1).y));
    // One entry for two clicks. The SetCurSel call before them added none either, so a selection
    // made by code is not reported to the parent.
    EXPECT_EQ(frame->notifications, (std::vector<Notification>{{1, 1, 0, ""}})) << "the selected tab says nothing";
    EXPECT_EQ(strip.GetCurSel(), 1);
    // With three tabs the valid indexes are 0 to 2; an index beyond them is refused and the
    // selection stays.
    EXPECT_EQ(strip.SetCurSel(3), -1);
    EXPECT_EQ(strip.GetCurSel(), 1);
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "FolderTab-three-tabs");
}

// Each MenuAt call both checks the items shown and carries out a command, so the calls build on
// one another: a command's effect on the paste item shows only in the next menu.
TEST_F(FolderTabTest, TheContextMenuOffersThePasteOnlyWithACopyAndRoomForIt) {
    EXPECT_EQ(MenuAt(CPoint(300, 5)), (std::vector<std::string>{"Neues Programm"})) << "no tab";
    AddTabs({"Programm 1", "Programm 2"});
    // "-" stands for a separator and "(grau)" marks a greyed item. Index 3 is the paste item, the
    // only one that differs between the cases below.
    const std::vector<std::string> full{"Neues Programm",
                                        "-",
                                        "Programm kopieren",
                                        "Programm einf\xfcgen (grau)",
                                        "Programm l\xf6schen",
                                        "-",
                                        "Programm drucken ...",
                                        "Programm exportieren ...",
                                        "-",
                                        "Alle Programme l\xf6schen",
                                        "Alle Programme aktualisieren",
                                        "-",
                                        "Eigenschaften"};
    EXPECT_EQ(MenuAt(Middle(1), 33482), full);
    EXPECT_EQ(strip.GetCurSel(), 1) << "the click selects";
    EXPECT_EQ(strip.GetCopiedProgramId(), "P2");
    std::vector<std::string> withCopy = full;
    withCopy[3] = "Programm einf\xfcgen";
    EXPECT_EQ(MenuAt(Middle(0), 33485), withCopy);
    EXPECT_EQ(MenuAt(Middle(0), 32808), withCopy);
    EXPECT_EQ(strip.GetCopiedProgramId(), "P2") << "deleting another program keeps the copy";
    // The paste item is still enabled in this list, because the items are read before the deletion
    // drops the copy.
    EXPECT_EQ(MenuAt(Middle(1), 32808), withCopy);
    EXPECT_EQ(strip.GetCopiedProgramId(), "") << "deleting the copied program forgets it";
    // One entry per chosen command, in the order copy, paste, delete, delete. The item fields are
    // 0 even for commands on tab 1, only the paste carries the program ID, and selecting by right
    // click adds no entry of its own.
    EXPECT_EQ(frame->notifications,
              (std::vector<Notification>{{8, 0, 0, ""}, {9, 0, 0, "P2"}, {5, 0, 0, ""}, {5, 0, 0, ""}}));

    // Copies again, since the last deletion dropped the copy. Otherwise paste would be grey for
    // want of a copy and the check at 16 tabs would prove nothing.
    MenuAt(Middle(1), 33482);
    for (int tab = 3; tab <= 16; ++tab)
        AddTabs({"Programm"});
    ASSERT_EQ(strip.GetItemCount(), 16);
    EXPECT_EQ(MenuAt(Middle(0))[3], "Programm einf\xfcgen (grau)") << "16 tabs";
}

// Before the menu shows, its owner updates the items; the paste item stays as the copy allows.
TEST_F(FolderTabTest, TheShownMenuKeepsPasteGreyedWithoutACopy) {
    AddTabs({"Eins", "Zwei"});
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_VARDO_TAB_COPY_PROGRAM, "Programm kopieren");
    menu.AppendMenu(MF_STRING, ID_VARDO_TAB_PASTE_PROGRAM, "Programm einf\xfcgen");
    // Sends the message a menu's owner gets before the menu opens, then reads the paste item's
    // state. The menu is built by the test, so nothing has to be shown.
    const auto shownGreyed = [&] {
        strip.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu), 0);
        return (menu.GetMenuState(ID_VARDO_TAB_PASTE_PROGRAM, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    EXPECT_TRUE(shownGreyed()) << "nothing copied";
    EXPECT_EQ(menu.GetMenuState(ID_VARDO_TAB_COPY_PROGRAM, MF_BYCOMMAND) & MF_GRAYED, 0u);
    MenuAt(Middle(1), ID_VARDO_TAB_COPY_PROGRAM);
    EXPECT_FALSE(shownGreyed()) << "a program copied";
    menu.DestroyMenu();
}

TEST_F(FolderTabTest, ADragReportsItsSourceAndTheTabBeforeTheLastAsDestination) {
    AddTabs({"Eins", "Zwei", "Drei", "Vier"});
    strip.SetCurSel(0);
    Press(Middle(0));
    Move(Middle(1));
    Move(Middle(3));
    Release(Middle(3));
    // The press on tab 0 reports nothing because that tab is already selected. The release over
    // tab 3 gives 2 as the destination, the tab before the one under the pointer.
    EXPECT_EQ(frame->notifications, (std::vector<Notification>{{7, 0, 2, ""}}));

    // The last tab dragged right of itself moves nothing; a single tab never drags.
    frame->notifications.clear();
    const CPoint beyond(strip.GetItemRect(3).right + 30, 5);
    Press(Middle(3));
    Move(beyond);
    Release(beyond);
    // Only the selection made by the press is reported; the drag itself adds no entry with code 7.
    EXPECT_EQ(frame->notifications, (std::vector<Notification>{{1, 3, 0, ""}}));
    frame->notifications.clear();
    strip.RemoveAllItems();
    AddTabs({"Allein"});
    Press(Middle(0));
    Move(beyond);
    Release(beyond);
    EXPECT_EQ(frame->notifications, (std::vector<Notification>{{1, 0, 0, ""}}));
    // Only one tab is left, so 7 and 5 are out of range and both calls must fail.
    EXPECT_FALSE(strip.MoveItem(7, 0));
    EXPECT_FALSE(strip.CopyItem(0, 5));
}

TEST_F(FolderTabTest, AHeldScrollButtonRepeatsAfter500MsThenEvery150Ms) {
    // The tabs must need more room than the strip has, or the button could not scroll the four
    // steps measured below.
    for (int tab = 1; tab <= 12; ++tab)
        AddTabs({"Programm"});
    CVARDOFolderButton& next = strip.GetButton(2);
    ASSERT_NE(next.m_hWnd, nullptr);
    CRect button;
    next.GetClientRect(&button);
    EXPECT_EQ(button.Width(), button.Height());
    const double scale = win::Clock::Scale();
    // Start and steps are read from the same scaled clock, so the limits below are in its
    // milliseconds and not in real time.
    win::Clock::SetScale(2);
    std::vector<DWORD> steps;
    const DWORD start = win::Clock::TickCount();
    QTest::mousePress(afxwin::testing::WidgetOf(next.m_hWnd), Qt::LeftButton, {},
                      QPoint(button.CenterPoint().x, button.CenterPoint().y));
    int seen = strip.GetFirstVisible();
    EXPECT_EQ(seen, 0) << "the press itself does not scroll";
    // Notes the time whenever the first visible tab has changed since the last look. The 5000
    // limit ends the wait if scrolling stops early, and the count is checked afterwards.
    RunUntil(
        [&] {
            if (strip.GetFirstVisible() != seen) {
                seen = strip.GetFirstVisible();
                steps.push_back(win::Clock::TickCount() - start);
            }
            return steps.size() >= 4;
        },
        5000);
    QTest::mouseRelease(afxwin::testing::WidgetOf(next.m_hWnd), Qt::LeftButton, {},
                        QPoint(button.CenterPoint().x, button.CenterPoint().y));
    // The scale is shared by the whole process. It is put back before the next ASSERT, which would
    // leave the test on failure and pass the changed scale on to later tests.
    win::Clock::SetScale(scale);
    ASSERT_EQ(steps.size(), 4u);
    // A busy machine delays a tick now and then; the schedule shows in the first wait and the
    // mean of the repeats.
    EXPECT_GE(steps[0], 500u);
    EXPECT_LT(steps[0], 800u);
    // Four steps enclose three repeats: steps at 500, 650, 800 and 950 give (950 - 500) / 3 = 150.
    const DWORD mean = (steps[3] - steps[0]) / 3;
    EXPECT_GE(mean, 140u);
    EXPECT_LT(mean, 260u);
    const int stopped = strip.GetFirstVisible();
    afxwin::testing::NothingHappensFor(500); // over two of the repeat's periods
    EXPECT_EQ(strip.GetFirstVisible(), stopped) << "the release stops the repeat";
}

TEST_F(FolderTabTest, RenamingToNothingPromptsOnceAndKeepsTheEditToATextRenamesTheProgram) {
    // The program has position "2", the same that AddTabs gives to the tab at index 1, so the
    // rename can be checked on both the tab and the program.
    auto* renamed = new CVARDOWorkTable("2", program.view.GetWorkTableCollection());
    renamed->SetName("Programm 2");
    ASSERT_TRUE(program.view.GetWorkTableCollection()->AddProgram(renamed));
    AddTabs({"Programm 1", "Programm 2"});
    strip.SetCurSel(1);
    // Qt gives the keyboard focus only to widgets of the active window, and the rename depends on
    // focus changes.
    QApplication::setActiveWindow(afxwin::testing::WidgetOf(frame->m_hWnd));
    strip.SendMessage(WM_COMMAND, 32809);
    CEdit* edit = strip.GetRenameEdit();
    ASSERT_NE(edit, nullptr);
    // Leaving the edit is what ends the rename, so the edit must really have the focus before the
    // test takes it away.
    ASSERT_TRUE(RunUntil([&] { return CWnd::GetFocus() == edit; }, 2000));
    EXPECT_EQ(uitest::TextOf(edit->m_hWnd), "Programm 2");
    EXPECT_EQ(edit->GetLimitText(), 40u);

    afxwin::testing::ModalResponder responder;
    // The answer is registered before the focus moves, because the message box comes up as a
    // result of that move.
    responder.ExpectMessageBox(IDOK, "Geben Sie ein Programm Name ein.");
    edit->SetWindowText("");
    strip.SetFocus();
    RunUntil([&] { return !responder.Requests().empty(); }, 2000);
    ASSERT_NE(strip.GetRenameEdit(), nullptr) << "an empty name keeps the edit";
    EXPECT_EQ(responder.Requests().size(), 1u);

    // The edit is fetched again instead of using the earlier pointer, so the test does not depend
    // on the same control surviving the prompt.
    strip.GetRenameEdit()->SetWindowText("Heizung");
    strip.GetRenameEdit()->SetFocus();
    ASSERT_TRUE(RunUntil([&] { return CWnd::GetFocus() == strip.GetRenameEdit(); }, 2000));
    strip.SetFocus();
    ASSERT_TRUE(RunUntil([&] { return strip.GetRenameEdit() == nullptr; }, 2000));
    EXPECT_EQ(strip.GetItemText(1), "Heizung");
    EXPECT_EQ(renamed->GetName(), "Heizung");
    EXPECT_EQ(responder.Requests().size(), 1u) << "no second prompt";
}

} // namespace
