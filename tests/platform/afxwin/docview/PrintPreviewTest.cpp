// The print preview of a view in its frame: the pages it shows against the PDF the same view
// prints, its buttons, closing back to the frame as it was, and printing from the preview; and a
// rich edit view's text in pages, printed and previewed.
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CPreviewView.h"
#include "afxwin/docview/CRichEditView.h"
#include "afxwin/docview/CStatusBar.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Menu.h"
#include "PdfPages.h"
#include "PrintingView.h"

#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A log-like view: its text printed into the PDF its print dialog proposes.
class PrintingRichEditView : public CRichEditView {
public:
    QString output;

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        // The printer gets its format and file before DoPreparePrinting, so the dialog opened from
        // there already finds the PDF as its target.
        pInfo->m_pPD->Printer().setOutputFormat(QPrinter::PdfFormat);
        pInfo->m_pPD->Printer().setOutputFileName(output);
        return DoPreparePrinting(pInfo);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PrintingRichEditView, CRichEditView)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;
using Steps = std::vector<std::string>;

class PreviewFrame : public CFrameWnd {
public:
    CStatusBar status;
};

class PrintPreviewTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override {
        // IsWindow is asked through the frame object, so frame has to be null once that object is
        // gone; a test that destroys the frame sets it so.
        if (frame != nullptr && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow(); // the frame goes with its window, its views with it
    }
    // A frame with a menu, a status bar and `view` as its pane.
    void Open(CView* view) {
        frame = new PreviewFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Vorschau", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 480)));
        static const UINT kIndicators[] = {ID_SEPARATOR};
        ASSERT_TRUE(frame->status.Create(frame));
        ASSERT_TRUE(frame->status.SetIndicators(kIndicators, 1));
        menu = ::CreateMenu();
        HMENU file = ::CreatePopupMenu();
        ::AppendMenu(file, MF_STRING, ID_FILE_PRINT_PREVIEW, "Seitenansicht");
        ::AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "Datei");
        frame->SetMenu(menu);
        // The empty rectangle is enough: the pane id lets RecalcLayout find the view and give it
        // the room the bars leave.
        ASSERT_TRUE(
            view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), frame, AFX_IDW_PANE_FIRST));
        // The frame routes its commands to the active view, so without this call the preview
        // command would not reach the view.
        frame->SetActiveView(view);
        frame->RecalcLayout();
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(RunUntil([this] { return WidgetOf(frame->m_hWnd)->isVisible(); }, 5000));
    }
    // SendMessage returns after the command has been handled, so the preview is already the active
    // view. If it did not start, the printing view is still active, the cast yields null, and
    // callers assert on that before using the pointer.
    CPreviewView* StartPreview() {
        frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
        return dynamic_cast<CPreviewView*>(frame->GetActiveView());
    }
    // Sends a real mouse click to the button's widget, so a disabled button ignores it just as for
    // a user. The handler runs inside the call: after Print or Close the preview pointer must not
    // be used again.
    static void Click(const CPreviewView* preview, UINT id) {
        QTest::mouseClick(WidgetOf(::GetDlgItem(preview->m_hWnd, static_cast<int>(id))), Qt::LeftButton);
    }
    static CRect PaneRect(const CWnd& pane) {
        CRect rect;
        pane.GetWindowRect(&rect);
        return rect;
    }
    static bool Enabled(const CPreviewView* preview, UINT id) {
        return ::IsWindowEnabled(::GetDlgItem(preview->m_hWnd, static_cast<int>(id))) != FALSE;
    }
    // The paper as the preview shows it: the white page inside the preview's grey (the scroll
    // bars left out), once it has settled in the window; a null image when no page showed.
    static QImage ShownPage(const CPreviewView* preview, const char* artefact) {
        QWidget* pages =
            WidgetOf(preview->m_hWnd)->findChild<QPrintPreviewWidget*>()->findChild<QGraphicsView*>()->viewport();
        QImage page;
        // The result is not checked here: after three seconds without a page the image stays null
        // and the screenshot is still saved, which shows what was there instead.
        RunUntil(
            [&] {
                page = PaperIn(pages->grab().toImage());
                return !page.isNull();
            },
            3000);
        afxwin::testing::SaveScreenshot(preview->m_hWnd, artefact);
        return page;
    }
    // Unites all near-white pixels into one bounding box, so ink inside the page is kept although
    // it is not white. In a shot 600 wide and 400 high, a box of 270 × 380 passes; 560 × 380 is
    // wider than high and a box 150 high is below the 200 required, so both give a null image, as
    // does a shot with no white at all.
    static QImage PaperIn(const QImage& shot) {
        QRect paper;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (afxwin::testing::ColourDistance(shot.pixelColor(x, y), Qt::white) <= 6)
                    paper |= QRect(x, y, 1, 1);
        // A whole page stands upright and fills most of the height.
        if (paper.height() < shot.height() / 2 || paper.width() >= paper.height())
            return QImage();
        return shot.copy(paper);
    }
    // The share of pixels whose grey differs by more than a quarter, both pages scaled alike.
    static double Difference(const QImage& a, const QImage& b) {
        // Shrinking to 2520 pixels averages away differences in resolution and edge smoothing. A
        // limit of 0.05 then stands for 126 pixels, while blocks in opposite quarters of the paper
        // differ in close to half of them, less the margins.
        const QSize size(42, 60);
        const QImage small1 = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage small2 = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                differing += std::abs(qGray(small1.pixel(x, y)) - qGray(small2.pixel(x, y))) > 64 ? 1 : 0;
        return static_cast<double>(differing) / (size.width() * size.height());
    }
    // Whether the paper is black at a fraction of the printable area that `view` measured.
    static bool BlackAt(const QImage& paper, const PrintingView& view, double x, double y) {
        // Turns the view's device units into image pixels; one factor serves both axes because the
        // page keeps its proportions. With a paper 5000 units wide shown 500 pixels wide the
        // factor is 0.1, and x = 0.25 of a printable width of 4800 starting at 100 lands on pixel
        // 130. OnBeginPrinting must have filled view.paper, or the division is by zero.
        const double scale = static_cast<double>(paper.width()) / view.paper.cx;
        const QPoint at(qRound((view.printable.left + x * view.printable.Width()) * scale),
                        qRound((view.printable.top + y * view.printable.Height()) * scale));
        return afxwin::testing::ColourDistance(paper.pixelColor(at), Qt::black) <= 60;
    }

    QTemporaryDir folder;
    PreviewFrame* frame = nullptr;
    HMENU menu = nullptr;
};

