/*
 * Hosts a rich edit window as a view and prints its text through a Qt document. OnBeginPrinting
 * clones the control's document and lays it out in pages for the printer, OnPrepareDC ends the job
 * after the last of them, OnPrint draws one page, and OnEndPrinting drops the clone. TextArea
 * gives layout and drawing the same rectangle, so both must see the same margins during a job.
 */
#include "afxwin/docview/CRichEditView.h"

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/docview/CPrintInfo.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/DeviceContext.h"
#include "afxwin/window/WindowTable.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

IMPLEMENT_DYNCREATE(CRichEditView, CCtrlView)

BEGIN_MESSAGE_MAP(CRichEditView, CCtrlView)
ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

constexpr long kMaxTextSize = 0x0FFFFFFF;

constexpr double kTwipsPerInch = 1440.0;
// The text is laid out as on the screen and scaled to the printer, so that fonts sized in
// pixels print as large as they show.
constexpr double kScreenDpi = 96.0;

} // namespace

CRichEditView::CRichEditView() : CCtrlView("RichEdit20A", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL) {}

CRichEditView::~CRichEditView() {
    // m_edit only borrows the view's handle; clearing it keeps the member's destructor from acting
    // on a window that it does not own.
    m_edit.m_hWnd = nullptr;
}

int CRichEditView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CCtrlView::OnCreate(lpCreateStruct) != 0)
        return -1;
    GetRichEditCtrl().LimitText(kMaxTextSize);
    return 0;
}

CRichEditCtrl& CRichEditView::GetRichEditCtrl() const {
    // Set anew on each call, so the reference follows the view's current handle, null before
    // creation included.
    m_edit.m_hWnd = m_hWnd;
    return m_edit;
}

QRectF CRichEditView::TextArea(CDC* pDC) const {
    const double dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const double dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    // Device units count from the printable corner, hence the offset: 1800 twips at 600 dpi are
    // 750 dots, and with a physical offset of 100 the text starts at 650.
    const double left = m_rectMargin.left * dpiX / kTwipsPerInch - pDC->GetDeviceCaps(PHYSICALOFFSETX);
    const double top = m_rectMargin.top * dpiY / kTwipsPerInch - pDC->GetDeviceCaps(PHYSICALOFFSETY);
    const double right = pDC->GetDeviceCaps(PHYSICALWIDTH) - m_rectMargin.right * dpiX / kTwipsPerInch -
                         pDC->GetDeviceCaps(PHYSICALOFFSETX);
    const double bottom = pDC->GetDeviceCaps(PHYSICALHEIGHT) - m_rectMargin.bottom * dpiY / kTwipsPerInch -
                          pDC->GetDeviceCaps(PHYSICALOFFSETY);
    // Margins inside the paper's unprintable edge shrink to the printable area.
    const QRectF printable(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    return QRectF(QPointF(left, top), QPointF(right, bottom)).intersected(printable);
}

void CRichEditView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CCtrlView::OnBeginPrinting(pDC, pInfo);
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    auto* edit = record != nullptr ? qobject_cast<QTextEdit*>(record->widget.data()) : nullptr;
    // A clone takes the printer's page size, so the text on the screen is not laid out again.
    // Without a text widget an empty document stands in, and the job still has one page.
    m_printText.reset(edit != nullptr ? edit->document()->clone() : new QTextDocument);
    const QRectF area = TextArea(pDC);
    // At 600 dpi the scale is 6.25, so an area 3600 dots wide is laid out 576 units wide. The
    // lower bound of 1 keeps the page size positive when the margins leave no area.
    const double scale = pDC->GetDeviceCaps(LOGPIXELSX) / kScreenDpi;
    m_printText->setPageSize(QSizeF(std::max(area.width() / scale, 1.0), std::max(area.height() / scale, 1.0)));
    if (pInfo != nullptr)
        pInfo->SetMaxPage(static_cast<UINT>(std::max(m_printText->pageCount(), 1)));
}

void CRichEditView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CCtrlView::OnPrepareDC(pDC, pInfo);
    // Set after the base class has run, so this answer is the one that stands.
    if (pInfo != nullptr && pDC->IsPrinting() && m_printText)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage <= static_cast<UINT>(std::max(m_printText->pageCount(), 1));
}

// The page's slice of the laid-out text, drawn in the device units of the page.
void CRichEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    afxwin::DeviceContext* device = afxwin::DeviceContext::Find(pDC->m_hDC);
    if (!m_printText || device == nullptr || device->Painter() == nullptr || pInfo == nullptr)
        return;
    const QRectF area = TextArea(pDC);
    const double scale = pDC->GetDeviceCaps(LOGPIXELSX) / kScreenDpi;
    const QSizeF page = m_printText->pageSize();
    const double pageTop = (pInfo->m_nCurPage - 1) * page.height();
    QPainter& painter = *device->Painter();
    // The painter belongs to the device context, so its transform and clip are put back
    // afterwards.
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    // Moves the page's slice up to the area's corner: with pages 900 high, page 3 starts at 1800
    // and shows 1800 to 2700. This shift comes after the scaling because it is in layout units.
    painter.translate(0, -pageTop);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, pageTop, page.width(), page.height());
    // Cuts off lines of the neighbouring pages; the rectangle is in document coordinates, so it
    // must follow the transforms.
    painter.setClipRect(context.clip, Qt::IntersectClip);
    m_printText->documentLayout()->draw(&painter, context);
    painter.restore();
}

void CRichEditView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    m_printText.reset();
    CCtrlView::OnEndPrinting(pDC, pInfo);
}
