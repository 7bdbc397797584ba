// The project tree in the real main frame: a workspace file written with the model opens through
// the document and shows its projects, buildings, routers and sub-devices with their counts,
// images and order; commands reach the document, whose dialogs the responder answers.
#include "TreeFixture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOTabItem.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/frame/CVARDOViewObject.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"

#include "win/CodePage.h"

#include <QApplication>
#include <map>
#include <QTreeWidget>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using treetest::TreeProgram;

class ProjectTreeTest : public TreeProgram {
protected:
    // The projects' blocks of an outline in the order the workspace holds the projects.
    std::string InWorkspaceOrder(const std::map<CString, std::string>& blocks) {
        // Each block starts with its project's line and ends with a line break, so joining them
        // gives the outline below the root. The lookup with at() throws for a project without a
        // block, which fails the test instead of skipping the project.
        std::string text;
        CVARDOWorkSpace* workspace = doc.GetWorkSpace();
        for (int position = 0; position < workspace->GetCountProjects(); ++position)
            text += blocks.at(workspace->GetProjectWithPos(position)->GetName());
        return text;
    }
};

// Expands or collapses the item with that label as the user's click on its button does.
void ExpandByHand(CVARDOBrowserView& tree, const char* label, bool expand) {
    // Works on the Qt widget behind the control, so the tree learns of the change through the
    // widget's signals, as it would from a click, and not through a call of its own interface.
    auto* widget = qobject_cast<QTreeWidget*>(afxwin::testing::WidgetOf(tree.GetTreeCtrl().m_hWnd));
    ASSERT_NE(widget, nullptr);
    // Labels are Windows-1252 text here and Unicode in the widget, hence the conversion; without
    // it "Aula: 1 Gerät" would not match. The recursive flag is needed to reach items below the
    // top level.
    const QList<QTreeWidgetItem*> found =
        widget->findItems(QString::fromStdString(win::Cp1252ToUtf8(label)), Qt::MatchExactly | Qt::MatchRecursive);
    // The label has to be unique in the tree, since a second match would leave open which item is
    // meant.
    ASSERT_EQ(found.size(), 1) << label;
    found.front()->setExpanded(expand);
}

int Image(CVARDOBrowserView& tree, HTREEITEM item, bool selected) {
    // Both start at -1, so a lookup that fills in nothing cannot pass for one of the expected
    // images, which start at 0.
    int image = -1, selectedImage = -1;
    tree.GetTreeCtrl().GetItemImage(item, image, selectedImage);
    return selected ? selectedImage : image;
}

