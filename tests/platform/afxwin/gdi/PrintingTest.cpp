// Printer DCs: a print job of two pages to a PDF file, whose pages are rendered by poppler and
// checked as images; the page calls' order, a thrown-away job, and the print information.
#include "afxwin/dialogs/CPrintDialog.h"
#include "afxwin/docview/CPrintInfo.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "PdfPages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunTool;

// Where a logical point of the page lands on the rendered paper, at `dpi`.
struct PageGeometry {
    // Offsets and sizes are in printer pixels, the resolution in printer pixels per inch. The
    // page's offset counts from the paper's edge, which the rendered image includes but the DC's
    // own coordinates do not.
    int offsetX, offsetY, width, height, resolution;
    // Takes x and y in thousandths of the printable area. With offsetX 100, width 4800 and
    // resolution 600, x = 250 is printer pixel 100 + 1200 = 1300; at 40 dpi the scale is 1/15,
    // which gives 86.67, rounded to 87.
    QPoint OnPaper(int x, int y, int dpi) const {
        const double scale = static_cast<double>(dpi) / resolution;
        return QPoint(qRound((offsetX + x * width / 1000.0) * scale), qRound((offsetY + y * height / 1000.0) * scale));
    }
};

// One page in thousandths of the printable area: a black block, a page number below.
void DrawPage(CDC& dc, int page, CFont& font) {
    // The mode comes first, because the extents can be set freely only in a mode such as this one;
    // a fixed mode ignores them.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    // The block stands elsewhere on each page, so swapped or overlaid pages show up in the
    // samples: page 1 covers 100 to 400 by 100 to 300, page 2 covers 600 to 900 by 700 to 900.
    const CPoint block = page == 1 ? CPoint(100, 100) : CPoint(600, 700);
    dc.FillSolidRect(block.x, block.y, 300, 200, RGB(0, 0, 0));
    CFont* old = dc.SelectObject(&font);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.SetBkMode(TRANSPARENT);
    // Centred on x = 500 and hanging down from y = 950, where the test later looks for dark
    // pixels.
    dc.TextOut(500, 950, CString(("Seite " + std::to_string(page) + " von 2").c_str()));
    dc.SelectObject(old);
}