TEST_F(PrintPreviewTest, ShowsPageOneThenPageTwoAsThePrintFromThePreviewWritesThem) {
    auto* view = new PrintingView; // goes with its window
    view->output = folder.filePath("vorschau.pdf");
    Open(view);
    CPreviewView* preview = StartPreview();
    ASSERT_NE(preview, nullptr);
    // Both pages are drawn as soon as the preview opens, each prepared by OnPrepareDC before
    // OnPrint. There is no "end" yet, since the preview keeps its job open until it closes.
    EXPECT_EQ(view->steps, (Steps{"prepare", "begin", "dc 1", "print 1", "dc 2", "print 2"}));
    EXPECT_TRUE(view->previewed);
    EXPECT_EQ(preview->GetPageCount(), 2u);
    // Copied now because the print job below runs OnBeginPrinting again and overwrites both
    // members.
    const int previewDpi = view->dpi;
    const CRect previewPrintable = view->printable;
    const QImage first = ShownPage(preview, "docview-preview-page-1");
    ASSERT_FALSE(first.isNull());
    Click(preview, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
    const QImage second = ShownPage(preview, "docview-preview-page-2");
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(BlackAt(first, *view, 0.25, 0.25));
    EXPECT_FALSE(BlackAt(first, *view, 0.75, 0.75));
    EXPECT_FALSE(BlackAt(second, *view, 0.25, 0.25));
    EXPECT_TRUE(BlackAt(second, *view, 0.75, 0.75));

    // "Drucken…" closes the preview and runs the view's own print job.
    view->steps.clear();
    // The responder has to exist before the click, since the dialog runs modally inside it and
    // nothing else would answer.
    afxwin::testing::ModalResponder responder;
    responder.Expect(afxwin::ModalKind::Dialog, IDOK, "Drucken");
    Click(preview, AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(frame->GetActiveView(), view);
    // The leading "end" belongs to the preview's job, which has to finish before the new one
    // prepares the same view.
    EXPECT_EQ(view->steps, (Steps{"end", "prepare", "begin", "dc 1", "print 1", "dc 2", "print 2", "end"}));
    EXPECT_FALSE(view->previewed);
    // The preview measured the page on the printer it prints on.
    EXPECT_EQ(view->dpi, previewDpi);
    EXPECT_EQ(view->printable, previewPrintable);
    ASSERT_EQ(afxwin::testing::PdfPageCount(view->output), 2);
    const QImage printed1 = afxwin::testing::RenderPdfPage(view->output, 1, 40);
    const QImage printed2 = afxwin::testing::RenderPdfPage(view->output, 2, 40);
    ASSERT_FALSE(printed1.isNull()) << "pdftoppm (poppler-utils) missing or failed";
    ASSERT_FALSE(printed2.isNull());
    EXPECT_LT(Difference(first, printed1), 0.05);
    EXPECT_LT(Difference(second, printed2), 0.05);
    EXPECT_GT(Difference(first, printed2), 0.3) << "the comparison tells the pages apart";
}

TEST_F(PrintPreviewTest, CloseBringsBackThePaneBarsMenuAndActiveView) {
    auto* view = new PrintingView;
    view->output = folder.filePath("nie.pdf");
    Open(view);
    EXPECT_TRUE(RunUntil(
        [&] {
            CString message;
            frame->status.GetWindowText(message);
            return !message.IsEmpty(); // the frame's first message line is shown
        },
        3000));
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "docview-preview-before");
    frame->RecalcLayout(); // the status bar's height follows its text
    // Measured only after the message line is in and the layout is redone; a rectangle taken
    // earlier could differ from the one after closing.
    const CRect paneBefore = PaneRect(*view);
    CPreviewView* preview = StartPreview();
    ASSERT_NE(preview, nullptr);
    // Closing destroys the preview object, so the handle is kept by value to ask about the window
    // afterwards.
    const HWND previewWindow = preview->m_hWnd;
    EXPECT_EQ(preview->GetPrintView(), view);
    // The preview takes over the pane's id while the view lives on, hidden. Closing has to hand
    // the id back, or RecalcLayout would no longer find the view as the frame's pane.
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), preview);
    EXPECT_FALSE(view->IsWindowVisible());
    EXPECT_FALSE(frame->status.IsWindowVisible());
    EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr);
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "docview-preview-frame");

    Click(preview, AFX_ID_PREVIEW_CLOSE);
    EXPECT_FALSE(::IsWindow(previewWindow));
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), view);
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_TRUE(frame->status.IsWindowVisible());
    EXPECT_EQ(::GetMenu(frame->m_hWnd), menu);
    EXPECT_EQ(view->steps.back(), "end") << "the preview's job ends with it";
    EXPECT_FALSE(QFile::exists(view->output)) << "a preview prints nothing";
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath("afxwin-preview.pdf")));
    auto* menuBar = WidgetOf(frame->m_hWnd)->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    // Polled, because Qt shows the menu bar and settles the layout through later events, while the
    // handles checked above are right at once.
    EXPECT_TRUE(RunUntil([&] { return menuBar->isVisible() && PaneRect(*view) == paneBefore; }, 3000))
        << "the view takes the place it had, below the menu and above the status bar: " << PaneRect(*view).top << ","
        << PaneRect(*view).bottom << " against " << paneBefore.top << "," << paneBefore.bottom;
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "docview-preview-closed");
}