TEST_F(ProjectTreeTest, AWorkspaceFileOpensIntoBothTreesWithCountsImagesAndOrder) {
    OpenWorkspace(treetest::SampleWorkspace());
    // The application's entries are compared by address: they must be the very views that the
    // frame holds.
    EXPECT_EQ(app.ProjectTree(), &Project());
    EXPECT_EQ(app.GetDataTreeView(), &Data());
    EXPECT_EQ(app.OpcServerTree(), &Opc());

    // Buildings and routers sorted, RS485 before TCP/IP whatever their names, every device of
    // a building counted, sub-devices at any depth included; the projects keep the workspace's
    // order.
    const std::map<CString, std::string> projectBlocks = {{"Schule", "  Schule: 2 Geb\xE4ude\n"
                                                                     "    Aula: 1 Ger\xE4t\n"
                                                                     "      Beta\n"
                                                                     "    Turnhalle: 5 Ger\xE4t\n"
                                                                     "      Heizung\n"
                                                                     "      Zentrale\n"
                                                                     "        Z\xE4hler\n"
                                                                     "        Aussen\n"
                                                                     "          Tiefer\n"},
                                                          {"Rathaus", "  Rathaus: 1 Geb\xE4ude\n"
                                                                      "    Amt: 0 Ger\xE4t\n"}};
    // Turnhalle's 5 are "Heizung", "Zentrale", "Zähler", "Aussen" and "Tiefer". "Zähler" stands
    // before "Aussen" against the alphabet because it is reached over RS485.
    EXPECT_EQ(Outline(Project()), "Arbeitsbereich \"Liegenschaften\": 2 Projekte\n" + InWorkspaceOrder(projectBlocks));
    // The image follows the kind of item and not its depth: "Zähler" and "Tiefer" are both RS485
    // devices and share 11 and 12 although they sit on different levels. Projects and buildings
    // keep one image whether selected or not.
    const struct {
        const char* label;
        int image, selected;
    } images[] = {{"Schule: 2 Geb\xE4ude", 1, 1}, {"Aula: 1 Ger\xE4t", 2, 2}, {"Heizung", 3, 7},
                  {"Z\xE4hler", 11, 12},          {"Aussen", 9, 10},          {"Tiefer", 11, 12}};
    for (const auto& row : images) {
        HTREEITEM item = ItemWithLabel(Project(), row.label);
        // An assertion in the loop ends the test at the first missing label, so the image checks
        // never get a null item.
        ASSERT_NE(item, nullptr) << row.label;
        EXPECT_EQ(Image(Project(), item, false), row.image) << row.label;
        EXPECT_EQ(Image(Project(), item, true), row.selected) << row.label;
    }
    EXPECT_EQ(Image(Project(), Project().GetRootItem(), false), 0);
    CTreeCtrl& tree = Project().GetTreeCtrl();
    // The state comes from the flag stored with each building: the sample workspace saves "Aula"
    // collapsed and "Turnhalle" expanded, and both survive the way through the file.
    EXPECT_FALSE(tree.GetItemState(ItemWithLabel(Project(), "Aula: 1 Ger\xE4t"), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(tree.GetItemState(ItemWithLabel(Project(), "Turnhalle: 5 Ger\xE4t"), TVIS_EXPANDED) & TVIS_EXPANDED);

    // The data tree follows, with the routers only.
    const std::map<CString, std::string> dataBlocks = {{"Schule", "  Schule: 2 Geb\xE4ude\n"
                                                                  "    Aula: 1 Ger\xE4t\n"
                                                                  "      Beta\n"
                                                                  "    Turnhalle: 2 Ger\xE4t\n"
                                                                  "      Heizung\n"
                                                                  "      Zentrale\n"},
                                                       {"Rathaus", "  Rathaus: 1 Geb\xE4ude\n"
                                                                   "    Amt: 0 Ger\xE4t\n"}};
    // The same building counts 2 here and 5 in the project tree, as the three sub-devices are
    // neither shown nor counted.
    EXPECT_EQ(Outline(Data()), "Arbeitsbereich \"Liegenschaften\": 2 Projekte\n" + InWorkspaceOrder(dataBlocks));

    Project().SetFocus();
    // Pending events are handled before the picture is taken, so that focus and layout changes
    // still in the queue have reached the widgets.
    QApplication::processEvents();
    frame->UpdateWindow();
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "MainFrameWithTrees").empty());
}

TEST_F(ProjectTreeTest, OneOrNoProjectIsSingularAndAProjectsBuildingsAlwaysUseTheOneWord) {
    // Zero takes the singular form too: "0 Projekt" and "1 Projekt", against "2 Projekte" for the
    // sample workspace.
    for (int projects : {0, 1}) {
        auto* workspace = new CVARDOWorkSpace();
        workspace->SetName("W");
        if (projects == 1) {
            auto* project = new CVARDOProject();
            project->SetName("P");
            workspace->AddProject(project);
        }
        // OpenWorkspace takes the workspace over and replaces it with the one read from the file,
        // so the local pointer must not be used after this call. On the second pass it also
        // removes the workspace of the first.
        OpenWorkspace(workspace);
        const CString root = Project().GetTreeCtrl().GetItemText(Project().GetRootItem());
        EXPECT_EQ(root, projects == 0 ? "Arbeitsbereich \"W\": 0 Projekt" : "Arbeitsbereich \"W\": 1 Projekt");
        if (projects == 1)
            EXPECT_NE(ItemWithLabel(Project(), "P: 0 Geb\xE4ude"), nullptr) << Outline(Project());
    }
}

TEST_F(ProjectTreeTest, ExpandingABuildingByHandStoresItsState) {
    OpenWorkspace(treetest::SampleWorkspace());
    HTREEITEM aula = ItemWithLabel(Project(), "Aula: 1 Ger\xE4t");
    ASSERT_NE(aula, nullptr);
    // The building is fetched by the id behind the tree item, so it belongs to the workspace now
    // open, not to the model that was written into the file.
    CVARDOBuilding* building = doc.GetWorkSpace()->GetBuildingWithId(Project().GetIDFromItem(aula));
    ASSERT_NE(building, nullptr);
    // The sample stores "Aula" collapsed. Checking that first makes sure the true below is caused
    // by the expansion.
    EXPECT_FALSE(building->IsExpanded());
    ExpandByHand(Project(), "Aula: 1 Ger\xE4t", true);
    EXPECT_TRUE(building->IsExpanded());
    // Collapsing goes through the same path, which shows that the handler stores the new state and
    // does not just set the flag.
    ExpandByHand(Project(), "Aula: 1 Ger\xE4t", false);
    EXPECT_FALSE(building->IsExpanded());
}

} // namespace

