// The data-point chooser over the view's programs and, connected through the real server to the
// simulated device, its network variables, global variables and constants: the groups it offers,
// the type filter, the preset, which clicks may be taken and what OK and Cancel hand back.
#include "EditorHost.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"
#include "app/sidefiles/CNYX_RSSFeedConfig.h"

#include <initializer_list>
#include <memory>

#include <QTest>

namespace {

using editorhost::EditorHost;

// Fixture with three program entries, two of one type and one timer, which is enough to tell a
// filtered tree from a full one. Tests open the chooser through Run, click in its tree and compare
// the ID and name the chooser holds afterwards. Some tests connect to the simulated device first
// to get its groups as well.
class ChoiceChannel : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_READ_STATE", "11", "Tuer");
        AddEntry("DEF_READ_STATE", "12", "Fenster");
        AddEntry("DEF_TIMER", "13", "Nacht");
    }
    // The texts of the top-level groups in the order shown; an empty tree gives an empty list.
    static std::vector<CString> Roots(CVARDOProgramTreeCtrl& tree) {
        std::vector<CString> roots;
        for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
            roots.push_back(tree.GetItemText(item));
        return roots;
    }
    // Counts direct children only, so for the feeds' group it gives the number of feeds and not of
    // their values.
    static int ChildCount(CVARDOProgramTreeCtrl& tree, HTREEITEM item) {
        int count = 0;
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
            ++count;
        return count;
    }
    // Searches from the first root. A null result means the tree does not hold the ID, which the
    // tests also use to prove that a filter works.
    static HTREEITEM Entry(CVARDOProgramTreeCtrl& tree, const char* id) {
        return tree.FindItemByID(tree.GetRootItem(), id, TRUE);
    }
    static bool OkEnabled(HWND dialog) { return ::IsWindowEnabled(::GetDlgItem(dialog, IDOK)) != FALSE; }
    // A feed with `values` written at `position` through the document's connection, as the RSS
    // page writes it.
    void PutFeed(int position, const char* name, std::initializer_list<const char*> values) {
        // Needs a document that is already connected. Only name and values differ between feeds;
        // cycle, request and host are fixed fillers.
        auto feed = std::make_unique<CNYX_RSSFeedConfig>();
        feed->SetFeedName(name);
        feed->SetMinuteCycle(15);
        feed->SetRequest("/rss.xml");
        feed->SetIP("feeds.example");
        for (const char* value : values)
            feed->AddToken()->SetToken(value);
        CComPtr<INYXRssFeedConfig> object;
        // Attach takes over the returned reference without adding one, so the smart pointer's
        // release balances it. An assignment would add a second reference.
        object.Attach(feed->GetDataToInterface());
        ASSERT_TRUE(object);
        CComVariant result;
        ASSERT_EQ(doc.m_pConnection->WriteRssFeedConfig(CComVariant(position), object, &result), S_OK);
    }
    // Registers the steps before DoModal, which blocks until the dialog closes. `drive` must
    // therefore end by closing it with OK or Cancel.
    INT_PTR Run(CVARDOChoiceChannelDlg& chooser, const std::function<void(HWND)>& drive) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, drive);
        return chooser.DoModal();
    }
};

