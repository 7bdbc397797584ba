// The folder choice on the layer's folder browser, driven as a user drives it (typing into its
// path box, Enter, Esc), and the checks that ask through the program's message dialog.
#include "app/core/CVARDOPathDlg.h"

#include "afxwin/dialogs/BrowseForFolder.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

#include "../framework/UiTestProgram.h"
#include "AppTestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>
#include <string>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;

// The message dialog's next question or notice: its text must hold `textPart` (in UTF-8); the
// user answers `answer` (IDOK: the first button).
void AnswerMessage(ModalResponder& responder, const char* textPart, INT_PTR answer) {
    // The callback is queued here and runs when the dialog opens, so callers queue it before the
    // call that raises the dialog, and several answers are used in the order queued. It keeps the
    // bare textPart pointer, which must therefore outlive that call; the string literals passed
    // here do.
    responder.ExpectDriven(ModalKind::Dialog, [textPart, answer](HWND dialog) {
        auto* message = dynamic_cast<CVARDOMessageDlg*>(CWnd::FromHandlePermanent(dialog));
        // A failed ASSERT returns from the callback alone, before EndDialog, and the test function
        // itself goes on.
        ASSERT_NE(message, nullptr);
        // The expected texts spell ü as the two bytes C3 BC while the program's texts hold ä as
        // the single byte E4, so the part goes through G before the search.
        EXPECT_NE(message->m_strText.Find(apptest::G(textPart)), -1) << message->m_strText.GetString();
        message->EndDialog(static_cast<int>(answer));
    });
}

// False for a missing path as well as for a plain file, so it serves both the created and the not
// created checks.
bool IsFolder(const std::string& path) {
    return std::filesystem::is_directory(path);
}

class PathDlgTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder.Path(name); }

    // Members are destroyed in reverse order: the temporary folder goes first, while the program
    // still stands.
    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    apptest::TempFolder folder{"path-dlg"};
};

TEST_F(PathDlgTest, TheFolderChoiceCreatesAMissingThreeLevelChainAfterOneYes) {
    const std::string chain = Path("eins/zwei/drei");
    const std::string start = folder.Path();
    // The escape \xE4 ends before the h because h is no hex digit; a letter from a to f there
    // would be read as part of it.
    CVARDOPathDlg dialog("Verzeichnisauswahl", "Bitte w\xE4hlen Sie ein Verzeichnis", start.c_str(), nullptr);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FolderDialog, [&](HWND browser) {
        EXPECT_EQ(uitest::TextOf(browser), "Verzeichnisauswahl");
        const HWND edit = uitest::Item(browser, IDC_VARDO_PATH_EDIT);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(uitest::TextOf(edit), CString(start.c_str())) << "the initial folder is chosen";
        EXPECT_FALSE(::IsWindowVisible(uitest::Item(browser, IDC_BROWSE_STATUS)));
        // The path box lies above the tree, as wide as it.
        const CRect box = uitest::ClientRectIn(browser, IDC_VARDO_PATH_EDIT);
        // Both rectangles are in the browser's client coordinates. With the tree's top at 40, for
        // example, the box would have to span 13 to 36: a gap of 4 and a height of 23.
        const CRect tree = uitest::ClientRectIn(browser, IDC_BROWSE_TREE);
        EXPECT_EQ(box.left, tree.left);
        EXPECT_EQ(box.right, tree.right);
        EXPECT_EQ(box.bottom, tree.top - 4);
        EXPECT_EQ(box.Height(), 23);
        CWnd::FromHandle(edit)->SetWindowText(chain.c_str());
        ::SetFocus(edit);
        uitest::Shot(browser, "PathDlgTest.FolderChoice");
        uitest::Press(Qt::Key_Return, edit);
    });
    // Queued before DoModal although it answers a later dialog: Enter in the browser's callback
    // raises the question while DoModal is still running.
    AnswerMessage(responder, "existiert nicht", IDOK);
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.GetPath(), CString(chain.c_str()));
    EXPECT_TRUE(IsFolder(chain));
}