TEST(Printing, TwoPagesGoToAPdfWhosePagesShowWhatEachPageDrew) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string pdf = folder.filePath("program.pdf").toStdString();
    CDC dc;
    // The third argument is the path of the PDF, which the job below uses as its DOCINFO names no
    // other output.
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, pdf.c_str(), nullptr));
    dc.m_bPrinting = TRUE;
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
    EXPECT_GE(dpi, 300);
    EXPECT_GT(dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(HORZRES));
    EXPECT_GE(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), qRound(dc.GetDeviceCaps(HORZRES) * 25.4 / dpi)); // millimetres
    EXPECT_EQ(dc.StartPage(), SP_ERROR);                                                   // no document yet

    CFont font; // 2 % of the page's height, in the page's logical units
    ASSERT_TRUE(font.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Verdana"));
    CBitmap red;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    red.CreateCompatibleBitmap(&dc, 4, 4);
    CBitmap* oldBitmap = memory.SelectObject(&red);
    memory.FillSolidRect(0, 0, 4, 4, RGB(255, 0, 0));

    // The quotation marks in the title have to come back unchanged when pdfinfo reads the finished
    // file.
    DOCINFO info{sizeof(DOCINFO), "Programm \"Heizung\"", nullptr, nullptr, 0};
    ASSERT_GT(dc.StartDoc(&info), 0);
    ASSERT_GT(dc.StartPage(), 0);
    DrawPage(dc, 1, font);
    CPen frame(PS_SOLID, 10, RGB(0, 0, 255)); // a hundredth of the page: many printer pixels
    CPen* oldPen = dc.SelectObject(&frame);
    dc.MoveTo(100, 500);
    dc.LineTo(900, 500);
    dc.SelectObject(oldPen);
    // The 4 x 4 red bitmap is enlarged to 600 to 900 by 100 to 300, beside the black block. The
    // sample at (750, 200) reads its middle.
    EXPECT_TRUE(dc.StretchBlt(600, 100, 300, 200, &memory, 0, 0, 4, 4, SRCCOPY));
    // Aimed at the red block itself: the refused transfer must leave it as it is, or the red
    // sample below fails.
    EXPECT_FALSE(dc.BitBlt(600, 100, 300, 200, &memory, 0, 0, SRCINVERT)); // paper mixes no pixels
    ASSERT_GT(dc.EndPage(), 0);
    EXPECT_EQ(dc.EndPage(), SP_ERROR); // no page open
    ASSERT_GT(dc.StartPage(), 0);
    {
        // A DC that borrows the printer's handles draws on the printer, and leaves it alive.
        CDC borrowed;
        // The three members are all that is set: with them the borrowing DC prints page 2 into the
        // page that dc has opened.
        borrowed.m_bPrinting = dc.m_bPrinting;
        borrowed.m_hDC = dc.m_hDC;
        borrowed.m_hAttribDC = dc.m_hAttribDC;
        DrawPage(borrowed, 2, font);
        // Both handles are taken back before the destructor runs, so that it finds no printer to
        // delete and dc can still end its page and document.
        borrowed.m_hDC = nullptr;
        borrowed.m_hAttribDC = nullptr;
    }
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    memory.SelectObject(oldBitmap);

    // The file is read only after EndDoc, when the PDF is complete.
    const QString pdfInfo = RunTool("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_FALSE(pdfInfo.isEmpty()) << "pdfinfo (poppler-utils) missing or failed";
    EXPECT_TRUE(pdfInfo.contains(QRegularExpression("Pages:\\s+2\\n"))) << pdfInfo.toStdString();
    EXPECT_TRUE(pdfInfo.contains(QRegularExpression("Title:\\s+Programm \"Heizung\"\n"))) << pdfInfo.toStdString();
    constexpr int kRenderDpi = 40;
    const QString prefix = folder.filePath("page");
    // Without -singlefile each page gets its own numbered file, so a missing third file shows that
    // no extra page was printed.
    RunTool("pdftoppm", {"-r", QString::number(kRenderDpi), "-png", QString::fromStdString(pdf), prefix});
    const QImage first(prefix + "-1.png");
    const QImage second(prefix + "-2.png");
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_FALSE(QFile::exists(prefix + "-3.png"));
    QDir().mkpath(QString::fromStdString(afxwin::testing::ArtefactFolder()));
    first.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/gdi-print-page-1.png"));
    second.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/gdi-print-page-2.png"));

    // The values follow the order of PageGeometry's fields: both offsets, width, height,
    // resolution.
    const PageGeometry page{dc.GetDeviceCaps(PHYSICALOFFSETX), dc.GetDeviceCaps(PHYSICALOFFSETY),
                            dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES), dpi};
    // The image shows the whole paper, not just the printable area: 4960 printer pixels at 600 dpi
    // would give 330.67, so 331 at 40 dpi.
    EXPECT_EQ(first.width(), qRound(dc.GetDeviceCaps(PHYSICALWIDTH) * double(kRenderDpi) / dpi));
    struct Expected {
        const QImage* image;
        int x, y;
        QColor color;
    };
    // Positions are in the thousandths that DrawPage uses. The blue line is 10 units thick around
    // y = 500, so it reaches from 495 to 505 and (500, 510) is already paper. On the second page,
    // (250, 200) and (750, 200) are where page 1 had its black and red blocks; white there shows
    // that nothing was carried over.
    const Expected samples[] = {
        {&first, 250, 200, Qt::black},  {&first, 750, 200, Qt::red},    {&first, 750, 800, Qt::white},
        {&first, 50, 50, Qt::white},    {&first, 500, 500, Qt::blue},   {&first, 500, 510, Qt::white},
        {&second, 750, 800, Qt::black}, {&second, 250, 200, Qt::white}, {&second, 750, 200, Qt::white},
    };
    for (const Expected& sample : samples) {
        const QColor seen = sample.image->pixelColor(page.OnPaper(sample.x, sample.y, kRenderDpi));
        // The limit is on the sum over three channels, so a drift of two steps in each still
        // passes.
        EXPECT_LE(afxwin::testing::ColourDistance(seen, sample.color), 6)
            << (sample.image == &first ? 1 : 2) << ": " << sample.x << "," << sample.y << " "
            << seen.name().toStdString();
    }
    // The page number stands in the footer strip of each page.
    for (const QImage* image : {&first, &second}) {
        // Counts the pixels in the middle of the strip from y = 950 to 975 that are darker than
        // half lightness. An empty strip gives 0; the threshold of 10 asks for more than a few
        // stray pixels without depending on the exact shape of the letters.
        int dark = 0;
        const QPoint from = page.OnPaper(400, 950, kRenderDpi);
        const QPoint to = page.OnPaper(600, 975, kRenderDpi);
        for (int y = from.y(); y <= to.y(); ++y)
            for (int x = from.x(); x <= to.x(); ++x)
                dark += image->pixelColor(x, y).lightness() < 128;
        EXPECT_GT(dark, 10);
    }
}