namespace {

TEST_F(ProjectTreeTest, WithoutTheOpcServerProgramTheLeftPaneShowsTwoTabsAndStillHoldsTheOpcTree) {
    CVARDOTabWnd* tabs = frame->GetWorkSpaceView()->GetTabWnd();
    // A hidden tab still counts as an item, so the indexes 0 to 2 stay valid and the tree on tab 2
    // keeps its window.
    EXPECT_EQ(tabs->GetItemCount(), 3);
    EXPECT_TRUE(tabs->IsTabVisible(0));
    EXPECT_TRUE(tabs->IsTabVisible(1));
    EXPECT_FALSE(tabs->IsTabVisible(2));
    EXPECT_EQ(tabs->GetTabCaption(0), "Netzwerk");
    EXPECT_EQ(tabs->GetTabCaption(2), "OPC-Server");
    EXPECT_NE(frame->GetOpcServerTreeView(), nullptr);
    EXPECT_EQ(tabs->GetActiveTab(), 0);
    // Each pane is registered in the layout under "<the left pane's id>::<tab>".
    const CString node = frame->GetViewFrame().Get(3)->GetUniqueId();
    // The loop includes the hidden third tab. With a left pane of id "X" the keys are "X::0",
    // "X::1" and "X::2", and each must lead to the same window as the tab control gives for that
    // index.
    for (int tab = 0; tab < 3; ++tab) {
        CString key;
        key.Format("%s::%i", node.GetString(), tab);
        const CVARDOTabItem* item = frame->GetViewFrame().GetTabItemWithId(key);
        ASSERT_NE(item, nullptr) << key;
        EXPECT_EQ(item->GetWnd(), tabs->GetTabWnd(tab));
    }
}

TEST_F(ProjectTreeTest, TheTreesRegisterWithTheApplicationAndATreeThatGoesClearsItsEntry) {
    EXPECT_EQ(app.ProjectTree(), &Project());
    EXPECT_EQ(app.GetDataTreeView(), &Data());
    EXPECT_EQ(app.OpcServerTree(), &Opc());
    // One tree's going leaves the others' entries.
    app.ForgetTreeView(&Data());
    EXPECT_EQ(app.GetDataTreeView(), nullptr);
    EXPECT_EQ(app.ProjectTree(), &Project());
    EXPECT_EQ(app.OpcServerTree(), &Opc());
    // The entry is put back so that the null expected after the frame's destruction is the result
    // of the destruction and not of the call above.
    app.SetDataTreeView(&Data());
    // The frame object goes with its window, and Project(), Data() and Opc() all read through the
    // frame pointer, so from here on the test may only ask the application.
    frame->DestroyWindow();
    EXPECT_EQ(app.ProjectTree(), nullptr);
    EXPECT_EQ(app.GetDataTreeView(), nullptr);
    EXPECT_EQ(app.OpcServerTree(), nullptr);
}

TEST_F(ProjectTreeTest, NewElementAndPropertiesReachTheDocumentForTheSelectedItem) {
    OpenWorkspace(treetest::SampleWorkspace());
    Project().SelectItem(ItemWithLabel(Project(), "Aula: 1 Ger\xE4t"));
    EXPECT_TRUE(Enabled(Project(), ID_VARDO_TREE_NEW));
    ModalResponder responder;
    // Two dialogs are queued, one for each command below, and both are cancelled.
    responder.Expect(ModalKind::Dialog, IDCANCEL);
    responder.Expect(ModalKind::Dialog, IDCANCEL);
    Command(Project(), ID_VARDO_TREE_NEW);
    Command(Project(), ID_VARDO_TREE_PROPERTIES);
    EXPECT_EQ(responder.Requests().size(), 2u) << "the new device's and the building's dialogs";
    // The label holds the device count, so finding it unchanged shows both that the building kept
    // its name and that no device was added.
    EXPECT_NE(ItemWithLabel(Project(), "Aula: 1 Ger\xE4t"), nullptr) << "cancelled: nothing changed";
}

} // namespace

