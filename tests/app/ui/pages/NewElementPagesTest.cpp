// The new-project and new-workspace pages in the new-element sheet that the document's "new"
// command opens over the main frame's project tree: which option each starts with, when OK is
// enabled, what a commit on either page makes of the open workspace, and that the application's
// workspace file name follows the entry and comes back after Cancel or a refused close.
#include "PagesFixture.h"

#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/newelement/CVARDONewElementPropertySheet.h"
#include "app/ui/pages/newelement/CVARDONewProjectPropPage.h"
#include "app/ui/assistant/CVARDONewWorkSpacePropPage.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

#include "afxwin/controls/CListCtrl.h"
#include "afxwin/testing/WindowTesting.h"

#include <QAbstractScrollArea>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

namespace pagestest {
namespace {

using afxwin::ModalKind;

// Each test queues its answers first and then calls New, which runs the command; the sheet, the
// questions and the building dialog are handled by those answers while New is still running.
// Checks on the pages therefore sit inside the callback given to DriveSheet, and checks on the
// resulting workspace follow after New returns. SetUp leaves an unmodified workspace with a known
// file name, so a test that wants the save question has to mark the workspace as changed itself.
// The remaining helpers work the sheet through its real controls, so the pages see the same events
// as from a user.
class NewElementPages : public ConfigPages {
protected:
    void SetUp() override {
        // The base fixture has to run first, because the lines below already use its app,
        // document, frame and folder.
        ConfigPages::SetUp();
        doc.m_pApp = app.get();
        // The project page takes its starting folder from this entry, so with an existing folder
        // there a name is all that the entry still lacks.
        app->WriteProfileText("WorkSpacePath", folder.Path().c_str());
        // An unmodified workspace is replaced after the close question alone; a set flag would
        // bring a save question that most tests here have not queued.
        doc.m_pWorkSpace->SetModified(FALSE);
        // The frame's tree registers itself and shows the workspace on its initial update.
        ASSERT_NE(frame->GetNetworkTreeView(), nullptr);
        frame->GetNetworkTreeView()->SendMessage(WM_INITIALUPDATE);
        tree = app->GetProjectTreeView();
        ASSERT_EQ(tree, frame->GetNetworkTreeView());
        // As the document's initialisation finds it.
        doc.m_pProjectTreeView = tree;
        // A name outside the test folder, so that a restored name cannot be mistaken for one built
        // from the folder and an entry.
        app->SetWorkspaceFileName("/home/tester/Anlagen.tbq");
    }
    // The next sheet of the "new" command is driven by `drive`.
    void DriveSheet(const std::function<void(CPropertySheet&)>& drive) {
        responder.ExpectDriven(ModalKind::Dialog, [drive](HWND window) {
            auto* sheet = dynamic_cast<CVARDONewElementPropertySheet*>(CWnd::FromHandle(window));
            // A fatal assertion leaves only this callback. The test body goes on after New, so it
            // cannot rely on the drive steps having run.
            ASSERT_NE(sheet, nullptr);
            drive(*sheet);
        });
    }
    // The "new" command on nothing selected, or on the workspace.
    void New(bool onWorkspace = false) {
        doc.NewElementFromParent(onWorkspace ? doc.m_pWorkSpace->GetId() : CString(), onWorkspace ? "WORKSPACE" : "");
    }
    // Queues the answer to the building dialog. Only the pointer is captured, so the name must
    // outlive the following New, as a string literal does.
    void AnswerBuilding(const char* name) {
        responder.ExpectDriven(ModalKind::Dialog, [name](HWND dialog) {
            CWnd::FromHandle(dialog)->SetDlgItemText(IDC_VARDO_BUILDING_NAME, name);
            ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
    }
    // The close question answered "Ja" (IDOK) or "Nein".
    void AnswerClose(INT_PTR answer) { AnswerMessage(answer); }
    // Clicks a list row with a real mouse event, so that the page gets the list's own selection
    // notification. The list must be visible and the item must exist, otherwise no rectangle comes
    // back and the helper stops.
    static void ClickItem(CWnd& page, int listId, int item) {
        auto* list = static_cast<CListCtrl*>(page.GetDlgItem(listId));
        ASSERT_NE(list, nullptr);
        CRect rect;
        ASSERT_TRUE(list->GetItemRect(item, &rect, LVIR_LABEL));
        QWidget* widget = afxwin::testing::WidgetOf(list->m_hWnd);
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        ASSERT_NE(area, nullptr);
        // The item rectangle is relative to the list widget, but a Qt scroll area takes its mouse
        // input on the viewport, so the point is mapped into that. Eight pixels right of the
        // label's left edge and half way down lies on the label itself.
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {},
                          area->viewport()->mapFrom(widget, QPoint(rect.left + 8, rect.CenterPoint().y)));
    }
    // Asks the sheet's own button, so the answer reflects what the pages have reported to the
    // sheet so far.
    static bool OkEnabled(CPropertySheet& sheet) { return ::IsWindowEnabled(::GetDlgItem(sheet.m_hWnd, IDOK)) != FALSE; }
    static void PressOk(CPropertySheet& sheet) {
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(sheet.m_hWnd, IDOK)), Qt::LeftButton);
    }
    static void PressCancel(CPropertySheet& sheet) {
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(sheet.m_hWnd, IDCANCEL)), Qt::LeftButton);
    }
    CString Folder() const { return folder.Path().c_str(); }
    CVARDOProjectTreeView* tree = nullptr;
};

