// One dialog that holds what the assistant dialogs combine: the ten kinds of the multi-value
// control, an assistant list and a resizable tree sheet as a child, anchored to the dialog's
// corners. The dialog records every command, notification and assistant request it gets, so the
// tests can show that the three live together: each control's messages reach the host under the
// right id and code, and nothing of the sheet leaks out of it.
#include "ControlHost.h"
#include "ExSheet.h"
#include "FrameworkTestResource.h"
#include "ListCellBounds.h"
#include "UiTestProgram.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/CFont.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/controls/CVARDOBrowseEdit.h"
#include "app/ui/controls/CVARDOBrowseEditButton.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/framework/CVARDOResizableLayout.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using controltest::CellBounds;
using controltest::Settle;

// Each multi-value control gets the id kFirstMulti plus its type, so a test finds a control's
// messages from its MCT_ constant alone. Keep the ids of the list and the sheet outside that run,
// or their messages would be counted for a control.
constexpr UINT kFirstMulti = 3001;
constexpr UINT kList = 2057;
constexpr UINT kSheet = 2058;
// The order is the column order of the list: these values index the headings and widths in
// PlaceList and are compared with the columns the host records.
enum Column { kNumber, kActive, kKind, kName };

// An assistant request as it reached the host: the message, the column, the list it came from
// and, for an ended edit, the text.
struct Request {
    // For a combo request the column comes from wParam and `from` stays null; for an ended edit
    // both come from the notification structure. The text is held as a std::string because the
    // sender's buffer need not live longer than the message.
    UINT message;
    UINT column;
    HWND from;
    std::string text;
};

// The two assistant messages are answered in WindowProc and stop there, while everything else,
// commands and notifications included, goes on to the Recording base. A test therefore looks in
// `requests` for the former and in the base's records for the latter.
class GalleryHost : public controltest::Recording<CDialog>, public CVARDOResizableLayout {
public:
    // The window is created in the constructor body, when `senders` and `requests` already exist.
    // That matters because creation itself sends messages, WM_SIZE among them, through the
    // WindowProc below.
    GalleryHost() {
        CreateEx(0, nullptr, "Galerie", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 980, 520, nullptr, nullptr);
        controltest::ShowActive(*this);
    }
    // The window has to go here, while this class's overrides and vectors are still alive, since
    // destroying it sends further messages. The test for null covers a window that was already
    // destroyed.
    ~GalleryHost() override {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    CWnd* GetResizableWindow() override { return this; }
    // Clears all three records together; a leftover in any of them could make AnyFrom report a
    // message from before the call.
    void Forget() {
        received.clear();
        senders.clear();
        requests.clear();
    }
    int NotifyCount(UINT id, UINT code) const { return static_cast<int>(std::ranges::count(NotifyCodes(id), code)); }
    // Whether anything came from the window or one of its descendants.
    bool AnyFrom(CWnd& window) const {
        // Counts the window itself as well as its descendants at any depth, so a control on a page
        // of the sheet is found when the sheet is passed.
        const auto within = [&window](HWND from) {
            return from == window.m_hWnd || window.IsChild(CWnd::FromHandle(from));
        };
        // The sender of a notification is read from the NMHDR at the front of the recorded bytes.
        // The check of the message has to come first, because only a WM_NOTIFY record can be read
        // that way.
        for (const controltest::Received& r : received)
            if (r.message == WM_NOTIFY && within(reinterpret_cast<const NMHDR*>(r.record.data())->hwndFrom))
                return true;
        return std::ranges::any_of(senders, within) ||
               std::ranges::any_of(requests, [&within](const Request& r) { return within(r.from); });
    }
    int RequestCount(UINT message, UINT column) const {
        return static_cast<int>(std::ranges::count_if(
            requests, [&](const Request& r) { return r.message == message && r.column == column; }));
    }
    // Searches from the back, so the newest request of that message wins. The pointer leads into
    // `requests` and is valid only until the next request is recorded or Forget is called; null
    // means there was none.
    const Request* LastRequest(UINT message) const {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->message == message)
                return &*it;
        return nullptr;
    }

