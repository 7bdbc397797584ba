// The folder browser: a caller's callback that subclasses the browser when it is initialised,
// chooses the first folder, follows each new selection into the status line and takes over OK;
// the browser's own OK and Cancel; item id lists read back and freed.
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/dialogs/FolderBrowser.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include <QDir>
#include <QTest>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

// What a caller's subclass does with OK: it decides, then ends the browser itself.
class BrowserSubclass : public CWnd {
public:
    bool accept = true;
    int okCount = 0;

protected:
    void OnOK() {
        ++okCount;
        if (accept)
            ::EndDialog(m_hWnd, IDOK);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BrowserSubclass, CWnd)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

struct Caller {
    std::string start;
    BrowserSubclass subclass;
    std::vector<std::string> selections;
    HWND browser = nullptr;

    static int Callback(HWND hwnd, UINT message, LPARAM lParam, LPARAM data) {
        auto* caller = reinterpret_cast<Caller*>(data);
        if (message == BFFM_INITIALIZED) {
            caller->browser = hwnd;
            EXPECT_TRUE(caller->subclass.SubclassWindow(hwnd)) << "the browser has no CWnd of its own";
            caller->subclass.SetWindowText("Verzeichnisauswahl");
            ::SendMessage(hwnd, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(caller->start.c_str()));
        } else if (message == BFFM_SELCHANGED) {
            char path[MAX_PATH];
            const BOOL found = SHGetPathFromIDList(reinterpret_cast<LPCITEMIDLIST>(lParam), path);
            caller->selections.emplace_back(path);
            ::SendMessage(hwnd, BFFM_ENABLEOK, 0, found);
            ::SendMessage(hwnd, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(path));
        }
        return 0;
    }
};

class FolderBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Projekte/Anlage")));
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Sicherung")));
    }
    std::string Path(const char* name) const {
        return QDir::cleanPath(folder.filePath(QString::fromLatin1(name))).toStdString();
    }
    BROWSEINFO Info(Caller& caller, char* displayName) const {
        return BROWSEINFO{nullptr,
                          nullptr,
                          displayName,
                          "Bitte w\xE4hlen Sie ein Verzeichnis",
                          BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT,
                          &Caller::Callback,
                          reinterpret_cast<LPARAM>(&caller),
                          0};
    }
    static void Choose(HWND browser, const std::string& path) {
        auto* tree = qobject_cast<QTreeView*>(WidgetOf(::GetDlgItem(browser, IDC_BROWSE_TREE)));
        ASSERT_NE(tree, nullptr);
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        ASSERT_NE(model, nullptr);
        tree->setCurrentIndex(model->index(QString::fromStdString(path)));
    }
    static void Press(HWND browser, int id) {
        auto* button = qobject_cast<QPushButton*>(WidgetOf(::GetDlgItem(browser, id)));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    QTemporaryDir folder;
};

TEST_F(FolderBrowserTest, ACallerSubclassesChoosesFollowsAndTakesOverOk) {
    Caller caller;
    caller.start = Path("Projekte");
    char displayName[MAX_PATH] = {};
    BROWSEINFO info = Info(caller, displayName);
    ModalResponder responder;
    responder.ExpectDriven(
        ModalKind::FolderDialog,
        [&](HWND h) {
            CString caption;
            CWnd::FromHandle(h)->GetWindowText(caption);
            EXPECT_EQ(caption, "Verzeichnisauswahl");
            ASSERT_FALSE(caller.selections.empty());
            EXPECT_EQ(caller.selections.back(), caller.start) << "the callback's first folder is selected";
            CString status;
            CWnd::FromHandle(::GetDlgItem(h, IDC_BROWSE_STATUS))->GetWindowText(status);
            EXPECT_EQ(std::string(status), caller.start);
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(h, IDC_BROWSE_STATUS)));
            Choose(h, Path("Projekte/Anlage"));
            EXPECT_EQ(caller.selections.back(), Path("Projekte/Anlage"));
            afxwin::testing::SaveScreenshot(h, "folder-browser");
            caller.subclass.accept = false;
            Press(h, IDOK);
            EXPECT_TRUE(::IsWindowVisible(h)) << "the subclass keeps the browser open";
            caller.subclass.accept = true;
            Press(h, IDOK);
        },
        "Bitte w\xE4hlen Sie ein Verzeichnis");
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(caller.subclass.okCount, 2);
    char path[MAX_PATH];
    ASSERT_TRUE(SHGetPathFromIDList(chosen, path));
    EXPECT_EQ(std::string(path), Path("Projekte/Anlage"));
    EXPECT_STREQ(displayName, "Anlage");
    ILFree(chosen);
}