// The program passes texts it loads for the call, gone before the browser shows: the browser
// still shows them.
TEST_F(PathDlgTest, TheBrowserShowsItsCaptionAndTitleWhenTheCallersTextsAreGone) {
    // Each text gets its own heap string, so that reset really ends its life.
    auto text = [](const char* value) { return std::make_unique<std::string>(value); };
    auto caption = text("Verzeichnisauswahl");
    auto title = text("Bitte w\xE4hlen Sie ein Verzeichnis");
    auto start = text(folder.Path().c_str());
    CVARDOPathDlg dialog(caption->c_str(), title->c_str(), start->c_str(), nullptr);
    // Released between the constructor and DoModal: a dialog that had kept the bare pointers would
    // now read freed memory.
    caption.reset();
    title.reset();
    start.reset();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FolderDialog, [&](HWND browser) {
        EXPECT_EQ(uitest::TextOf(browser), "Verzeichnisauswahl");
        EXPECT_EQ(uitest::TextOf(uitest::Item(browser, IDC_BROWSE_TITLE)), "Bitte w\xE4hlen Sie ein Verzeichnis");
        const HWND edit = uitest::Item(browser, IDC_VARDO_PATH_EDIT);
        EXPECT_EQ(uitest::TextOf(edit), CString(folder.Path().c_str()));
        ::SetFocus(edit);
        uitest::Press(Qt::Key_Escape, edit);
    });
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(PathDlgTest, AfterNoTheChoiceStaysOpenWithTheFocusInItsPathBoxAndEscCancelsIt) {
    const std::string missing = Path("fehlt");
    CVARDOPathDlg dialog("Verzeichnisauswahl", "Titel", folder.Path().c_str(), nullptr);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FolderDialog, [&](HWND browser) {
        const HWND edit = uitest::Item(browser, IDC_VARDO_PATH_EDIT);
        CWnd::FromHandle(edit)->SetWindowText(missing.c_str());
        ::SetFocus(edit);
        uitest::Press(Qt::Key_Return, edit);
        // The question has been raised and answered with No inside the key press above, so these
        // checks see the state after the refusal.
        EXPECT_TRUE(::IsWindowVisible(browser));
        EXPECT_EQ(::GetFocus(), edit);
        EXPECT_FALSE(IsFolder(missing));
        // An empty path box leaves nothing to confirm; Tab leaves the box; Esc ends the choice.
        CWnd::FromHandle(edit)->SetWindowText("");
        // The button follows the text alone: it is enabled again below for a path that still does
        // not exist.
        EXPECT_FALSE(::IsWindowEnabled(uitest::Item(browser, IDOK)));
        CWnd::FromHandle(edit)->SetWindowText(missing.c_str());
        EXPECT_TRUE(::IsWindowEnabled(uitest::Item(browser, IDOK)));
        uitest::Press(Qt::Key_Tab, edit);
        EXPECT_NE(::GetFocus(), edit);
        // Pressed with the focus outside the path box; the test before this one covers Esc from
        // inside it.
        uitest::Press(Qt::Key_Escape);
    });
    AnswerMessage(responder, "existiert nicht", IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(IsFolder(missing));
}

TEST_F(PathDlgTest, TheAskingChecksTellWhatIsWrongAndAskBeforeTheyCreate) {
    ModalResponder responder;
    CString empty;
    EXPECT_EQ(CVARDOPathDlg::IsPathExists(empty), 0);
    CString existing(folder.Path().c_str());
    EXPECT_EQ(CVARDOPathDlg::IsPathExists(existing), 0);
    // The results told apart here are 0 for a folder that exists, 1 for an invalid path, -1 for a
    // refused creation and 2 for a failed one.
    EXPECT_EQ(CVARDOPathDlg::MakeSurePathExists(folder.Path().c_str()), 0);

    AnswerMessage(responder, "ist ung\xC3\xBCltig", IDOK);
    EXPECT_EQ(CVARDOPathDlg::MakeSurePathExists(""), 1);
    AnswerMessage(responder, "relativ/pfad", IDOK);
    EXPECT_EQ(CVARDOPathDlg::MakeSurePathExists("relativ/pfad"), 1);
    AnswerMessage(responder, "ist ung\xC3\xBCltig", IDOK);
    // The path is absolute and its parent exists, which leaves the question mark as the reason for
    // the refusal.
    EXPECT_EQ(CVARDOPathDlg::MakeSurePathExists((folder.Path() + "/frage?").c_str()), 1);

    const std::string missing = Path("neu");
    AnswerMessage(responder, "existiert nicht", IDCANCEL);
    EXPECT_EQ(CVARDOPathDlg::MakeSurePathExists(missing.c_str()), -1);
    EXPECT_FALSE(IsFolder(missing));

    // A folder that cannot be made (below a file) is told after the question.
    const std::string file = Path("datei");
    // The unnamed stream closes at the end of this statement, so the file is written before the
    // check runs.
    std::ofstream(file) << "x";
    // Two dialogs from one call, queued in the order they appear: the question, then the notice
    // that creation failed.
    AnswerMessage(responder, "existiert nicht", IDOK);
    AnswerMessage(responder, "kann nicht angelegt werden", IDOK);
    EXPECT_EQ(CVARDOPathDlg::MakeSurePathExists((file + "/unter").c_str()), 2);
}

} // namespace