namespace {

// Each kind of item asks its own question before a removal; a cancelled question keeps the item.
TEST_F(ProjectTreeTest, ClearAndClearAllAskTheQuestionOfTheSelectedItemsKind) {
    OpenWorkspace(treetest::SampleWorkspace());
    // The same two commands are run on different kinds of item, so the text of the question
    // depends on the selection and not on the command alone.
    struct Case {
        const char* label;
        UINT command;
        const char* question;
    };
    const Case cases[] = {
        {"Schule: 2 Geb\xE4ude", ID_VARDO_CLEAR, "Soll das Projekt gel\xF6scht werden?"},
        {"Schule: 2 Geb\xE4ude", ID_VARDO_CLEAR_ALL, "Wollen Sie wirklich alle Geb\xE4ude l\xF6schen?"},
        {"Aula: 1 Ger\xE4t", ID_VARDO_CLEAR, "Soll das Geb\xE4ude gel\xF6scht werden?"},
        {"Aula: 1 Ger\xE4t", ID_VARDO_CLEAR_ALL, "Wollen Sie wirklich alle Ger\xE4ten entfernen?"},
        {"Beta", ID_VARDO_CLEAR, "Soll das Ger\xE4t wirklich entfernt werden?"},
    };
    // The cases share one workspace. That works because each question is answered with IDCANCEL,
    // which leaves the item and the counts in its label as the next case needs them.
    for (const Case& c : cases) {
        // A failure in the loop names its case by label and command number; the source line is the
        // same for each case.
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.command));
        Project().SelectItem(ItemWithLabel(Project(), c.label));
        // A fresh responder for each case holds exactly one expected dialog, so an answer cannot
        // carry over into the next case.
        ModalResponder responder;
        CString question;
        treetest::ExpectQuestion(responder, IDCANCEL, question);
        Command(Project(), c.command);
        EXPECT_EQ(question, c.question);
        EXPECT_NE(ItemWithLabel(Project(), c.label), nullptr);
    }
}

TEST_F(ProjectTreeTest, ClosingAModifiedWorkspaceAsksEmptiesBothTreesAndTheSheetAndRemovesTheWorkspace) {
    OpenWorkspace(treetest::SampleWorkspace());
    // A workspace just opened has no changes to ask about, so the flag is set by hand to bring up
    // the question.
    doc.GetWorkSpace()->SetModified(TRUE);
    ModalResponder responder;
    CString question;
    // IDCANCEL stands for "Nein" here: the changes are dropped, yet the close goes on and returns
    // true.
    treetest::ExpectQuestion(responder, IDCANCEL, question);
    EXPECT_TRUE(Project().CloseWorkspace());
    EXPECT_EQ(question,
              "Sie haben \xC4nderungen im Arbeitsbereich durchgef\xFChrt. Wollen Sie alle \xC4nderungen speichern?");
    // The close starts at the project tree but has to empty the data tree as well, since its items
    // refer to the workspace that is removed.
    EXPECT_EQ(Project().GetCount(), 0u);
    EXPECT_EQ(Data().GetCount(), 0u);
    EXPECT_EQ(doc.GetWorkSpace(), nullptr);
    // The count runs from the start of the test, so exactly one emptying also means that opening
    // the workspace caused none.
    EXPECT_EQ(calls.Count("view:empty sheet"), 1);
}

} // namespace

// A close that the frame reports as failed is logged by the tree's command.
TEST_F(ProjectTreeTest, AFailedCloseOfTheWorkspaceIsLogged) {
    OpenWorkspace(treetest::SampleWorkspace());
    // Command sends its message whether or not the item is enabled, so this is checked separately.
    ASSERT_TRUE(Enabled(Project(), ID_VARDO_CLOSE_WORKSPACE));
    // With an answer set, the frame double returns it without running the real close, so the
    // workspace stays open and no question is asked.
    frame->closeAnswer = FALSE;
    // The capture has to exist before the command, as it is there to collect what the handler logs
    // while it runs.
    apptest::LogCapture log;
    Command(Project(), ID_VARDO_CLOSE_WORKSPACE);
    EXPECT_NE(log.Lines().find("CVARDOProjectTreeView::OnCloseWorkspace - Failed to close workspace"),
              std::string::npos);
}