TEST_F(FolderBrowserTest, CancelGivesNoFolderAndOkWithoutSubclassTakesTheSelection) {
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FolderDialog, [](HWND h) { Press(h, IDCANCEL); });
    responder.Expect(ModalKind::FolderDialog, IDCANCEL);
    BROWSEINFO plain{nullptr, nullptr, nullptr, "Flash Karte ausw\xE4hlen", BIF_DONTGOBELOWDOMAIN, nullptr, 0, 0};
    EXPECT_EQ(SHBrowseForFolder(&plain), nullptr);
    EXPECT_EQ(SHBrowseForFolder(&plain), nullptr);
    EXPECT_EQ(SHBrowseForFolder(nullptr), nullptr);

    // A callback that only chooses the first folder; the browser's own OK takes it.
    const std::string start = Path("Sicherung");
    BROWSEINFO chooser{nullptr,
                       nullptr,
                       nullptr,
                       "",
                       0,
                       [](HWND hwnd, UINT message, LPARAM, LPARAM data) {
                           if (message == BFFM_INITIALIZED)
                               ::SendMessage(hwnd, BFFM_SETSELECTION, TRUE, data);
                           return 0;
                       },
                       reinterpret_cast<LPARAM>(start.c_str()),
                       0};
    responder.Expect(ModalKind::FolderDialog, IDOK);
    LPITEMIDLIST chosen = SHBrowseForFolder(&chooser);
    char path[MAX_PATH] = "x";
    ASSERT_TRUE(SHGetPathFromIDList(chosen, path));
    EXPECT_EQ(std::string(path), start);
    ILFree(chosen);
    EXPECT_FALSE(SHGetPathFromIDList(nullptr, path));
    EXPECT_STREQ(path, "");
}

// Keys as in a dialog: Tab walks the browser's controls, Enter gives OK (the subclass's first),
// Esc cancels.
TEST_F(FolderBrowserTest, TabEnterAndEscWorkAsInADialog) {
    Caller caller;
    caller.start = Path("Projekte");
    caller.subclass.accept = false;
    char displayName[MAX_PATH] = {};
    BROWSEINFO info = Info(caller, displayName);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FolderDialog, [&](HWND h) {
        const HWND tree = ::GetDlgItem(h, IDC_BROWSE_TREE);
        ::SetFocus(tree);
        QTest::keyClick(WidgetOf(tree), Qt::Key_Tab);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(h, IDOK));
        QTest::keyClick(WidgetOf(::GetFocus()), Qt::Key_Tab);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(h, IDCANCEL));
        ::SetFocus(tree);
        QTest::keyClick(WidgetOf(tree), Qt::Key_Return);
        EXPECT_EQ(caller.subclass.okCount, 1) << "Enter is the OK command, which the subclass takes";
        EXPECT_TRUE(::IsWindowVisible(h));
        QTest::keyClick(WidgetOf(tree), Qt::Key_Escape);
    });
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
    EXPECT_EQ(caller.subclass.okCount, 1);
}

// The shell's allocator frees what the browser hands out.
TEST_F(FolderBrowserTest, TheShellAllocatorFreesTheBrowsersItemLists) {
    LPMALLOC allocator = nullptr;
    ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
    const std::string start = Path("Sicherung");
    BROWSEINFO chooser{nullptr,
                       nullptr,
                       nullptr,
                       "",
                       0,
                       [](HWND hwnd, UINT message, LPARAM, LPARAM data) {
                           if (message == BFFM_INITIALIZED)
                               ::SendMessage(hwnd, BFFM_SETSELECTION, TRUE, data);
                           return 0;
                       },
                       reinterpret_cast<LPARAM>(start.c_str()),
                       0};
    ModalResponder responder;
    responder.Expect(ModalKind::FolderDialog, IDOK);
    LPITEMIDLIST chosen = SHBrowseForFolder(&chooser);
    ASSERT_NE(chosen, nullptr);
    allocator->Free(chosen);
    allocator->Release();
}

} // namespace

namespace {

// The path field shows each selection; a path typed into it, absolute or below the selection,
// a file as well as a folder, is what OK chooses; an untouched field takes the selection.
TEST_F(FolderBrowserTest, ThePathFieldShowsTheSelectionAndATypedPathIsChosen) {
    const std::string start = Path("Sicherung");
    const std::string image = Path("card.img");
    { std::ofstream(image) << "card"; }
    const struct {
        std::string typed;
        std::string chosen;
    } cases[] = {{"", start}, {"Alt", start + "/Alt"}, {image, image}, {"../Projekte/Anlage", Path("Projekte/Anlage")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        char name[MAX_PATH] = "";
        BROWSEINFO info{nullptr,
                        nullptr,
                        name,
                        "Flash Karte ausw\xE4hlen",
                        BIF_DONTGOBELOWDOMAIN | BIF_EDITBOX,
                        [](HWND hwnd, UINT message, LPARAM, LPARAM data) {
                            if (message == BFFM_INITIALIZED)
                                ::SendMessage(hwnd, BFFM_SETSELECTION, TRUE, data);
                            return 0;
                        },
                        reinterpret_cast<LPARAM>(start.c_str()),
                        0};
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::FolderDialog, [&](HWND h) {
            CWnd* field = CWnd::FromHandle(::GetDlgItem(h, IDC_BROWSE_EDIT));
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(::IsWindowVisible(field->m_hWnd));
            CString shown;
            field->GetWindowText(shown);
            EXPECT_EQ(std::string(shown), start);
            if (!c.typed.empty())
                field->SetWindowText(c.typed.c_str());
            Press(h, IDOK);
        });
        LPITEMIDLIST chosen = SHBrowseForFolder(&info);
        char path[MAX_PATH] = "";
        ASSERT_TRUE(SHGetPathFromIDList(chosen, path));
        EXPECT_EQ(std::string(path), c.chosen);
        EXPECT_EQ(std::string(name), c.chosen.substr(c.chosen.rfind('/') + 1));
        ILFree(chosen);
    }
}

} // namespace
