// A view's print job: the print dialog chooses a PDF file, the view prints its pages into it
// through the job's steps, and the file's pages are checked as images.
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "PdfPages.h"
#include "PrintingView.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

// Gives each test a visible parent window, a printing view and a temporary folder, so the PDF
// files vanish with the fixture. The view is held by a plain pointer because its window's
// destruction deletes it.
class PrintLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "Drucken", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        view = new PrintingView; // goes with its window
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), &parent, 1));
        view->output = folder.filePath("ansicht.pdf");
    }
    void Print(INT_PTR answer) {
        afxwin::testing::ModalResponder responder;
        // The answer is queued before the command is sent, since the dialog runs inside
        // SendMessage and needs its reply there.
        responder.Expect(afxwin::ModalKind::Dialog, answer, "Drucken");
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    }
    // Whether the paper at a fraction of the printable area is black.
    bool BlackAt(const QImage& page, double x, double y, int renderDpi) const {
        // The printable area is measured in printer pixels and the image in renderDpi. At 400 dpi,
        // for example, a 40 dpi image gives a scale of 0.1, so printer pixel 1000 falls on image
        // pixel 100.
        const double scale = static_cast<double>(renderDpi) / view->dpi;
        const QPoint at(qRound((view->printable.left + x * view->printable.Width()) * scale),
                        qRound((view->printable.top + y * view->printable.Height()) * scale));
        // A small colour distance is accepted, so slight rendering differences still count as
        // black.
        return afxwin::testing::ColourDistance(page.pixelColor(at), Qt::black) <= 6;
    }

    QTemporaryDir folder;
    CWnd parent;
    PrintingView* view = nullptr;
};

TEST_F(PrintLoopTest, TwoPagesGoThroughEveryStepIntoThePdfTheDialogChose) {
    Print(IDOK);
    // Preparing the device context comes before printing for each page, while begin and end frame
    // the whole job.
    EXPECT_EQ(view->steps, (Steps{"prepare", "begin", "dc 1", "print 1", "dc 2", "print 2", "end"}));
    ASSERT_EQ(afxwin::testing::PdfPageCount(view->output), 2);
    // The draw area is the printable area in tenths of a millimetre, y growing upwards.
    ASSERT_EQ(view->drawAreas.size(), 2u);
    const CRect area = view->drawAreas.front();
    EXPECT_EQ(area.TopLeft(), CPoint(0, 0));
    EXPECT_NEAR(area.Width(), view->printable.Width() * 254.0 / view->dpi, 1.0);
    // One inch is 254 tenths of a millimetre, so 300 pixels at 300 dpi become 254 units. The
    // height is negative because the bottom edge lies below zero when y grows upwards.
    EXPECT_NEAR(area.Height(), -view->printable.Height() * 254.0 / view->dpi, 1.0);

    constexpr int kRenderDpi = 40;
    const QImage first = afxwin::testing::RenderPdfPage(view->output, 1, kRenderDpi);
    const QImage second = afxwin::testing::RenderPdfPage(view->output, 2, kRenderDpi);
    ASSERT_FALSE(first.isNull()) << "pdftoppm (poppler-utils) missing or failed";
    ASSERT_FALSE(second.isNull());
    // Saving an image does not create its folder, so that is done first.
    QDir().mkpath(QString::fromStdString(afxwin::testing::ArtefactFolder()));
    first.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/docview-print-page-1.png"));
    second.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/docview-print-page-2.png"));
    // The first page is black at its upper left and the second at its lower right; testing both
    // points on both pages also catches swapped pages.
    EXPECT_TRUE(BlackAt(first, 0.25, 0.25, kRenderDpi));
    EXPECT_FALSE(BlackAt(first, 0.75, 0.75, kRenderDpi));
    EXPECT_FALSE(BlackAt(second, 0.25, 0.25, kRenderDpi));
    EXPECT_TRUE(BlackAt(second, 0.75, 0.75, kRenderDpi));
}

TEST_F(PrintLoopTest, ACancelledDialogStartsNoJob) {
    Print(IDCANCEL);
    // Cancelling ends the job within the prepare step, so neither begin nor end runs.
    EXPECT_EQ(view->steps, Steps{"prepare"});
    EXPECT_FALSE(QFile::exists(view->output));
}

TEST_F(PrintLoopTest, AViewWithoutAPageCountPrintsItsFirstPageOnly) {
    view->pageCount = 0;
    Print(IDOK);
    // With a page count of 0 the end shows only when page 2 is prepared: "dc 2" is logged, but no
    // "print 2" follows.
    EXPECT_EQ(view->steps, (Steps{"prepare", "begin", "dc 1", "print 1", "dc 2", "end"}));
    EXPECT_EQ(afxwin::testing::PdfPageCount(view->output), 1);
}

TEST_F(PrintLoopTest, AJobThePrinterRefusesPrintsNoPageEndsThePrintingAndTellsTheUser) {
    view->output = folder.filePath("fehlt/ansicht.pdf"); // a folder that is not there
    // This test needs its own responder because a message box follows the dialog, and Print
    // expects the dialog alone.
    afxwin::testing::ModalResponder responder;
    responder.Expect(afxwin::ModalKind::Dialog, IDOK, "Drucken");
    responder.ExpectMessageBox(IDOK, "Der Druckauftrag konnte nicht gestartet werden.");
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    // The refusal comes after begin, so end still has to run, though no page was prepared.
    EXPECT_EQ(view->steps, (Steps{"prepare", "begin", "end"}));
    EXPECT_FALSE(QFile::exists(view->output));
}

} // namespace