TEST_F(PrintPreviewTest, AFrameClosedDuringThePreviewTakesThePreviewWithIt) {
    auto* view = new PrintingView;
    Open(view);
    CPreviewView* preview = StartPreview();
    ASSERT_NE(preview, nullptr);
    // Both handles are read before DestroyWindow, which takes the C++ objects with the windows.
    const HWND previewWindow = preview->m_hWnd;
    const HWND viewWindow = view->m_hWnd;
    frame->DestroyWindow();
    frame = nullptr; // gone with its window
    EXPECT_FALSE(::IsWindow(previewWindow));
    EXPECT_FALSE(::IsWindow(viewWindow));
    EXPECT_TRUE(afxwin::testing::RunPosted()); // the widgets' deferred deletion runs without the printer
}

TEST_F(PrintPreviewTest, TheButtonsFollowThePageTheNumberOfPagesAndTheZoom) {
    auto* view = new PrintingView;
    // Three pages are the fewest that let the two-page mode move: it shows 1 and 2, then 2 and 3.
    view->pageCount = 3;
    Open(view);
    CPreviewView* preview = StartPreview();
    ASSERT_NE(preview, nullptr);
    // The button's text names the mode the next click brings, not the one showing, so it reads
    // "Zwei Seiten" while one page shows.
    CWnd* numPages = preview->GetDlgItem(AFX_ID_PREVIEW_NUMPAGE);
    CString text;
    struct Label {
        UINT id;
        const char* text; // cp1252
    };
    // Octal escapes end after three digits; a hexadecimal one would swallow the "c" that follows
    // in "N\344chste" as a further digit.
    static constexpr Label kLabels[] = {
        {AFX_ID_PREVIEW_PRINT, "Drucken\205"},       {AFX_ID_PREVIEW_NEXT, "N\344chste Seite"},
        {AFX_ID_PREVIEW_PREV, "Vorherige Seite"},    {AFX_ID_PREVIEW_NUMPAGE, "Zwei Seiten"},
        {AFX_ID_PREVIEW_ZOOMIN, "Vergr\366\337ern"}, {AFX_ID_PREVIEW_ZOOMOUT, "Verkleinern"},
        {AFX_ID_PREVIEW_CLOSE, "Schlie\337en"},
    };
    for (const Label& label : kLabels) {
        preview->GetDlgItem(label.id)->GetWindowText(text);
        EXPECT_STREQ(text, label.text);
    }
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_PREV));
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_NEXT));

    Click(preview, AFX_ID_PREVIEW_NUMPAGE);
    numPages->GetWindowText(text);
    EXPECT_STREQ(text, "Eine Seite");
    Click(preview, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_NEXT)) << "pages 2 and 3 show, the last ones";
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_PREV));
    afxwin::testing::SaveScreenshot(preview->m_hWnd, "docview-preview-two-pages");
    Click(preview, AFX_ID_PREVIEW_NUMPAGE);
    numPages->GetWindowText(text);
    EXPECT_STREQ(text, "Zwei Seiten");
    // Still on page 2, but alone now, so page 3 lies ahead again.
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_NEXT));

    // Zoom: whole page, page width, actual size; two pages only while the whole page shows.
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_ZOOMOUT));
    // Two clicks walk through all three levels, the first to page width and the second to actual
    // size, where zooming in ends.
    Click(preview, AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_NUMPAGE));
    Click(preview, AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_ZOOMIN));
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_ZOOMOUT));
    afxwin::testing::SaveScreenshot(preview->m_hWnd, "docview-preview-zoomed");
    Click(preview, AFX_ID_PREVIEW_ZOOMOUT);
    Click(preview, AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_ZOOMOUT));
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_NUMPAGE));
}

