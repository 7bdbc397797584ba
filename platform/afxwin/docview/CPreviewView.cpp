#include "afxwin/docview/CPreviewView.h"

#include "afxwin/docview/CControlBar.h"
#include "afxwin/docview/CDocument.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/gdi/DeviceContext.h"
#include "afxwin/window/WindowTable.h"

#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>

IMPLEMENT_DYNAMIC(CPreviewView, CView)

BEGIN_MESSAGE_MAP(CPreviewView, CView)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
END_MESSAGE_MAP()

namespace {

struct PreviewButton {
    UINT id;
    const char* text;
};

constexpr const char* kOnePage = "Eine Seite";
constexpr const char* kTwoPages = "Zwei Seiten";

// In the order the row shows them; the page-count button names what a click changes to. The
// texts are cp1252, their letters beyond ASCII written in octal so that none runs into the next.
constexpr PreviewButton kButtons[] = {
    {AFX_ID_PREVIEW_PRINT, "Drucken\205"},       {AFX_ID_PREVIEW_NEXT, "N\344chste Seite"},
    {AFX_ID_PREVIEW_PREV, "Vorherige Seite"},    {AFX_ID_PREVIEW_NUMPAGE, kTwoPages},
    {AFX_ID_PREVIEW_ZOOMIN, "Vergr\366\337ern"}, {AFX_ID_PREVIEW_ZOOMOUT, "Verkleinern"},
    {AFX_ID_PREVIEW_CLOSE, "Schlie\337en"},
};

constexpr int kRowMargin = 4;

QWidget* WidgetOf(HWND hWnd) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    return record != nullptr ? record->widget.data() : nullptr;
}

} // namespace

CPreviewView::CPreviewView() : m_dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION) {
    m_info.m_pPD = &m_dialog;
    m_info.m_bPreview = TRUE;
    m_info.m_nNumPreviewPages = 1;
}

CPreviewView::~CPreviewView() {
    EndPrinting();
}

BOOL CPreviewView::Open(CView* pPrintView) {
    CFrameWnd* frame = pPrintView != nullptr ? pPrintView->GetParentFrame() : nullptr;
    if (frame == nullptr)
        return FALSE;
    auto* preview = new CPreviewView;
    if (!preview->Prepare(pPrintView)) {
        delete preview;
        return FALSE;
    }
    return preview->TakeOverFrame(frame) ? TRUE : FALSE; // a window that failed deleted its view
}

// The view's own preparation with the default printer; its device context stays for the pages.
bool CPreviewView::Prepare(CView* pPrintView) {
    if (!pPrintView->OnPreparePrinting(&m_info) || m_dialog.GetPrinterDC() == nullptr) {
        if (m_dialog.GetPrinterDC() != nullptr)
            ::DeleteDC(m_dialog.GetPrinterDC());
        return false;
    }
    m_pPrintView = pPrintView;
    m_hPrintView = pPrintView->m_hWnd;
    m_dcPrint.Attach(m_dialog.GetPrinterDC());
    m_dcPrint.m_bPrinting = TRUE;
    m_pPrintView->OnBeginPrinting(&m_dcPrint, &m_info);
    return true;
}

bool CPreviewView::TakeOverFrame(CFrameWnd* frame) {
    m_pFrame = frame;
    if (!Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), frame, AFX_IDW_PANE_SAVE))
        return false;
    if (CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST)) {
        m_hPane = pane->m_hWnd;
        pane->SetDlgCtrlID(AFX_IDW_PANE_SAVE);
        pane->ShowWindow(SW_HIDE);
    }
    SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    for (CWnd* child = frame->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        auto* bar = dynamic_cast<CControlBar*>(child);
        if (bar != nullptr && bar->IsVisible()) {
            m_hiddenBars.push_back(bar->m_hWnd);
            bar->ShowWindow(SW_HIDE);
        }
    }
    m_hMenu = frame->GetMenuHandle();
    if (m_hMenu != nullptr)
        frame->SetMenu(nullptr);
    // The frame's keys would reach the hidden view; the preview has its buttons.
    m_hAccel = frame->m_hAccelTable;
    frame->m_hAccelTable = nullptr;

    CreateButtons();
    QPrinter* printer = Printer();
    // The printer DC takes a PDF printer only with a file, but the preview records the pages
    // and writes none.
    if (printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty())
        printer->setOutputFileName(QDir::temp().filePath(QStringLiteral("afxwin-preview.pdf")));
    m_preview = new QPrintPreviewWidget(printer, WidgetOf(m_hWnd));
    QObject::connect(m_preview, &QPrintPreviewWidget::paintRequested, m_preview, [this] { RenderPages(); });
    m_preview->updatePreview();
    m_preview->show();
    ShowWindow(SW_SHOW);
    frame->SetActiveView(this);
    frame->RecalcLayout();
    ShowState();
    return true;
}

void CPreviewView::CreateButtons() {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i].Create(kButtons[i].text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(0, 0, 0, 0),
                            this, kButtons[i].id);
}

// The view's pages, each through OnPrepareDC and OnPrint, onto the printer as the preview
// records it. Nothing reaches the printer itself, so a job that stops early keeps its pages.
void CPreviewView::RenderPages() {
    CDocument* document = m_pPrintView->GetDocument();
    const CString title = document != nullptr ? document->GetTitle() : CString();
    DOCINFO info{sizeof(DOCINFO), title, nullptr, nullptr, 0};
    if (m_dcPrint.StartDoc(&info) <= 0)
        return;
    m_pPrintView->PrintPages(m_dcPrint, m_info);
    m_dcPrint.EndDoc();
}