TEST_F(NewElementPages, WithoutASelectedWorkspaceTheProjectGoesIntoANewWorkspaceWithItsBuilding) {
    // Item 1 in the type list is the second type, the project with one building; it is what makes
    // the building dialog follow the sheet.
    DriveSheet([&](CPropertySheet& sheet) {
        auto& page = *static_cast<CVARDONewProjectPropPage*>(sheet.GetPage(0));
        EXPECT_FALSE(Enabled(page, IDC_VARDO_ADD_TO_ACTIVE));
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_NEW_WORKSPACE), BST_CHECKED);
        EXPECT_EQ(page.m_path.GetValueText(), Folder()) << "the folder of \"WorkSpacePath\"";
        EXPECT_EQ(Text(page, IDC_VARDO_PROJECT_TYPE_TEXT), "Einfaches Projekt");
        EXPECT_FALSE(OkEnabled(sheet));
        Type(page, IDC_VARDO_PROJECT_NAME, "Neubau");
        EXPECT_TRUE(OkEnabled(sheet)) << "the folder is there: a name alone is enough";
        EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible()) << "the document takes the results after OK";
        EXPECT_EQ(app->GetWorkspaceFileName(), Folder() + "/Neubau.tbq");
        ClickItem(page, IDC_VARDO_PROJECT_TYPE_LIST, 1);
        EXPECT_EQ(Text(page, IDC_VARDO_PROJECT_TYPE_TEXT), apptest::G("Projekt mit einem Gebäude"));
        Type(page, IDC_VARDO_PROJECT_DESCRIPTION, "Erweiterung");
        Shot(sheet, "CVARDONewProjectPropPage-new-workspace");
        PressOk(sheet);
    });
    // The answers are queued in the order of the windows: the sheet, the close question, then the
    // building dialog.
    AnswerClose(IDOK);
    AnswerBuilding("Halle");
    New();
    // The building dialog is driven and leaves no text in shown, so the single entry is the close
    // question.
    EXPECT_EQ(shown.size(), 1u) << "the close question";
    ASSERT_NE(doc.GetWorkSpace(), nullptr);
    CVARDOWorkSpace& made = *doc.GetWorkSpace();
    EXPECT_EQ(made.GetName(), "Neubau");
    EXPECT_EQ(made.GetDescription(), "Erweiterung");
    ASSERT_EQ(made.GetCountProjects(), 1);
    // A fatal check, because the next line reads the building at position 0.
    ASSERT_EQ(made.GetProjectWithPos(0)->GetCountBuildings(), 1);
    EXPECT_EQ(made.GetProjectWithPos(0)->GetBuildingWithPos(0)->GetName(), "Halle");
    EXPECT_EQ(app->ReadProfileText("WorkSpacePath", ""), Folder());
    EXPECT_EQ(app->GetWorkspaceFileName(), Folder() + "/Neubau.tbq");
}

