// The trees' mouse: the right button selects the item under it and opens the context menu of its
// type on release, with the commands' states of the moment; the double click runs the item's
// command and neither expands nor collapses.
#include "TreeFixture.h"
#include "UiTestProgram.h"

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/ModalPoint.h"
#include "app/ui/Resource.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

namespace {

using afxwin::testing::ModalResponder;
using treetest::TreeProgram;

// Feeds Qt mouse events to the widget behind a tree and reads the outcome back through the tree
// control, so a test covers both sides of that mapping.
class TreeMouseTest : public TreeProgram {
protected:
    // The base set-up has to run first, because the workspace and the frame used here come from
    // it. Events are processed last: label rectangles are taken from the laid-out widgets.
    void SetUp() override {
        TreeProgram::SetUp();
        OpenWorkspace(treetest::SampleWorkspace());
        // The menus are the main window's, whose routing reaches the active tree.
        app.m_pMainWnd = frame;
        // The panes take their sizes.
        QApplication::processEvents();
    }
    // The application lets go of the frame before the base class tears its windows down, so
    // nothing can route through a dying main window.
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        TreeProgram::TearDown();
    }
    QTreeWidget* Widget(CVARDOBrowserView& tree) {
        return qobject_cast<QTreeWidget*>(afxwin::testing::WidgetOf(tree.GetTreeCtrl().m_hWnd));
    }
    // Takes the centre of the label rather than of the whole row (the TRUE), then converts it from
    // widget to viewport coordinates, as the events are sent to the viewport. The item has to be
    // visible, and the point holds until the tree scrolls or expands.
    QPoint At(CVARDOBrowserView& tree, HTREEITEM item) {
        CRect label;
        tree.GetTreeCtrl().GetItemRect(item, &label, TRUE);
        QTreeWidget* view = Widget(tree);
        return view->viewport()->mapFrom(view, QPoint(label.CenterPoint().x, label.CenterPoint().y));
    }
    // The menu a right click at `at` opens; "none" when it opens none.
    std::vector<std::string> RightClick(CVARDOBrowserView& tree, QPoint at) {
        // The preset survives if no menu is requested, which keeps "no menu" apart from a menu
        // without entries.
        std::vector<std::string> items{"none"};
        afxwin::ModalPoint::SetAnswerer([&](const afxwin::ModalRequest& request) -> INT_PTR {
            EXPECT_EQ(request.kind, afxwin::ModalKind::PopupMenu);
            items = uitest::MenuItems(request.menu);
            return 0;
        });
        QTest::mousePress(Widget(tree)->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(Widget(tree)->viewport(), Qt::RightButton, {}, at);
        // The answerer above refers to the local list, so it must be replaced before this function
        // returns.
        afxwin::ModalPoint::SetAnswerer(&ModalResponder::Refuse);
        return items;
    }
};

TEST_F(TreeMouseTest, TheRightButtonSelectsTheRouterAndShowsItsMenuWithTheTcpIpCommandsDisabled) {
    HTREEITEM router = ItemWithLabel(Project(), "Zentrale");
    const std::vector<std::string> items = RightClick(Project(), At(Project(), router));
    EXPECT_EQ(Project().GetSelectedItem(), router);
    EXPECT_EQ(Project().GetTreeCtrl().GetDropHilightItem(), router);
    // The literals are split after \xFC because b and e are hexadecimal digits and would otherwise
    // be read as part of the escape. \xE4 before a t needs no split.
    EXPECT_EQ(items, (std::vector<std::string>{"Ger\xE4te \xFC" "ber TCP/IP suchen...",
                                               "Neues Ger\xE4t \xFC" "ber TCP/IP\tStrg+M",
                                               "Verbindung herstellen / beenden",
                                               "Alle Programme lesen",
                                               "Ger\xE4t entfernen\tEntf",
                                               "Alle Ger\xE4te entfernen\tStrg+Entf",
                                               "-",
                                               "TCP/IP Eigenschaften...\tStrg+Enter"}));
    // The menu shows what the routing enables for the router.
    EXPECT_FALSE(Enabled(Project(), ID_VARDO_SEARCH_TCPIP_DEVICES));
    EXPECT_FALSE(Enabled(Project(), ID_VARDO_NEW_TCPIP_DEVICE));
    EXPECT_FALSE(Enabled(Project(), ID_VARDO_ROUTER_READ_PROGRAMS));
    EXPECT_TRUE(Enabled(Project(), ID_VARDO_TREE_CONNECTION));
    // The point must lie below the last item; a longer sample tree could put an item there.
    EXPECT_EQ(RightClick(Project(), QPoint(150, 480)), std::vector<std::string>{"none"}) << "beside the items";
}

TEST_F(TreeMouseTest, TheDataTreeShowsMenusForDevicesAndChannelsOnly) {
    HTREEITEM heating = ItemWithLabel(Data(), "Heizung");
    const std::vector<std::string> items = RightClick(Data(), At(Data(), heating));
    // Stops here if the menu did not open, since the list would then hold the single entry "none".
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items.back(), "Gelesene Daten l\xF6schen");
    EXPECT_FALSE(Enabled(Data(), ID_VARDO_REMOVE_READ_DATA)) << "no programs known";
    HTREEITEM project = ItemWithLabel(Data(), "Schule: 2 Geb\xE4ude");
    EXPECT_EQ(RightClick(Data(), At(Data(), project)), std::vector<std::string>{"none"});
    EXPECT_EQ(Data().GetSelectedItem(), project) << "selected and highlighted all the same";
}

TEST_F(TreeMouseTest, ADoubleClickOpensTheItemsPropertiesAndDoesNotExpandIt) {
    HTREEITEM aula = ItemWithLabel(Project(), "Aula: 1 Ger\xE4t");
    Project().SelectItem(aula);
    ModalResponder responder;
    // Answering with IDCANCEL closes the dialog without accepting it, so the test does not block.
    responder.Expect(afxwin::ModalKind::Dialog, IDCANCEL);
    QTest::mouseDClick(Widget(Project())->viewport(), Qt::LeftButton, {}, At(Project(), aula));
    // A Qt tree view expands on a double click by default, so this fails if that default comes
    // back.
    EXPECT_FALSE(Project().GetTreeCtrl().GetItemState(aula, TVIS_EXPANDED) & TVIS_EXPANDED);
    ASSERT_EQ(responder.Requests().size(), 1u) << "the building's properties";
}

} // namespace