TEST_F(ChoiceChannel, NotConnectedOnlyTheProgramsAreOfferedAndAClickedEntryIsHandedBack) {
    CVARDOChoiceChannelDlg chooser;
    // The ID is a preset to be selected in the tree, and "alt" is a name that OK has to overwrite.
    chooser.m_strID = "12";
    chooser.m_strName = "alt";
    const INT_PTR result = Run(chooser, [&](HWND dialog) {
        CVARDOProgramTreeCtrl& tree = ChooserTree(dialog);
        EXPECT_EQ(Roots(tree), std::vector<CString>{"Programme: 3 Anweisungen"});
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHOICE_ALL), BST_CHECKED);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_VARDO_CHOICE_TYPE)));
        EXPECT_FALSE(OkEnabled(dialog)) << "nothing chosen yet";
        // The preset is selected but does not enable OK; an entry has to be clicked first.
        HTREEITEM preset = Entry(tree, "12");
        ASSERT_NE(preset, nullptr);
        EXPECT_TRUE(tree.GetItemState(preset, TVIS_SELECTED) & TVIS_SELECTED) << "the preset is selected";
        // The tree is nested as group, type, entry, information line. Only the entry level may be
        // taken, so the clicks try the level above and the level below it as well.
        ClickTreeItem(tree, tree.GetParentItem(preset));
        EXPECT_FALSE(OkEnabled(dialog)) << "a type group cannot be taken";
        ClickTreeItem(tree, Entry(tree, "13"));
        EXPECT_TRUE(OkEnabled(dialog));
        ClickTreeItem(tree, tree.GetChildItem(Entry(tree, "13")));
        EXPECT_FALSE(OkEnabled(dialog)) << "nor an information line";
        // Ends on an entry other than the preset, so the result shows that the click and not the
        // preset is handed back.
        ClickTreeItem(tree, Entry(tree, "11"));
        EXPECT_TRUE(OkEnabled(dialog));
        afxwin::testing::SaveScreenshot(dialog, "CVARDOChoiceChannelDlg");
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(chooser.m_strID, "11");
    EXPECT_EQ(chooser.m_strName, "Tuer");
}

TEST_F(ChoiceChannel, ATypeShowsOnlyItsEntriesAndCancelKeepsTheCallersValues) {
    CVARDOChoiceChannelDlg chooser;
    chooser.m_strID = "0";
    chooser.m_strName = "alt";
    // With a type given by the caller, the dialog fixes the filter: the "all" box is disabled and
    // the type's name is shown.
    chooser.m_strType = "DEF_TIMER";
    const INT_PTR result = Run(chooser, [&](HWND dialog) {
        CVARDOProgramTreeCtrl& tree = ChooserTree(dialog);
        EXPECT_EQ(Entry(tree, "11"), nullptr);
        EXPECT_NE(Entry(tree, "13"), nullptr);
        EXPECT_EQ(tree.GetSelectedItem(), nullptr) << "\"0\" preselects nothing";
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_VARDO_CHOICE_ALL)));
        CString shown;
        CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_CHOICE_TYPE))->GetWindowText(shown);
        EXPECT_EQ(shown, app.GetTypeFromDefinedCommandType("DEF_TIMER"));
        // A valid entry is clicked before Cancel, so the test shows that a click alone does not
        // touch the caller's ID and name.
        ClickTreeItem(tree, Entry(tree, "13"));
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(chooser.m_strID, "0");
    EXPECT_EQ(chooser.m_strName, "alt");
}

TEST_F(ChoiceChannel, NetworkVariablesOnlyWhileNotConnectedLeaveTheTreeEmpty) {
    CVARDOChoiceChannelDlg chooser;
    // This type excludes the programs, and the device's variables need a connection, so no group
    // remains.
    chooser.m_strType = "DEF_NETWORK_VARIABLE";
    const INT_PTR result = Run(chooser, [&](HWND dialog) {
        EXPECT_EQ(ChooserTree(dialog).GetRootItem(), nullptr);
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChoiceChannel, ConnectedTheDevicesGroupsFollowTheProgramsAndUncheckingAllShowsTheFirstType) {
    HoldConstants();
    ASSERT_TRUE(Connect());
    CVARDOChoiceChannelDlg chooser;
    const INT_PTR result = Run(chooser, [&](HWND dialog) {
        CVARDOProgramTreeCtrl& tree = ChooserTree(dialog);
        const std::vector<CString> roots = Roots(tree);
        // Only a lower bound, because the test fixes just the first two groups and the last one
        // and leaves open what lies between them.
        ASSERT_GE(roots.size(), 3u);
        EXPECT_EQ(roots.front(), "Programme: 3 Anweisungen");
        EXPECT_EQ(roots[1], "Netzwerkvariablen");
        EXPECT_EQ(roots.back(), "Konstanten");
        // Walks to the last root, which the check above has shown to be the constants.
        HTREEITEM constants = tree.GetRootItem();
        while (tree.GetNextSiblingItem(constants) != nullptr)
            constants = tree.GetNextSiblingItem(constants);
        EXPECT_EQ(ChildCount(tree, constants), 60) << "firmware 2517 reports sixty constants";
        afxwin::testing::SaveScreenshot(dialog, "CVARDOChoiceChannelDlg-connected");

        // Clicks near the top left corner, on the box itself, since the middle of the control may
        // lie beyond its label.
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(dialog, IDC_VARDO_CHOICE_ALL)), Qt::LeftButton, {},
                          QPoint(5, 5));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_VARDO_CHOICE_TYPE)));
        EXPECT_EQ(Roots(tree).size(), 1u) << "one type: the programs alone";
        EXPECT_EQ(Entry(tree, "11"), nullptr) << "the first type of the list is the temperature reading";
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(result, IDOK);
    // OK was sent as a command without an entry having been clicked; the result is IDOK, but the
    // ID stays empty.
    EXPECT_TRUE(chooser.m_strID.IsEmpty()) << "nothing was clicked";
}

