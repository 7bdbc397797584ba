/*
 * Notes each printing callback in steps and draws one black block per page, so that a test can
 * compare the order of a job and the place of its ink. OnBeginPrinting keeps the device's
 * measures. OnPrint stores the page's rectangle and number before the base class draws, and OnDraw
 * reads both to place the block.
 */
#include "PrintingView.h"

#include "afxwin/dialogs/CPrintDialog.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/gdi/CDC.h"

#include <QPrinter>

BEGIN_MESSAGE_MAP(PrintingView, CView)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

BOOL PrintingView::OnPreparePrinting(CPrintInfo* pInfo) {
    steps.push_back("prepare");
    if (pageCount != 0)
        pInfo->SetMaxPage(pageCount);
    pInfo->m_pPD->Printer().setOutputFormat(QPrinter::PdfFormat);
    pInfo->m_pPD->Printer().setOutputFileName(output);
    return DoPreparePrinting(pInfo);
}

void PrintingView::OnBeginPrinting(CDC* pDC, CPrintInfo*) {
    steps.push_back(pDC->IsPrinting() ? "begin" : "begin on screen");
    dpi = pDC->GetDeviceCaps(LOGPIXELSX);
    printable.SetRect(pDC->GetDeviceCaps(PHYSICALOFFSETX), pDC->GetDeviceCaps(PHYSICALOFFSETY),
                      pDC->GetDeviceCaps(PHYSICALOFFSETX) + pDC->GetDeviceCaps(HORZRES),
                      pDC->GetDeviceCaps(PHYSICALOFFSETY) + pDC->GetDeviceCaps(VERTRES));
    paper = CSize(pDC->GetDeviceCaps(PHYSICALWIDTH), pDC->GetDeviceCaps(PHYSICALHEIGHT));
}

void PrintingView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    pDC->SetMapMode(MM_LOMETRIC);
    // pInfo is null when the screen is painted, so only the pages of a print job enter steps.
    if (pInfo != nullptr)
        steps.push_back("dc " + std::to_string(pInfo->m_nCurPage));
}

void PrintingView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    steps.push_back("print " + std::to_string(pInfo->m_nCurPage));
    drawAreas.push_back(pInfo->m_rectDraw);
    previewed = pInfo->m_bPreview != FALSE;
    m_page = pInfo->m_nCurPage;
    CView::OnPrint(pDC, pInfo);
}

void PrintingView::OnEndPrinting(CDC*, CPrintInfo*) {
    steps.push_back("end");
}

void PrintingView::OnDraw(CDC* pDC) {
    if (!pDC->IsPrinting()) {
        pDC->TextOut(20, -20, "Ansicht"); // so that a screenshot shows the view
        return;
    }
    // Needs OnPrint to have run, as back() on an empty vector is undefined. For an area from (0,
    // 0) to (2000, -2800) page 2 starts at (1000, -1400), and the negative height draws the block
    // downwards.
    const CRect& area = drawAreas.back();
    const CPoint corner = m_page == 1 ? area.TopLeft() : area.CenterPoint();
    pDC->FillSolidRect(corner.x, corner.y, area.Width() / 2, area.Height() / 2, RGB(0, 0, 0));
}
