// The file dialog with its own DoModal: it runs on the object itself (a derived dialog's
// message map sees its template's controls) and on a copy of the structure of the extended size.
#include "UiTestProgram.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOFileDlgEx.h"

#include <QFile>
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

// Records what its own message map receives while the dialog runs.
class RecordingFileDlg : public CVARDOFileDlgEx {
public:
    // The flags announce a template, so its name has to be in m_ofn before DoModal; the base
    // constructor takes no such argument, which is why it is set in the body.
    RecordingFileDlg()
        : CVARDOFileDlgEx(TRUE, nullptr, nullptr, OFN_ENABLETEMPLATE | OFN_FILEMUSTEXIST, "Vorlagen (*.qvt)|*.qvt|",
                          nullptr) {
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_VARDO_FILE_DLG);
    }
    int changes = 0;
    CString lastName;
    DWORD sizeWhileOpen = 0;

protected:
    // Runs at each change of the edit, so after the typing `lastName` holds the full text. The
    // structure size is noted here because the test finds the base's size again once DoModal has
    // returned.
    void OnChangeFileName() {
        ++changes;
        GetDlgItemText(0x0480, lastName);
        sizeWhileOpen = m_pOFN->lStructSize;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingFileDlg, CVARDOFileDlgEx)
ON_EN_CHANGE(0x0480, OnChangeFileName)
END_MESSAGE_MAP()

TEST(FileDlgEx, TheLayersVersionGivesCodeSeven) {
    EXPECT_EQ(CVARDOFileDlgEx::GetWindowsVersionCode(), 7);
}

TEST(FileDlgEx, ADerivedMessageMapSeesTheTypedNameAndOkOrCancelGiveOneOrTwo) {
    uitest::TestProgram program;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("vorlage.qvt"));
    {
        // The file must exist because the dialog is opened with OFN_FILEMUSTEXIST. The block
        // closes it before the dialog runs.
        QFile touch(file);
        ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
    }
    // lpstrInitialDir holds only a pointer, so this string has to outlive both dialogs.
    const std::string start = folder.path().toStdString();
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "OK" : "cancel");
        RecordingFileDlg dialog;
        dialog.m_ofn.lpstrInitialDir = start.c_str();
        ModalResponder responder;
        // Must be set up before DoModal, which does not return until the dialog closes; the
        // callback does the user's part meanwhile.
        responder.ExpectDriven(ModalKind::FileDialog, [&](HWND h) {
            auto* edit = WidgetOf(h)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("vorlage.qvt"));
            auto* files = WidgetOf(h)->findChild<QFileDialog*>();
            // Called by name because QFileDialog::accept is protected.
            QMetaObject::invokeMethod(files, accept ? "accept" : "reject");
        });
        EXPECT_EQ(dialog.DoModal(), accept ? IDOK : IDCANCEL);
        EXPECT_GT(dialog.changes, 0) << "EN_CHANGE of the file-name edit reached the derived map";
        // Holds after a cancel too, since the handler noted the name while it was typed.
        EXPECT_EQ(dialog.lastName, "vorlage.qvt");
        EXPECT_EQ(dialog.sizeWhileOpen, sizeof(CVARDOFileDlgEx::OpenFileNameEx)) << "the extended copy while open";
        EXPECT_EQ(dialog.m_ofn.lStructSize, sizeof(OPENFILENAME)) << "the base's size afterwards";
        // The pointer is back on the object's own structure, so nothing refers to the extended
        // copy after the call.
        EXPECT_EQ(dialog.m_pOFN, &dialog.m_ofn);
        if (accept) {
            EXPECT_EQ(std::string(dialog.GetPathName()), file.toStdString());
        }
    }
}

} // namespace