// A router whose features hold "RF" offers its feeds' values last, each feed under "<number>:
// <name>", with the IDs 65200 + 50 per feed + the value's place.
TEST_F(ChoiceChannel, ARoutersRssFeedsFollowTheConstantsWithTheirValues) {
    HoldConstants();
    // The element name is set before connecting, the feature text and the feeds afterwards but
    // before the chooser opens, since its tree is filled from them.
    model->SetElementName("DEVICE_ROUTER");
    ASSERT_TRUE(Connect());
    doc.m_strFeatureText = "RF 10";
    PutFeed(1, "Wetter", {"Temperatur", "Wind"});
    PutFeed(2, "Boerse", {"Kurs"});
    CVARDOChoiceChannelDlg chooser;
    const INT_PTR result = Run(chooser, [&](HWND dialog) {
        CVARDOProgramTreeCtrl& tree = ChooserTree(dialog);
        const std::vector<CString> roots = Roots(tree);
        ASSERT_EQ(roots.size(), 5u);
        EXPECT_EQ(roots[3], "Konstanten");
        EXPECT_EQ(roots[4], "RSS Feed");
        HTREEITEM feeds = tree.GetRootItem();
        while (tree.GetNextSiblingItem(feeds) != nullptr)
            feeds = tree.GetNextSiblingItem(feeds);
        ASSERT_EQ(ChildCount(tree, feeds), 2);
        HTREEITEM weather = tree.GetChildItem(feeds);
        EXPECT_EQ(tree.GetItemText(weather), "1: Wetter");
        EXPECT_EQ(ChildCount(tree, weather), 2);
        EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(weather)), "2: Boerse");
        // The second value of feed 1: 65200 + 50 * 0 + 1 = 65201. Feeds count from position 1, but
        // the first contributes no offset, and values count from 0.
        HTREEITEM wind = Entry(tree, "65201");
        ASSERT_NE(wind, nullptr);
        EXPECT_EQ(tree.GetItemText(wind), "Wind");
        // The first value of feed 2: 65200 + 50 * 1 + 0 = 65250.
        HTREEITEM rate = Entry(tree, "65250");
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(tree.GetItemText(rate), "Kurs");
        // A feed's own line only groups its values and has no ID to hand back, so OK must stay
        // disabled until a value is clicked.
        ClickTreeItem(tree, weather);
        EXPECT_FALSE(OkEnabled(dialog)) << "a feed is no data point";
        ClickTreeItem(tree, rate);
        EXPECT_TRUE(OkEnabled(dialog));
        afxwin::testing::SaveScreenshot(dialog, "CVARDOChoiceChannelDlg-rss");
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(chooser.m_strID, "65250");
    EXPECT_EQ(chooser.m_strName, "Kurs");
    EXPECT_EQ(Received(538).size(), 1u) << "the feed positions are read up to the first empty one";
}

} // namespace
