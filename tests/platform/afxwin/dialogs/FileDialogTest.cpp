// File dialogs over Qt's non-native dialog: a template extension beside it whose file-name
// edit follows the user's choice, the chosen path, the default extension, the replace prompt,
// several files at once, and the colour dialog answered through the responder.
#include "DialogsResource.h"
#include "afxwin/dialogs/CColorDialog.h"
#include "afxwin/dialogs/CFileDialog.h"
#include "afxwin/dialogs/CFontDialog.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

// A dialog on the preview template: it watches the file-name edit as a derived dialog does.
class PreviewFileDialog : public CFileDialog {
public:
    PreviewFileDialog(const char* folder)
        : CFileDialog(TRUE, "qvt", nullptr, OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                      "Vorlagen (*.qvt)|*.qvt|Alle Dateien (*.*)|*.*||") {
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FILE_PREVIEW);
        m_ofn.lpstrInitialDir = folder;
    }
    std::vector<CString> names;

protected:
    void OnChangeFileName() {
        CString name;
        GetDlgItemText(edt1, name);
        names.push_back(name);
        GetDlgItem(IDOK)->EnableWindow(name.Right(4) == ".qvt");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PreviewFileDialog, CFileDialog)
ON_EN_CHANGE(edt1, OnChangeFileName)
END_MESSAGE_MAP()

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"anlage.qvt", "notiz.txt", "zweite.qvt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }
    std::string Folder() const { return QDir::cleanPath(folder.path()).toStdString(); }

    // Types into Qt's file-name field as the user does, then presses Enter there.
    static void TypeAndAccept(HWND dialog, const QString& text) {
        auto* edit = WidgetOf(dialog)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QTemporaryDir folder;
};

TEST_F(FileDialogTest, ATemplateExtensionSitsBesideTheDialogAndSeesTheChosenName) {
    const std::string start = Folder();
    PreviewFileDialog dialog(start.c_str());
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [&dialog](HWND h) {
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(h, IDC_PREVIEW_CHECK))) << "the template's own controls stay";
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(h, edt1))) << "the classic ones give way";
        EXPECT_EQ(WidgetOf(h)->findChild<QFileDialog*>()->nameFilters().size(), 2);
        TypeAndAccept(h, QStringLiteral("notiz.txt"));
        EXPECT_TRUE(::IsWindowVisible(h)) << "a name the dialog disabled OK for is not taken";
        ASSERT_FALSE(dialog.names.empty());
        EXPECT_EQ(dialog.names.back(), "notiz.txt");
        afxwin::testing::SaveScreenshot(h, "file-dialog-template");
        TypeAndAccept(h, QStringLiteral("anlage.qvt"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName()), start + "/anlage.qvt");
    EXPECT_EQ(dialog.GetFileName(), "anlage.qvt");
    EXPECT_EQ(dialog.GetFileExt(), "qvt");
    EXPECT_EQ(dialog.GetFileTitle(), "anlage");
    EXPECT_EQ(std::string(dialog.GetFolderPath()), start);
    EXPECT_EQ(std::string(dialog.m_ofn.lpstrFile), start + "/anlage.qvt");
}

TEST_F(FileDialogTest, SavingAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    const std::string start = Folder();
    CFileDialog dialog(FALSE, "txt", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       "Texte (*.txt)|*.txt||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectMessageBox(IDNO, "notiz.txt ist bereits vorhanden");
    responder.ExpectMessageBox(IDYES, "notiz.txt");
    responder.ExpectDriven(ModalKind::FileDialog, [](HWND h) {
        CString title;
        CWnd::FromHandle(h)->GetWindowText(title);
        EXPECT_EQ(title, "Speichern unter");
        TypeAndAccept(h, QStringLiteral("notiz"));
        EXPECT_TRUE(::IsWindowVisible(h)) << "No keeps the dialog open";
        TypeAndAccept(h, QStringLiteral("notiz"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName()), start + "/notiz.txt");
}

TEST_F(FileDialogTest, SeveralFilesComeBackAsFolderAndNames) {
    const std::string start = Folder();
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST, "Alle (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog,
                           [](HWND h) { TypeAndAccept(h, QStringLiteral("\"anlage.qvt\" \"zweite.qvt\"")); });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::vector<std::string> paths;
    for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;)
        paths.push_back(static_cast<LPCSTR>(dialog.GetNextPathName(pos)));
    EXPECT_EQ(paths, (std::vector<std::string>{start + "/anlage.qvt", start + "/zweite.qvt"}));
    const char* buffer = dialog.m_ofn.lpstrFile;
    EXPECT_EQ(std::string(buffer), start);
    buffer += std::strlen(buffer) + 1;
    EXPECT_EQ(std::string(buffer), "anlage.qvt");
    buffer += std::strlen(buffer) + 1;
    EXPECT_EQ(std::string(buffer), "zweite.qvt");
    EXPECT_EQ(buffer[std::strlen(buffer) + 1], '\0');
}

TEST_F(FileDialogTest, AMissingFileCancelsAndAMissingTemplateFails) {
    const std::string start = Folder();
    CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "Alle (*.*)|*.*||");
    open.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [](HWND h) {
        TypeAndAccept(h, QStringLiteral("fehlt.qvt"));
        EXPECT_TRUE(::IsWindowVisible(h)) << "a file that must exist and does not is not taken";
        ::SendMessage(h, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(open.DoModal(), IDCANCEL);

    CFileDialog broken(TRUE, nullptr, nullptr, OFN_ENABLETEMPLATE);
    broken.m_ofn.lpTemplateName = MAKEINTRESOURCE(4711);
    EXPECT_EQ(broken.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, AnAnswerWithoutDrivingTakesTheProposedName) {
    const std::string start = Folder();
    CFileDialog dialog(TRUE, nullptr, "zweite.qvt", OFN_FILEMUSTEXIST, "Alle (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.Expect(ModalKind::FileDialog, IDOK, "zweite.qvt");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName()), start + "/zweite.qvt");
}

TEST(ColorDialogTest, TheResponderChoosesTheColourOrCancels) {
    ModalResponder responder;
    responder.Expect(ModalKind::ColorDialog, CColorDialog::Chosen(RGB(0, 0, 0)));
    responder.Expect(ModalKind::ColorDialog, 0);
    CColorDialog dialog(RGB(10, 20, 30));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(0, 0, 0)) << "black is a colour, not a cancel";
    CColorDialog other(RGB(10, 20, 30));
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    EXPECT_EQ(other.GetColor(), RGB(10, 20, 30));
}

TEST(FontDialogTest, TheInitialFontComesBackInPointsAndCancelKeepsIt) {
    LOGFONT initial{};
    initial.lfHeight = -16; // 12 points at 96 dots per inch
    initial.lfWeight = FW_BOLD;
    initial.lfUnderline = 1;
    std::strcpy(initial.lfFaceName, "Liberation Sans");
    ModalResponder responder;
    responder.Expect(ModalKind::FontDialog, IDOK, "Liberation Sans");
    responder.Expect(ModalKind::FontDialog, IDCANCEL);
    CFontDialog dialog(&initial);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSize(), 120);
    EXPECT_EQ(dialog.GetFaceName(), "Liberation Sans");
    EXPECT_TRUE(dialog.IsBold());
    EXPECT_TRUE(dialog.IsUnderline());
    EXPECT_TRUE(dialog.m_cf.Flags & CF_INITTOLOGFONTSTRUCT);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

} // namespace