QPrinter* CPreviewView::Printer() const {
    return afxwin::DeviceContext::Find(m_dcPrint.m_hDC)->Printer();
}

UINT CPreviewView::GetPageCount() const {
    return m_preview ? static_cast<UINT>(std::max(m_preview->pageCount(), 0)) : 0;
}

void CPreviewView::SetCurrentPage(UINT nPage) {
    m_nCurrentPage = std::clamp<UINT>(nPage, 1, std::max<UINT>(GetPageCount(), 1));
    ShowState();
}

// The preview widget and the buttons follow the page, the number of pages and the zoom.
void CPreviewView::ShowState() {
    if (!m_preview)
        return;
    m_info.m_nCurPage = m_nCurrentPage;
    m_info.m_nNumPreviewPages = m_nPages;
    m_preview->setViewMode(m_nPages == 2 ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
    if (m_zoom == kWholePage)
        m_preview->fitInView();
    else if (m_zoom == kPageWidth)
        m_preview->fitToWidth();
    else
        m_preview->setZoomFactor(1.0);
    m_preview->setCurrentPage(static_cast<int>(m_nCurrentPage));

    const UINT pages = GetPageCount();
    GetDlgItem(AFX_ID_PREVIEW_NEXT)->EnableWindow(m_nCurrentPage + m_nPages - 1 < pages);
    GetDlgItem(AFX_ID_PREVIEW_PREV)->EnableWindow(m_nCurrentPage > 1);
    CWnd* numPages = GetDlgItem(AFX_ID_PREVIEW_NUMPAGE);
    numPages->SetWindowText(m_nPages == 1 ? kTwoPages : kOnePage);
    numPages->EnableWindow(m_zoom == kWholePage && (pages > 1 || m_nPages > 1));
    GetDlgItem(AFX_ID_PREVIEW_ZOOMIN)->EnableWindow(m_zoom != kActualSize);
    GetDlgItem(AFX_ID_PREVIEW_ZOOMOUT)->EnableWindow(m_zoom != kWholePage);
}

void CPreviewView::OnDraw(CDC*) {} // the preview widget draws the pages

// The buttons in a row at the top, each as wide as its text wants; the pages below.
void CPreviewView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    int left = kRowMargin;
    int rowHeight = 0;
    for (CButton& button : m_buttons) {
        QWidget* widget = WidgetOf(button.m_hWnd);
        if (widget == nullptr)
            continue;
        const QSize size = widget->sizeHint();
        button.MoveWindow(left, kRowMargin, size.width(), size.height());
        left += size.width() + kRowMargin;
        rowHeight = std::max(rowHeight, size.height());
    }
    const int top = rowHeight + 2 * kRowMargin;
    if (m_preview)
        m_preview->setGeometry(0, top, std::max(cx, 0), std::max(cy - top, 0));
}

void CPreviewView::OnNextPage() {
    SetCurrentPage(m_nCurrentPage + 1);
}

void CPreviewView::OnPrevPage() {
    SetCurrentPage(m_nCurrentPage > 1 ? m_nCurrentPage - 1 : 1);
}

void CPreviewView::OnNumPageChange() {
    m_nPages = m_nPages == 1 ? 2 : 1;
    ShowState();
}

void CPreviewView::OnZoomIn() {
    if (m_zoom != kActualSize)
        m_zoom = static_cast<Zoom>(m_zoom + 1);
    ShowState();
}

void CPreviewView::OnZoomOut() {
    if (m_zoom != kWholePage)
        m_zoom = static_cast<Zoom>(m_zoom - 1);
    ShowState();
}

// The job is the view's again: closed, the preview prints it as the view's own command would.
void CPreviewView::OnPreviewPrint() {
    CView* view = m_pPrintView;
    OnPreviewClose();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CPreviewView::OnPreviewClose() {
    RestoreFrame();
    DestroyWindow(); // the view goes with its window
}

void CPreviewView::RestoreFrame() {
    CFrameWnd* frame = m_pFrame;
    SetDlgCtrlID(AFX_IDW_PANE_SAVE);
    ShowWindow(SW_HIDE);
    if (CWnd* pane = CWnd::FromHandle(m_hPane)) {
        pane->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
        pane->ShowWindow(SW_SHOW);
    }
    for (HWND bar : m_hiddenBars)
        ::ShowWindow(bar, SW_SHOWNA);
    if (m_hMenu != nullptr)
        frame->SetMenu(m_hMenu);
    frame->m_hAccelTable = m_hAccel;
    frame->SetActiveView(m_pPrintView);
    frame->RecalcLayout();
}

void CPreviewView::OnDestroy() {
    EndPrinting();
    CView::OnDestroy();
}

// The pages go before the printer that recorded them; the view ends its job while it lives.
void CPreviewView::EndPrinting() {
    if (m_printingEnded || m_dcPrint.m_hDC == nullptr)
        return;
    m_printingEnded = true;
    delete m_preview.data();
    if (CWnd::FromHandlePermanent(m_hPrintView) == m_pPrintView)
        m_pPrintView->OnEndPrinting(&m_dcPrint, &m_info);
    m_dcPrint.DeleteDC();
}
