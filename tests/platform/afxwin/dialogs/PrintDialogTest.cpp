// The print dialog over Qt's: what the caller's flags offer, the copies and page range the user
// chooses coming back in the caller's structure, cancelling, and print set-up without a page
// range.
#include "afxwin/dialogs/CPrintDialog.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

// Runs the modal print dialog and works it from inside. Each test queues a callback with the
// responder before DoModal, because that call returns only once the dialog has ended; the callback
// finds Qt's widgets by type or object name, changes them and presses a button. The test then
// reads the outcome through the CPrintDialog it called. Output goes to a PDF file in the fixture's
// temporary folder, set before the dialog runs.
template <class Widget> Widget* Child(HWND dialog, const char* name) {
    auto* widget = WidgetOf(dialog)->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Presses the embedded Qt dialog's own button, as the user does.
void Press(HWND dialog, QDialogButtonBox::StandardButton which) {
    // There may be more than one button box; button() gives null for a box without the wanted
    // button, and the search goes on.
    for (auto* box : WidgetOf(dialog)->findChildren<QDialogButtonBox*>())
        if (QAbstractButton* button = box->button(which)) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no such button";
}

class PrintDialogTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test prints without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // The PDF printer writes into the test's own folder, so accepting asks nothing.
    void PrintToFolder(CPrintDialog& dialog) {
        dialog.Printer().setOutputFormat(QPrinter::PdfFormat);
        dialog.Printer().setOutputFileName(folder.filePath(QStringLiteral("druck.pdf")));
    }
    // GoogleTest builds a new fixture for each test, so each has its own folder, which
    // QTemporaryDir removes at the end.
    QTemporaryDir folder;
};

TEST_F(PrintDialogTest, ThePrintersCopiesComeBackAndTheHiddenChoicesStayHidden) {
    CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE);
    PrintToFolder(dialog);
    ModalResponder responder;
    responder.ExpectDriven(
        ModalKind::Dialog,
        [](HWND h) {
            EXPECT_TRUE(::IsWindowVisible(h));
            auto* qt = WidgetOf(h)->findChild<QPrintDialog*>();
            // ASSERT in a lambda leaves only the lambda: the rest of the callback is skipped,
            // while the test itself goes on after DoModal.
            ASSERT_NE(qt, nullptr);
            EXPECT_FALSE(qt->testOption(QAbstractPrintDialog::PrintPageRange));
            EXPECT_FALSE(qt->testOption(QAbstractPrintDialog::PrintSelection));
            Child<QSpinBox>(h, "copies")->setValue(3);
            afxwin::testing::SaveScreenshot(h, "print-dialog");
            Press(h, QDialogButtonBox::Ok);
        },
        "Drucken");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetCopies(), 3);
    EXPECT_TRUE(dialog.PrintAll());
    // Without a chosen range there is no first page, which reads as -1.
    EXPECT_EQ(dialog.GetFromPage(), -1);
    EXPECT_EQ(dialog.GetDeviceName(), "PDF");
}

TEST_F(PrintDialogTest, AChosenPageRangeComesBackInTheStructure) {
    CPrintDialog dialog(FALSE, PD_USEDEVMODECOPIESANDCOLLATE);
    dialog.m_pd.nMinPage = 1;
    dialog.m_pd.nMaxPage = 9;
    PrintToFolder(dialog);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        // Choosing this option is what PrintRange() reports below; the two spin boxes only supply
        // its limits, 2 and 4 within the allowed 1 to 9.
        Child<QRadioButton>(h, "printRange")->click();
        Child<QSpinBox>(h, "from")->setValue(2);
        Child<QSpinBox>(h, "to")->setValue(4);
        EXPECT_EQ(Child<QSpinBox>(h, "to")->maximum(), 9) << "the caller's last page bounds the range";
        Press(h, QDialogButtonBox::Ok);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.PrintRange());
    EXPECT_EQ(dialog.GetFromPage(), 2);
    EXPECT_EQ(dialog.GetToPage(), 4);
}

TEST_F(PrintDialogTest, CancellingLeavesTheStructureAndMakesNoContext) {
    CPrintDialog dialog(FALSE);
    PrintToFolder(dialog);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        // A changed value makes the check meaningful: after Cancel GetCopies() still gives 1, not
        // 5.
        Child<QSpinBox>(h, "copies")->setValue(5);
        Press(h, QDialogButtonBox::Cancel);
    });
    // Answers the second DoModal below; the driven request above is used up by the first. It shows
    // that a cancelled dialog object can be run again.
    responder.Expect(ModalKind::Dialog, IDCANCEL, "Drucken");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetCopies(), 1);
    EXPECT_EQ(dialog.GetPrinterDC(), nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(PrintDialogTest, PrintSetUpOffersNoPageRange) {
    // TRUE selects print set-up, which shows in the title: "Druckeinrichtung" where the other
    // dialogs have "Drucken".
    CPrintDialog dialog(TRUE, PD_ALLPAGES);
    PrintToFolder(dialog);
    ModalResponder responder;
    responder.ExpectDriven(
        ModalKind::Dialog,
        [](HWND h) {
            auto* qt = WidgetOf(h)->findChild<QPrintDialog*>();
            ASSERT_NE(qt, nullptr);
            EXPECT_FALSE(qt->testOption(QAbstractPrintDialog::PrintPageRange));
            Press(h, QDialogButtonBox::Ok);
        },
        "Druckeinrichtung");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.PrintAll());
}

} // namespace
