/*
 * Connects a window to a document for drawing, command routing and printing. Creation attaches the
 * view to the document named in the create context, and from then on commands the view does not
 * handle go to that document. Painting and printing share OnPrepareDC and end in OnDraw, so a
 * derived view needs one drawing routine. A print job runs from OnFilePrint through PrintPages to
 * PrintPage, with the CPrintInfo carrying page numbers and the stop flag between the steps. The
 * object deletes itself once its window is gone.
 */
#include "afxwin/docview/CView.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CDocument.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CPreviewView.h"
#include "afxwin/docview/CPrintInfo.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/dialogs/CPrintDialog.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/window/MessageBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CView, CWnd)

namespace {

const char* const kPrintNotStarted = "Der Druckauftrag konnte nicht gestartet werden.";

} // namespace

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() = default;

// The document is told first, so that it does not keep a pointer to a deleted view.
CView::~CView() {
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const {
    return CFrameWnd::ParentFrameOf(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The creation parameter is read as a CCreateContext without a check of its type, so a caller
    // passes that or null. With null, or a context without a document, the view starts unattached.
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

// A command goes to the view, then to its document.
BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

// The sender already shows its own change and is skipped; a null sender, as OnInitialUpdate
// passes, repaints the view.
void CView::OnUpdate(CView* pSender, LPARAM, CObject*) {
    if (pSender != this)
        Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
    if (bActivate && pActivateView == this && GetFocus() != this)
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

void CView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    // A maximum of 0xFFFF stands for an uncounted job: page 1 sets the flag, page 2 clears it and
    // PrintPages stops. With a counted maximum, say 3, the flag is set on each page.
    if (pInfo != nullptr && pDC->IsPrinting())
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    CPrintDialog* dialog = pInfo->m_pPD;
    if (dialog == nullptr)
        return FALSE;
    // The dialog offers the view's pages; its range fields are 16 bits wide.
    dialog->m_pd.nMinPage = static_cast<WORD>(std::min<UINT>(pInfo->GetMinPage(), 0xFFFF));
    dialog->m_pd.nMaxPage = static_cast<WORD>(std::min<UINT>(pInfo->GetMaxPage(), 0xFFFF));
    // The range starts as the whole document, which is also what a job without the dialog prints.
    dialog->m_pd.nFromPage = dialog->m_pd.nMinPage;
    dialog->m_pd.nToPage = dialog->m_pd.nMaxPage;
    const bool withoutDialog = pInfo->m_bDirect || pInfo->m_bPreview;
    if (withoutDialog ? !dialog->GetDefaults() : dialog->DoModal() != IDOK)
        return FALSE;
    return dialog->GetPrinterDC() != nullptr;
}

void CView::OnFilePrint() {
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION, this);
    CPrintInfo info;
    info.m_pPD = &dialog;
    const MSG* message = GetCurrentMessage();
    // The current message is the menu's WM_COMMAND, whose low word holds the command id; that
    // tells the direct command from the one that shows the dialog.
    info.m_bDirect = message != nullptr && LOWORD(message->wParam) == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&info) || dialog.GetPrinterDC() == nullptr)
        return;
    CDC dc;
    dc.Attach(dialog.GetPrinterDC());
    dc.m_bPrinting = TRUE;
    OnBeginPrinting(&dc, &info);
    const CString title = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    DOCINFO document{sizeof(DOCINFO), title, nullptr, nullptr, 0};
    // A job the printer refused at its start has nothing to throw away, but the user is told.
    const bool started = dc.StartDoc(&document) > 0;
    if (started) {
        if (PrintPages(dc, info))
            dc.EndDoc();
        else
            dc.AbortDoc();
    }
    // This runs for a refused or aborted job too, so whatever OnBeginPrinting set up is released
    // while the DC still exists.
    OnEndPrinting(&dc, &info);
    dc.DeleteDC();
    if (!started)
        AfxMessageBox(kPrintNotStarted, MB_OK | MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview() {
    CPreviewView::Open(this);
}

// Stopping because m_bContinuePrinting is off counts as success, so the job is ended and the pages
// so far are printed; false makes OnFilePrint abort it. The last page is asked for again on each
// round.
bool CView::PrintPages(CDC& dc, CPrintInfo& info) {
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= info.GetToPage(); ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (!PrintPage(dc, info))
            return false;
    }
    return true;
}

// The view draws into the page's printable area, in its own logical units.
bool CView::PrintPage(CDC& dc, CPrintInfo& info) {
    if (dc.StartPage() <= 0)
        return false;
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    // The conversion uses the mapping that OnPrepareDC set for this page, so the rectangle is made
    // anew each time.
    dc.DPtoLP(&info.m_rectDraw);
    OnPrint(&dc, &info);
    return dc.EndPage() > 0;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

// Taking the focus makes the view its frame's active view, so that commands reach it.
void CView::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    CFrameWnd* frame = GetParentFrame();
    if (frame != nullptr && frame->GetActiveView() != this)
        frame->SetActiveView(this, FALSE);
}

void CView::OnDestroy() {
    CFrameWnd* frame = GetParentFrame();
    // The frame must drop its pointer while the view still exists, since PostNcDestroy deletes the
    // object.
    if (frame != nullptr && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

// Views are made by their class (CreateObject) and go with their windows.
void CView::PostNcDestroy() {
    // The view must therefore be allocated with new, and no member may be touched after this line.
    delete this;
}