TEST(Printing, AnAbortedJobLeavesNoFileAndTheDcTakesANewOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string pdf = folder.filePath("aborted.pdf").toStdString();
    // The global function gives a bare handle. Attach ties it to dc, which is why FromHandle then
    // finds this very object and, after DeleteDC, none.
    HDC printer = CreateDC(nullptr, nullptr, pdf.c_str(), nullptr);
    ASSERT_NE(printer, nullptr);
    CDC dc;
    ASSERT_TRUE(dc.Attach(printer));
    EXPECT_EQ(CDC::FromHandle(printer), &dc);
    ASSERT_GT(dc.StartDoc("Abbruch"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.Rectangle(0, 0, 100, 100);
    // Called with a page still open: the abort has to end the page and the document together and
    // take the file away.
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_EQ(dc.AbortDoc(), SP_ERROR); // no job left

    const std::string again = folder.filePath("again.pdf").toStdString();
    // This job names its own output, which takes the place of the path given to CreateDC; the file
    // is expected under the new name.
    DOCINFO info{sizeof(DOCINFO), "Neu", again.c_str(), nullptr, 0};
    ASSERT_GT(dc.StartDoc(&info), 0);
    ASSERT_GT(dc.StartPage(), 0);
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(again)));
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_EQ(CDC::FromHandle(printer), nullptr); // the handle is gone with its DC
    EXPECT_EQ(dc.StartDoc("Weg"), SP_ERROR);
}

TEST(Printing, ThePrintDialogsPrinterDcPrintsWhereTheUserChose) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("gewaehlt.pdf");
    CPrintDialog dialog(FALSE, PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE);
    // Format and file are set on the dialog's printer before it opens, so the answer OK alone is
    // enough to choose them.
    dialog.Printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.Printer().setOutputFileName(pdf);
    afxwin::testing::ModalResponder responder;
    // The answer has to be arranged beforehand, because DoModal returns only once the dialog is
    // closed.
    responder.Expect(afxwin::ModalKind::Dialog, IDOK, "Drucken");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CDC dc;
    ASSERT_TRUE(dc.Attach(dialog.GetPrinterDC()));
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    ASSERT_GT(dc.StartDoc("Programm"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(100, 100, "Programm 1");
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
}

// A print job run by a plain window, as a tab strip prints its program: the print dialog without
// a parent, its printer DC attached to a CDC, the print information without a view, the page's
// origin moved with OffsetWindowOrg. The test chooses the PDF printer in the dialog itself.
int PrintTwoPages(CWnd& owner) {
    CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE,
                        nullptr);
    if (dialog.DoModal() != IDOK)
        return 0;
    CDC dc;
    if (!dc.Attach(dialog.GetPrinterDC()))
        return -1;
    dc.m_bPrinting = TRUE;
    CString title;
    owner.GetWindowText(title);
    // The structure holds only a pointer to the title's text, so title must stay alive and
    // unchanged until StartDoc has read it.
    DOCINFO document{sizeof(DOCINFO), title, nullptr, nullptr, 0};
    BOOL good = dc.StartDoc(&document) > 0;
    CPrintInfo info;
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    info.SetMaxPage(2);
    int pages = 0;
    // A failed StartDoc skips the loop altogether, and a failed EndPage stops it without counting
    // that page; either way the job is then aborted rather than ended.
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && good; ++page) {
        dc.StartPage();
        info.m_nCurPage = page;
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(info.m_rectDraw.Width(), info.m_rectDraw.Height());
        // A window origin of -100 puts logical x = 0 a hundred units to the right. After the
        // offset of -200 the origin is (-100, -200), so the block drawn at (0, 0) covers 100 to
        // 400 by 200 to 400 of the printable area.
        dc.SetWindowOrg(-100, 0);
        const CPoint before = dc.OffsetWindowOrg(0, -200); // what follows stands 200 lower
        EXPECT_EQ(before, CPoint(-100, 0));
        EXPECT_EQ(dc.GetWindowOrg(), CPoint(-100, -200));
        dc.FillSolidRect(0, 0, 300, 200, RGB(0, 0, 0));
        // The origin goes back to zero so that the shift does not outlast the page's drawing.
        dc.SetWindowOrg(0, 0);
        good = dc.EndPage() > 0;
        pages += good ? 1 : 0;
    }
    if (good)
        dc.EndDoc();
    else
        dc.AbortDoc();
    dc.DeleteDC();
    return pages;
}