    std::vector<HWND> senders; // the control windows behind the recorded commands
    std::vector<Request> requests;

protected:
    // For a command from a control lParam is its window handle, and for one from a menu or
    // accelerator it is zero, which has no sender to note. The command is passed on in both cases
    // so the base can record its id and code.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (lParam != 0)
            senders.push_back(reinterpret_cast<HWND>(lParam));
        return Recording<CDialog>::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        // The list expects the host to fill the string list it passes in lParam. The message
        // carries only the column, hence the null sender.
        case WMU_ASSISTANT_GETCOMBOLIST:
            requests.push_back({message, static_cast<UINT>(wParam), nullptr, {}});
            for (const char* choice : {"M-Bus", "Modbus", "S0"})
                reinterpret_cast<CStringList*>(lParam)->AddTail(choice);
            return 0;
        // iSubItem is the column whose edit ended and hdr.hwndFrom the list. The text is copied
        // into the request at once.
        case WMU_ASSISTANT_ENDEDIT: {
            const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
            requests.push_back(
                {message, static_cast<UINT>(info->item.iSubItem), info->hdr.hwndFrom, info->item.pszText});
            return 0;
        }
        // Moves the anchored windows on each size change, then breaks instead of returning so the
        // base gets the message too.
        case WM_SIZE:
            ArrangeLayout();
            break;
        default:
            break;
        }
        return Recording<CDialog>::WindowProc(message, wParam, lParam);
    }
};

// Members are built from top to bottom and destroyed in reverse. The program must exist before any
// window does, and the host before `ex`, which creates the sheet as its child; at the end the
// sheet goes before its parent.
struct Gallery {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    GalleryHost host;
    CFont font;
    std::vector<std::unique_ptr<CVARDOMultiCtrl>> multi;
    CVARDOAssistantCtrl list;
    uitest::ExSheet ex{&host};
    CVARDOTreePropSheetEx& sheet = ex.sheet;

    // The sheet window already exists when this body starts, because `ex` creates it in its own
    // constructor; PlaceSheet only moves and anchors it. Forget drops what was sent to the host
    // during the setup, so that it does not enter the tests' counts.
    Gallery() {
        font.CreatePointFont(80, "MS Shell Dlg");
        host.SetFont(&font);
        PlaceMultiValues();
        PlaceList();
        PlaceSheet();
        host.Forget();
        Settle();
    }
    // This body runs while the list, its host and the program all still exist, so the list's
    // instances are deleted and the messages that follow are handled before any member is
    // destroyed.
    ~Gallery() {
        list.DeleteAllInstances();
        Settle();
    }

