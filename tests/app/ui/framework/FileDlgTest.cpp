// The program's file dialog: its titles, its template from the current resource module, the
// owner it disables while open, and what it returns.
#include "UiTestProgram.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOFileChooser.h"
#include "app/ui/framework/CVARDOFileDlg.h"

#include <QDir>
#include <QFileDialog>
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

// The first test compares these values with m_ofn.Flags as a whole, so a flag added by the
// constructor would make it fail.
constexpr DWORD kSaveFlags = 0x846;
constexpr DWORD kOpenFlags = 0x21844;

// An owner without WS_VISIBLE, so it stays hidden throughout. The destructor detaches the handle
// first, which leaves `wnd` empty and the window destroyed exactly once.
struct OwnerWindow {
    OwnerWindow() {
        wnd.Attach(
            ::CreateWindowEx(0, "STATIC", "owner", WS_POPUP, 10, 10, 200, 100, nullptr, nullptr, nullptr, nullptr));
    }
    ~OwnerWindow() { ::DestroyWindow(wnd.Detach()); }
    CWnd wnd;
};

TEST(FileDlg, TheTitleIsTheDefaultOfOpenOrSaveUnlessOneWasSetAndCancellingGivesTwo) {
    uitest::TestProgram program;
    struct Case {
        BOOL open;
        const char* title;
        const char* shown;
    };
    // An empty title stands for the default of the dialog's kind. The literal with \xD6 is split
    // because a hex escape takes every hex digit that follows, and the "ff" of the next part would
    // be read into it.
    const Case cases[] = {{FALSE, "", "Speichern"},
                          {TRUE, "",
                           "\xD6"
                           "ffnen"},
                          {FALSE, "Exportieren", "Exportieren"},
                          {TRUE, "Exportieren", "Exportieren"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        OwnerWindow owner;
        CVARDOFileDlg dialog(c.open, "qvt", "alt.qvt", c.open ? kOpenFlags : kSaveFlags, "Vorlagen (*.qvt)|*.qvt|",
                             &owner.wnd);
        EXPECT_EQ(dialog.m_ofn.Flags, c.open ? kOpenFlags : kSaveFlags) << "exactly the flags given";
        dialog.SetTitle(c.title);
        ModalResponder responder;
        // Starts as true so that the check after DoModal fails if the callback never ran.
        bool ownerEnabled = true;
        responder.ExpectDriven(ModalKind::FileDialog, [&](HWND h) {
            EXPECT_EQ(uitest::TextOf(h), c.shown);
            EXPECT_TRUE(::IsWindowEnabled(h));
            EXPECT_TRUE(WidgetOf(h)->isEnabled()) << "usable under its disabled or hidden owner";
            // The state has to be taken while the dialog is open, as the owner is enabled again by
            // the time DoModal returns.
            ownerEnabled = owner.wnd.IsWindowEnabled();
            // Kind and title both enter the name, so the four cases leave four pictures, for
            // example CVARDOFileDlgSaveTitled.
            uitest::Shot(h, std::string("CVARDOFileDlg") + (c.open ? "Open" : "Save") + (*c.title ? "Titled" : ""));
            QMetaObject::invokeMethod(WidgetOf(h)->findChild<QFileDialog*>(), "reject");
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_FALSE(ownerEnabled) << "the caller's window is disabled while the dialog is open";
        EXPECT_TRUE(owner.wnd.IsWindowEnabled()) << "and enabled again afterwards";
        // The test never sets a template name, so this one comes from the dialog itself.
        EXPECT_EQ(dialog.m_ofn.lpTemplateName, MAKEINTRESOURCE(IDD_VARDO_FILE_DLG));
    }
}

TEST(FileDlg, ATypedNameIsTheChosenPath) {
    uitest::TestProgram program;
    QTemporaryDir folder;
    // Kept in a variable of its own because the structure stores only the pointer and reads it
    // when the dialog opens.
    const std::string start = folder.path().toStdString();
    CVARDOFileDlg dialog(FALSE, "qvt", nullptr, kSaveFlags, "Vorlagen (*.qvt)|*.qvt|", nullptr);
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [](HWND h) {
        uitest::Shot(h, "CVARDOFileDlgSaveUnowned");
        auto* edit = WidgetOf(h)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A failed ASSERT leaves only this callback, not the test, and the lines that type and
        // accept are then skipped. It also requires the lambda to return void.
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("neu.qvt"));
        // "neu.qvt" does not exist in the fresh folder; the save dialog takes a new name.
        QMetaObject::invokeMethod(WidgetOf(h)->findChild<QFileDialog*>(), "accept");
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFileName(), "neu.qvt");
    EXPECT_TRUE(std::string(dialog.GetPathName()).ends_with("neu.qvt")) << dialog.GetPathName().GetString();
}

TEST(FileChooser, OpensInTheFolderGivenOnItsExtensionAndGivesTheChosenPathOrNothing) {
    uitest::TestProgram program;
    QTemporaryDir folder;
    const CString start(folder.path().toStdString().c_str());
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        ModalResponder responder;
        // Filled in the callback and compared after Choose returns, when the dialog's widgets need
        // no longer exist.
        QString shownFolder, shownName;
        responder.ExpectDriven(ModalKind::FileDialog, [&](HWND h) {
            auto* files = WidgetOf(h)->findChild<QFileDialog*>();
            auto* edit = WidgetOf(h)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(files, nullptr);
            ASSERT_NE(edit, nullptr);
            shownFolder = files->directory().absolutePath();
            shownName = edit->text();
            edit->setFocus();
            // The edit opens with the pattern "*.gtt"; without clearing it the typed name would be
            // added to that text.
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("neu.gtt"));
            QMetaObject::invokeMethod(files, accept ? "accept" : "reject");
        });
        const CString path =
            CVARDOFileChooser::Choose(FALSE, "gtt", kSaveFlags, "Zeitprogramme (*.gtt)|*.gtt|", start, nullptr);
        EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
        // The extension "gtt" is turned into a pattern that is proposed as the name.
        EXPECT_EQ(shownName, QStringLiteral("*.gtt"));
        // The same name is typed in both passes, so the empty result after a cancel shows that the
        // typed text is not handed out.
        EXPECT_EQ(path, accept ? start + "/neu.gtt" : CString());
    }
}

// The result -1 keeps this case apart from a cancel by the user, which gives IDCANCEL, that is 2.
TEST(FileDlg, WithoutTheProgramViewNoDialogOpensAndItGivesMinusOne) {
    uitest::TestProgram program(uitest::TestProgram::WithoutView);
    CVARDOFileDlg dialog(TRUE, nullptr, nullptr, kOpenFlags, "Alle (*.*)|*.*|", nullptr);
    ModalResponder responder; // any dialog that opened would fail the test
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(responder.Requests().empty());
}

} // namespace

namespace {

// A resource module without template 585 makes the system dialog fail: IDCANCEL, nothing shown.
TEST(FileDlg, AResourceModuleWithoutTheTemplateGivesCancel) {
    // The program comes first and the tests' templates second, so the latter are in place when the
    // dialog is built and are gone again before the program ends.
    uitest::TestProgram program;
    uitest::TestTemplates templates; // the tests' module, which has no template 585
    CVARDOFileDlg dialog(TRUE, nullptr, nullptr, kOpenFlags, "Alle (*.*)|*.*|", nullptr);
    ModalResponder responder;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(responder.Requests().empty());
    // Shows that the dialog looked in the module that was current, so the cancel comes from the
    // missing template there and not from another module.
    EXPECT_EQ(dialog.m_ofn.hInstance, templates.Module());
}

} // namespace
