// The read-only file chooser: its buffers keep long texts whole, and its file view refuses every
// change to the file system while the user chooses.
#include "UiTestProgram.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/framework/CVARDOFileReadOnlyDlg.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

TEST(FileReadOnlyDlg, TheDefaultExtensionLosesItsPointsAndKeepsThreeCharacters) {
    struct Case {
        const char* given;
        const char* kept; // null: no default extension
    };
    // ".html" shows both steps: without its point it is "html", and cut to three characters "htm".
    // An empty and a null extension both give a null pointer and not an empty string.
    const Case cases[] = {{".txt", "txt"}, {"txt", "txt"}, {".html", "htm"}, {"", nullptr}, {nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given != nullptr ? c.given : "(null)");
        CVARDOFileReadOnlyDlg dialog(TRUE, nullptr, nullptr, nullptr, nullptr, 0, c.given, 0);
        if (c.kept == nullptr)
            EXPECT_EQ(dialog.Structure().lpstrDefExt, nullptr);
        else
            EXPECT_STREQ(dialog.Structure().lpstrDefExt, c.kept);
    }
}

TEST(FileReadOnlyDlg, LongPathsFoldersAndFiltersAreKeptWhole) {
    // One slash and 4095 letters make 4096 characters, far beyond MAX_PATH with its 260; the
    // folder below has 601. A buffer of the usual size would cut both.
    const std::string path = "/" + std::string(4095, 'p');
    const std::string folder = "/" + std::string(600, 'f');
    std::string filter;
    // Each entry is a label and a pattern, both ended by a null character, such as "Typ 7" and
    // "*.t7". The nulls are added as one-character strings because a "\0" literal would count as
    // empty and add nothing.
    for (int i = 0; i < 40; ++i)
        filter += "Typ " + std::to_string(i) + std::string(1, '\0') + "*.t" + std::to_string(i) + std::string(1, '\0');
    // The filter's length is passed along with it, since the nulls inside would end an ordinary C
    // string after the first label.
    CVARDOFileReadOnlyDlg dialog(TRUE, nullptr, folder.c_str(), path.c_str(), filter.data(),
                                 static_cast<DWORD>(filter.size()), nullptr, OFN_FILEMUSTEXIST);
    const OPENFILENAME& ofn = dialog.Structure();
    EXPECT_EQ(std::string(ofn.lpstrFile), path);
    // Strictly greater, because the buffer also needs room for the terminating null.
    EXPECT_GT(ofn.nMaxFile, path.size());
    EXPECT_EQ(std::string(ofn.lpstrInitialDir), folder);
    // Built with an explicit length to read across the inner nulls. The two extra characters show
    // that the list is closed by nulls of the dialog's own after the caller's data.
    EXPECT_EQ(std::string(ofn.lpstrFilter, filter.size() + 2), filter + std::string(2, '\0'));
    EXPECT_EQ(dialog.GetPathName().GetLength(), 4096);
    // The caller gave only OFN_FILEMUSTEXIST; the other three flags are added by the dialog, and
    // the caller's is kept.
    EXPECT_EQ(ofn.Flags & (OFN_READONLY | OFN_ENABLEHOOK | OFN_EXPLORER | OFN_FILEMUSTEXIST),
              static_cast<DWORD>(OFN_READONLY | OFN_ENABLEHOOK | OFN_EXPLORER | OFN_FILEMUSTEXIST));
}

// Compares the text without the "&" that marks a shortcut key; text() returns a copy, so the
// action keeps its mark. Gives null when no action has that text, and the caller then skips it.
QAction* ActionNamed(QFileDialog* files, const QString& text) {
    for (QAction* action : files->findChildren<QAction*>())
        if (action->text().remove(QLatin1Char('&')) == text)
            return action;
    return nullptr;
}

TEST(FileReadOnlyDlg, TheViewRefusesToRenameDeleteOrMakeAFolderAndTheChoiceIsRead) {
    uitest::TestProgram program;
    QTemporaryDir folder;
    for (const char* name : {"notiz.txt", "zweite.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::string start = folder.path().toStdString();
    CVARDOFileReadOnlyDlg dialog(TRUE, nullptr, start.c_str(), "notiz.txt", nullptr, 0, ".txt", OFN_FILEMUSTEXIST);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [&](HWND h) {
        auto* files = WidgetOf(h)->findChild<QFileDialog*>();
        ASSERT_NE(files, nullptr);
        EXPECT_TRUE(files->findChild<QFileSystemModel*>()->isReadOnly());
        // The button is looked up by its object name and may be absent; only when it is there must
        // it be hidden.
        if (QWidget* newFolder = files->findChild<QWidget*>(QStringLiteral("newFolderButton"))) {
            EXPECT_FALSE(newFolder->isVisible());
        }
        const auto views = files->findChildren<QAbstractItemView*>();
        ASSERT_FALSE(views.isEmpty());
        // A context menu or a drag could also rename, delete or move files, so both must be off in
        // each view and not just in the visible one.
        for (QAbstractItemView* view : views) {
            EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);
            EXPECT_FALSE(view->dragEnabled());
        }
        uitest::Shot(h, "CVARDOFileReadOnlyDlg");
        // The dialog's own actions, as its keys and menu would run them, change nothing.
        for (const char* name : {"Rename", "Delete", "New Folder"})
            if (QAction* action = ActionNamed(files, QString::fromLatin1(name)))
                action->trigger();
        // An item view places its name editor as a child of the viewport, so a rename that had
        // started would show up here as a visible line edit.
        for (QAbstractItemView* view : views)
            for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>())
                EXPECT_FALSE(editor->isVisible()) << "no name editor opened";
        // A name typed over the proposed one after the lock is the one chosen.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // A widget has the keyboard focus only in an active window, so the focus check has to wait
        // for activation, for at most five seconds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(name->window(), 5000));
        EXPECT_TRUE(name->hasFocus());
        // Selecting the proposed "notiz.txt" lets the typed name replace it instead of being added
        // to it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("zweite.txt"));
        QMetaObject::invokeMethod(files, "accept");
    });
    ASSERT_TRUE(dialog.DoModal());
    // entryList sorts by name by default, so the order is fixed. The unchanged pair shows that
    // nothing was renamed, deleted or created by the triggered actions.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"notiz.txt", "zweite.txt"}));
    // The four parts below all derive from this path: the name "zweite.txt", the extension without
    // its point, the title without the extension, and the folder without a trailing slash.
    EXPECT_EQ(std::string(dialog.GetPathName()), folder.filePath(QStringLiteral("zweite.txt")).toStdString());
    EXPECT_EQ(dialog.GetFileName(), "zweite.txt");
    EXPECT_EQ(dialog.GetFileExt(), "txt");
    EXPECT_EQ(dialog.GetFileTitle(), "zweite");
    EXPECT_EQ(std::string(dialog.GetFolderPath()), start);
}

} // namespace