TEST(Printing, APlainWindowsJobPrintsToThePdfChosenInTheDialog) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("programm.pdf");
    CWnd owner;
    // The window's text becomes the document's title, as PrintTwoPages reads it from its owner.
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Programm 1", WS_POPUP | WS_VISIBLE, 0, 0, 100, 30, nullptr, nullptr));
    {
        afxwin::testing::ModalResponder responder;
        // The function runs while DoModal is waiting inside PrintTwoPages. A failed ASSERT in it
        // leaves only this function, not the test.
        responder.ExpectDriven(
            afxwin::ModalKind::Dialog,
            [&](HWND h) {
                auto* qt = afxwin::testing::WidgetOf(h)->findChild<QPrintDialog*>();
                ASSERT_NE(qt, nullptr);
                // The user picks the PDF printer, names the file and presses OK.
                auto* printers = qt->findChild<QComboBox*>("printers");
                auto* file = qt->findChild<QLineEdit*>("filename");
                ASSERT_NE(printers, nullptr);
                ASSERT_NE(file, nullptr);
                // The entry is found by its text, since its position depends on the printers the
                // machine has; findText gives -1 when none matches.
                const int pdfPrinter = printers->findText("PDF", Qt::MatchContains);
                ASSERT_GE(pdfPrinter, 0);
                printers->setCurrentIndex(pdfPrinter);
                file->setText(pdf);
                // The dialog may hold several button boxes, and button() gives null for one
                // without an OK button.
                for (auto* box : qt->findChildren<QDialogButtonBox*>())
                    if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
                        ok->click();
            },
            "Drucken");
        EXPECT_EQ(PrintTwoPages(owner), 2);
    }
    ASSERT_EQ(afxwin::testing::PdfPageCount(pdf), 2);
    constexpr int kRenderDpi = 40;
    const QImage first = afxwin::testing::RenderPdfPage(pdf, 1, kRenderDpi);
    ASSERT_FALSE(first.isNull()) << "pdftoppm (poppler-utils) missing or failed";
    QDir().mkpath(QString::fromStdString(afxwin::testing::ArtefactFolder()));
    first.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/gdi-plain-window-print.png"));
    // The printable area's thousandths on the rendered paper (the printer's offsets from a DC
    // of the same printer).
    CDC probe;
    // No document is started on this DC; it serves only to read the page's measures, because the
    // job's own DC was deleted inside PrintTwoPages.
    ASSERT_TRUE(probe.CreateDC(nullptr, nullptr, folder.filePath("probe.pdf").toStdString().c_str(), nullptr));
    const PageGeometry page{probe.GetDeviceCaps(PHYSICALOFFSETX), probe.GetDeviceCaps(PHYSICALOFFSETY),
                            probe.GetDeviceCaps(HORZRES), probe.GetDeviceCaps(VERTRES),
                            probe.GetDeviceCaps(LOGPIXELSX)};
    const auto colourAt = [&](int x, int y) { return first.pixelColor(page.OnPaper(x, y, kRenderDpi)); };
    // The three samples pin the shift: (250, 300) lies inside the moved block, (250, 100) would be
    // black had the block not moved down, and (50, 300) had it not moved right.
    EXPECT_LE(afxwin::testing::ColourDistance(colourAt(250, 300), Qt::black), 6) << "moved right and down";
    EXPECT_LE(afxwin::testing::ColourDistance(colourAt(250, 100), Qt::white), 6) << "not where the origin was";
    EXPECT_LE(afxwin::testing::ColourDistance(colourAt(50, 300), Qt::white), 6);
    owner.DestroyWindow();
}

TEST(Printing, PrintInfoCountsPagesFromTheFirstToTheLast) {
    CPrintInfo info;
    EXPECT_EQ(info.m_nCurPage, 1u);
    EXPECT_FALSE(info.m_bPreview);
    EXPECT_TRUE(info.m_bContinuePrinting);
    EXPECT_EQ(info.m_pPD, nullptr);
    EXPECT_EQ(info.GetMinPage(), 1u);
    info.SetMaxPage(3);
    EXPECT_EQ(info.GetFromPage(), 1u); // all pages, as none were chosen
    EXPECT_EQ(info.GetToPage(), 3u);
    CPrintDialog dialog(FALSE, PD_ALLPAGES);
    info.m_pPD = &dialog;
    EXPECT_EQ(info.GetToPage(), 3u); // all pages chosen
    // With PD_PAGENUMS set, the range comes from the dialog's two page fields instead of the
    // document's limits: 1 to 3 becomes 2 to 2, although the maximum page is still 3.
    dialog.m_pd.Flags = (dialog.m_pd.Flags & ~PD_ALLPAGES) | PD_PAGENUMS;
    dialog.m_pd.nFromPage = 2;
    dialog.m_pd.nToPage = 2;
    EXPECT_EQ(info.GetFromPage(), 2u);
    EXPECT_EQ(info.GetToPage(), 2u);
    info.m_rectDraw.SetRect(0, 0, 4960, 7015);
    EXPECT_EQ(info.m_rectDraw.Width(), 4960);
}

} // namespace