TEST_F(NewElementPages, WithTheWorkspaceSelectedTheProjectJoinsItAndANameAloneEnablesOk) {
    ASSERT_TRUE(tree->SelectItemWithId(doc.m_pWorkSpace->GetId()));
    // Kept for comparing the pointer later: the project has to join this very object, not a new
    // workspace of the same name.
    CVARDOWorkSpace* open = doc.GetWorkSpace();
    DriveSheet([&](CPropertySheet& sheet) {
        auto& page = *static_cast<CVARDONewProjectPropPage*>(sheet.GetPage(0));
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ADD_TO_ACTIVE), BST_CHECKED);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_NEW_WORKSPACE), BST_UNCHECKED);
        // The folder is of no use when the project joins the open workspace, which is why a name
        // alone enables OK here.
        EXPECT_FALSE(page.m_path.IsWindowEnabled());
        EXPECT_FALSE(OkEnabled(sheet));
        Type(page, IDC_VARDO_PROJECT_NAME, "Aula");
        EXPECT_TRUE(OkEnabled(sheet));
        EXPECT_EQ(app->GetWorkspaceFileName(), "/home/tester/Anlagen.tbq") << "the open workspace keeps its file";
        PressOk(sheet);
    });
    New(true);
    EXPECT_TRUE(shown.empty()) << "no close question";
    ASSERT_EQ(doc.GetWorkSpace(), open);
    // One project comes from the fixture and one from the sheet.
    ASSERT_EQ(open->GetCountProjects(), 2);
    // Finds the new project by its name, so the test does not depend on whether it is put before
    // or after the existing one. If neither carries the name, the second is taken and the next
    // check fails.
    CVARDOProject* made = open->GetProjectWithPos(0)->GetName() == "Aula" ? open->GetProjectWithPos(0)
                                                                          : open->GetProjectWithPos(1);
    EXPECT_EQ(made->GetName(), "Aula");
    EXPECT_EQ(made->GetCountBuildings(), 0) << "a simple project";
}