    // As a template makes them: a static window with the label as caption, subclassed.
    void PlaceMultiValues() {
        // Indexed by the MCT_ type, so the labels must stand in the order of those constants, with
        // one for each from MCT_NONE to MCT_RICHEDIT.
        const char* labels[] = {"Nichts", "Statisch", "Knopf", "Datei", "Zahl",
                                "Liste",  "Auswahl",  "Aktiv", "Zeit",  "Notiz"};
        for (UINT type = MCT_NONE; type <= MCT_RICHEDIT; ++type) {
            // Rows are 28 apart and 24 high, which leaves a gap of 4. Type 9, for example, runs
            // from 262 to 286 and ends above the list, which starts at 296.
            const int top = 10 + static_cast<int>(type) * 28;
            CStatic placed;
            placed.Create(labels[type], WS_CHILD | WS_VISIBLE, CRect(10, top, 400, top + 24), &host,
                          kFirstMulti + type);
            auto control = std::make_unique<CVARDOMultiCtrl>();
            // Detach hands over the handle without destroying the window. Otherwise `placed` would
            // still own it when it goes out of scope at the end of the pass, and the window would
            // be destroyed under the new control.
            EXPECT_TRUE(control->SubclassWindow(placed.Detach()));
            // This gives the edit kind the browse button that the first test clicks.
            if (type == MCT_EDIT)
                control->SetAttributes(MCA_BROWSE);
            control->SetType(type, type == MCT_DATETIME ? DTS_SHOWNONE : 0);
            // The item is added before the value is set, so the text "Wert" is already among the
            // choices when it is selected below.
            if (type == MCT_DROPLIST || type == MCT_COMBO)
                control->AddListItem("Wert");
            // The value has to suit the type: "1" for the check box, a day.month.year date with
            // time for the date control, and plain text for the others.
            control->SetValueText(type == MCT_CHECKBOX ? "1" : type == MCT_DATETIME ? "17.12.2026 10:30:00" : "Wert");
            // Moving the pointer leaves the control at its address, so the subclassed window stays
            // bound to it even when the vector grows. The push order makes the index equal to the
            // type, which is what multi[MCT_EDIT] relies on.
            multi.push_back(std::move(control));
        }
    }
    void PlaceList() {
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 296, 400, 470), &host, kList);
        list.SetFont(&font);
        const char* headings[] = {"Nr", "Aktiv", "Art", "Name"};
        const int widths[] = {40, 60, 120, 140};
        for (int column = 0; column < 4; ++column)
            list.InsertColumn(column, headings[column], LVCFMT_LEFT, widths[column]);
        // The role of a column decides what a click on its cells does: in kActive it toggles the
        // check, in kKind it asks the host for choices, and in kName it opens an edit.
        list.SetReadOnlyColumns(kNumber, TRUE);
        list.SetCheckColumns(kActive, TRUE);
        list.SetComboColumns(kKind, TRUE);
        list.SetEditColumns(kName, TRUE, 0xFFFF, 0, 0.0, 0.0, 8);
        for (int row = 0; row < 3; ++row) {
            list.AddItem(row, std::to_string(row + 1).c_str(), "ITEM", "");
            // Only row 0 starts checked. The first test clicks row 1 and expects 1, which shows a
            // real change and not the starting state.
            list.SetCheckbox(row, kActive, row == 0 ? 1 : 0);
            list.SetItemText(row, kKind, "M-Bus");
            list.SetItemText(row, kName, ("Kanal " + std::to_string(row + 1)).c_str());
        }
        list.SetNotifyDialog(&host);
    }
    // Beside the controls and anchored to both corners, as the assistant dialogs hold it.
    void PlaceSheet() {
        sheet.SetDlgCtrlID(kSheet);
        CRect client;
        host.GetClientRect(&client);
        // The left edge at 410 leaves 10 beside the controls, which end at 400, and the same
        // margin is kept on the other sides of the client area.
        sheet.MoveWindow(CRect(410, 10, client.right - 10, client.bottom - 10));
        // With one corner held at the top left and the other at the bottom right, the sheet keeps
        // its position and takes up the dialog's whole growth: 120 more for the dialog is 120 more
        // for the sheet.
        host.AddAnchor(sheet.m_hWnd, AnchorTopLeft, AnchorBottomRight);
    }
    // The cell's rectangle is asked for anew at each click, and Settle lets the resulting messages
    // arrive before the caller checks them.
    void ClickCell(int row, int column) {
        controltest::Click(list, CellBounds(list, row, column).CenterPoint());
        Settle();
    }
    CRect RectOf(CWnd* child) const { return uitest::RectIn(&host, child); }
};