TEST_F(PrintPreviewTest, ARichEditViewPrintsAndPreviewsItsTextInPages) {
    auto* view = new PrintingRichEditView;
    view->output = folder.filePath("protokoll.pdf");
    Open(view);
    CString text;
    for (int line = 1; line <= 200; ++line) {
        CString one;
        one.Format("Zeile %d\r\n", line);
        text += one;
    }
    view->GetRichEditCtrl().SetWindowText(text);

    {
        afxwin::testing::ModalResponder responder;
        responder.Expect(afxwin::ModalKind::Dialog, IDOK, "Drucken");
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    }
    const int printed = afxwin::testing::PdfPageCount(view->output);
    ASSERT_GE(printed, 2) << "200 lines fill more than a page";
    // Equal -f and -l limit the tool to one page, and "-" sends the text to standard output, which
    // RunTool returns.
    const QString first = afxwin::testing::RunTool("pdftotext", {"-f", "1", "-l", "1", view->output, "-"});
    const QString last = afxwin::testing::RunTool(
        "pdftotext", {"-f", QString::number(printed), "-l", QString::number(printed), view->output, "-"});
    // The newline matters: "Zeile 1" alone would also be found in "Zeile 10" or "Zeile 100".
    EXPECT_TRUE(first.contains("Zeile 1\n")) << first.left(80).toStdString();
    EXPECT_FALSE(first.contains("Zeile 200"));
    EXPECT_TRUE(last.contains("Zeile 200")) << last.right(80).toStdString();

    CPreviewView* preview = StartPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageCount(), static_cast<UINT>(printed));
    afxwin::testing::SaveScreenshot(preview->m_hWnd, "docview-preview-rich-edit");
    Click(preview, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(frame->GetActiveView(), view);
}

} // namespace