TEST_F(NewElementPages, CommittedOnTheWorkspacePageTheSheetGivesANamedWorkspaceWithoutAProject) {
    DriveSheet([&](CPropertySheet& sheet) {
        // Fills the project page validly before leaving it, to show that only the page active at
        // OK is committed.
        Type(*sheet.GetPage(0), IDC_VARDO_PROJECT_NAME, "Vergessen");
        sheet.SetActivePage(1);
        auto& page = *static_cast<CVARDONewWorkSpacePropPage*>(sheet.GetPage(1));
        EXPECT_EQ(Text(page, IDC_VARDO_WORKSPACE_TYPE_TEXT), "Einfacher Arbeitsbereich");
        // OK follows the active page: the valid project entry on the other page does not keep it
        // enabled.
        EXPECT_FALSE(OkEnabled(sheet)) << "the workspace page's folder starts empty";
        Type(page, IDC_VARDO_WORKSPACE_NAME, "Stadtwerke");
        EXPECT_FALSE(OkEnabled(sheet));
        // Name first and folder second here, the other way round in the test of the refused close;
        // both orders have to end in the same file name.
        page.m_path.SetValueText(Folder());
        EXPECT_TRUE(OkEnabled(sheet));
        EXPECT_EQ(page.m_nValid, 1);
        EXPECT_EQ(app->GetWorkspaceFileName(), Folder() + "/Stadtwerke.tbq");
        Type(page, IDC_VARDO_WORKSPACE_DESCRIPTION, "Netz Nord");
        Shot(sheet, "CVARDONewWorkSpacePropPage-named");
        PressOk(sheet);
    });
    AnswerClose(IDOK);
    New();
    ASSERT_NE(doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(doc.GetWorkSpace()->GetName(), "Stadtwerke");
    EXPECT_EQ(doc.GetWorkSpace()->GetDescription(), "Netz Nord");
    EXPECT_EQ(doc.GetWorkSpace()->GetCountProjects(), 0) << "the project page's entry stays out";
    EXPECT_EQ(app->ReadProfileText("WorkSpacePath", ""), Folder());
}

TEST_F(NewElementPages, NoToTheCloseQuestionMakesNothingOnEitherPage) {
    CVARDOWorkSpace* open = doc.GetWorkSpace();
    // Both pages run against the same document, so the second pass also shows that the first left
    // the workspace and its file name as they were.
    for (const int committing : {0, 1}) {
        SCOPED_TRACE(committing);
        DriveSheet([&](CPropertySheet& sheet) {
            if (committing == 0) {
                Type(*sheet.GetPage(0), IDC_VARDO_PROJECT_NAME, "Neubau");
            } else {
                sheet.SetActivePage(1);
                auto& page = *static_cast<CVARDONewWorkSpacePropPage*>(sheet.GetPage(1));
                page.m_path.SetValueText(Folder());
                Type(page, IDC_VARDO_WORKSPACE_NAME, "Neubau");
            }
            // The file name has already changed while the sheet is open. Without this check the
            // restored name at the end of the pass would prove nothing.
            EXPECT_EQ(app->GetWorkspaceFileName(), Folder() + "/Neubau.tbq");
            PressOk(sheet);
        });
        // IDCANCEL stands for "Nein" to the close question, after the sheet itself was committed
        // with OK.
        AnswerClose(IDCANCEL);
        New();
        EXPECT_EQ(doc.GetWorkSpace(), open);
        EXPECT_EQ(open->GetCountProjects(), 1);
        EXPECT_EQ(open->GetName(), "Anlagen");
        EXPECT_EQ(app->GetWorkspaceFileName(), "/home/tester/Anlagen.tbq");
    }
    // One close question for each pass; shown collects over the whole test.
    EXPECT_EQ(shown.size(), 2u);
}

// "Ja" to saving the changed workspace that a new one replaces saves it into its own file, not
// into the new one's that the entry put in the file name; a save that fails keeps it open with
// its change and its file.
TEST_F(NewElementPages, TheReplacedWorkspaceIsSavedIntoItsOwnFileAndAFailedSaveKeepsItOpen) {
    const std::string own = folder.Path("Anlagen.tbq");
    // The other tests use a path that is never written. Here the save really happens, so the file
    // has to lie in the test folder.
    app->SetWorkspaceFileName(own.c_str());
    doc.m_pWorkSpace->SetName("Anlagen neu");
    // Takes back the cleared flag from SetUp, so that the save question appears after the close
    // question.
    doc.m_pWorkSpace->SetModified(TRUE);
    // Queues one complete attempt: the sheet, "Ja" to closing, "Ja" to saving. It is used twice,
    // and New has to be called after it each time.
    const auto newWorkspace = [&] {
        DriveSheet([&](CPropertySheet& sheet) {
            sheet.SetActivePage(1);
            auto& page = *static_cast<CVARDONewWorkSpacePropPage*>(sheet.GetPage(1));
            page.m_path.SetValueText(Folder());
            Type(page, IDC_VARDO_WORKSPACE_NAME, "Stadtwerke");
            PressOk(sheet);
        });
        AnswerClose(IDOK);
        AnswerMessage(IDOK); // save the changes: "Ja"
    };
    // Opening a directory for writing as a file fails, which gives a save error without touching
    // any permissions.
    std::filesystem::create_directory(own); // a folder in the file's place
    newWorkspace();
    // The failed save brings one more message than a successful attempt, so its answer is queued
    // behind those of the attempt.
    AnswerMessage(IDOK);
    New();
    ASSERT_NE(doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(doc.GetWorkSpace()->GetName(), "Anlagen neu");
    EXPECT_TRUE(doc.GetWorkSpace()->IsModified());
    EXPECT_EQ(std::string(app->GetWorkspaceFileName()), own);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("der Pfad ist ein Ordner"), std::string::npos) << shown.back();

    // With the directory gone the same path can be written. The workspace is still marked as
    // changed, so the second attempt asks the save question again and uses up both queued answers.
    std::filesystem::remove(own);
    newWorkspace();
    New();
    ASSERT_NE(doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(doc.GetWorkSpace()->GetName(), "Stadtwerke");
    std::ifstream saved(own);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Anlagen neu"), std::string::npos) << "the changes are in the workspace's own file";
    // If the new workspace has no file yet, the stream fails to open and the text stays empty,
    // which also satisfies the check below.
    std::ifstream other(folder.Path("Stadtwerke.tbq"));
    const std::string otherText((std::istreambuf_iterator<char>(other)), std::istreambuf_iterator<char>());
    EXPECT_EQ(otherText.find("Anlagen neu"), std::string::npos) << "and not in the new one's";
}

TEST_F(NewElementPages, ATooLongNameIsRefusedAndCancelRestoresTheWorkspaceFileName) {
    // One character over the limit, the shortest name that has to be refused.
    const CString tooLong('n', CVARDONewProjectPropPage::kMaxName + 1);
    DriveSheet([&](CPropertySheet& sheet) {
        CWnd& page = *sheet.GetPage(0);
        page.SetDlgItemText(IDC_VARDO_PROJECT_NAME, tooLong);
        EXPECT_EQ(app->GetWorkspaceFileName(), Folder() + "/" + tooLong + ".tbq") << "the name follows the entry";
        // Queued inside the callback, since the message box opens within the click on OK below.
        responder.ExpectMessageBox(IDOK, "51");
        PressOk(sheet);
        EXPECT_TRUE(::IsWindowVisible(sheet.m_hWnd)) << "the sheet stays open";
        // The refused OK left the sheet open, so it has to be closed here for New to return.
        PressCancel(sheet);
    });
    New();
    // The overlong name had already gone into the file name, so this shows that Cancel takes it
    // back.
    EXPECT_EQ(app->GetWorkspaceFileName(), "/home/tester/Anlagen.tbq");
    EXPECT_EQ(doc.GetWorkSpace()->GetCountProjects(), 1);
}

} // namespace
} // namespace pagestest