TEST(DialogGallery, TheControlsMessagesReachTheHostAndNothingOfTheSheetLeaks) {
    Gallery g;
    CVARDOBrowseEdit* browse = g.multi[MCT_EDIT]->GetBrowseEdit();
    ASSERT_NE(browse, nullptr);
    controltest::Click(*browse->GetButton(), CPoint(4, 4));
    Settle();
    EXPECT_EQ(g.host.CommandCount(kFirstMulti + MCT_EDIT, BN_CLICKED), 1) << "the \"...\" under the control's id";

    g.ClickCell(1, kActive);
    EXPECT_EQ(g.list.GetCheckbox(1, kActive), 1);
    EXPECT_EQ(g.host.NotifyCount(kList, ACN_CHECKCHANGED), 1);
    // Opening the combo makes the list send its request for choices; the host answers with three,
    // of which "M-Bus" is already the cell's text.
    g.ClickCell(0, kKind);
    EXPECT_EQ(g.host.RequestCount(WMU_ASSISTANT_GETCOMBOLIST, kKind), 1) << "the choices asked for the column";
    g.ClickCell(2, kName); // ends the combo's edit before it opens its own
    // The edit just opened in kName has not ended, so the newest ended edit is the combo's.
    // Nothing else was chosen in it, hence the unchanged "M-Bus" below.
    const Request* ended = g.host.LastRequest(WMU_ASSISTANT_ENDEDIT);
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->column, static_cast<UINT>(kKind));
    EXPECT_EQ(ended->text, "M-Bus");
    EXPECT_EQ(ended->from, g.list.m_hWnd);

    // Inside the sheet: pages enabled and chosen in the tree, a value typed on a page.
    const int checksBefore = g.ex.owner.calls;
    // The pages are enabled before the click in the tree, as the test goes on to choose one of
    // them and type on it.
    for (auto& page : g.ex.pages)
        g.sheet.EnablePage(page.get(), true);
    CTreeCtrl* tree = g.sheet.GetPageTree();
    // A, B and C are the top-level items, so two steps from the root item A lead to C; x and y are
    // children of B and are not met on the way.
    const HTREEITEM c = tree->GetNextSiblingItem(tree->GetNextSiblingItem(tree->GetRootItem()));
    CRect item;
    // TRUE asks for the rectangle of the text alone, so its centre lies on the label and not on
    // the empty part of the row.
    tree->GetItemRect(c, &item, TRUE);
    controltest::Click(*tree, item.CenterPoint());
    Settle();
    // The index counts pages, not tree items: A is 0, x is 1, y is 2 and C is 3, since the folder
    // B has no page.
    EXPECT_EQ(g.sheet.GetActiveIndex(), 3);
    CWnd* value = g.sheet.GetActivePage()->GetDlgItem(IDC_TEST_PAGE_VALUE);
    ASSERT_NE(value, nullptr);
    QTest::keyClicks(controltest::Widget(*value), "5");
    Settle();
    EXPECT_GT(g.ex.owner.calls, checksBefore) << "the sheet talks to its owner, not to its parent";
    // Covers the whole test, from the setup's Forget on, and includes the sheet's pages and tree
    // as descendants.
    EXPECT_FALSE(g.host.AnyFrom(g.sheet));
    controltest::Shot(g.host, "CVARDOTreePropSheetEx_gallery");
}

TEST(DialogGallery, TheSheetsTreeHoldsItsPagesAndFollowsTheDialogsSize) {
    Gallery g;
    CTreeCtrl* tree = g.sheet.GetPageTree();
    const HTREEITEM a = tree->GetRootItem();
    const HTREEITEM b = tree->GetNextSiblingItem(a);
    const HTREEITEM c = tree->GetNextSiblingItem(b);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(tree->GetNextSiblingItem(c), nullptr);
    const HTREEITEM x = tree->GetChildItem(b);
    const HTREEITEM y = tree->GetNextSiblingItem(x);
    // Read depth first, with each folder followed by its children; "B::x" and "B::y" have become
    // one folder B with two items.
    const std::vector<std::string> texts = {tree->GetItemText(a).GetString(), tree->GetItemText(b).GetString(),
                                            tree->GetItemText(x).GetString(), tree->GetItemText(y).GetString(),
                                            tree->GetItemText(c).GetString()};
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "x", "y", "C"}));
    EXPECT_EQ(tree->GetItemData(b), static_cast<DWORD_PTR>(-1)) << "a folder without a page";

    const CRect sheetBefore = g.RectOf(&g.sheet);
    const CRect treeBefore = g.RectOf(tree);
    CWnd* frame = g.sheet.GetPageFrame()->GetFrameWindow();
    const CRect frameBefore = g.RectOf(frame);
    const CRect listBefore = g.RectOf(&g.list);
    // The new size reaches the host as WM_SIZE, which runs ArrangeLayout; the rectangles above
    // must therefore be taken before this call.
    uitest::Widen(&g.host, 120);
    Settle();
    EXPECT_EQ(g.RectOf(&g.sheet).Width(), sheetBefore.Width() + 120);
    EXPECT_EQ(g.RectOf(&g.sheet).TopLeft(), sheetBefore.TopLeft());
    // The rectangles before and after are relative to different windows, which does no harm
    // because only widths are compared. Of the 120 added, the tree takes none and the page frame
    // all.
    EXPECT_EQ(uitest::RectIn(&g.sheet, tree).Width(), treeBefore.Width()) << "the tree keeps its width";
    EXPECT_EQ(uitest::RectIn(&g.sheet, frame).Width(), frameBefore.Width() + 120);
    EXPECT_EQ(g.RectOf(&g.list), listBefore) << "what is not anchored stays";
    controltest::Shot(g.host, "CVARDOTreePropSheetEx_gallery-wider");
}

} // namespace
