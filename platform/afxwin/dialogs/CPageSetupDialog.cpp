/*
 * Couples a printer held by the dialog with the caller's structure m_psd, whose sizes are whole
 * numbers in one of two units chosen by its flags. The caller's margins go into the printer before
 * Qt's dialog is built on it, and after IDOK paper size and margins are read back from the
 * printer. The getters answer from m_psd, while printer contexts are made from the printer itself.
 */
#include "afxwin/dialogs/CPageSetupDialog.h"

#include "afxwin/dialogs/PrinterCopy.h"
#include "afxwin/dialogs/PrinterDC.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <cmath>

IMPLEMENT_DYNAMIC(CPageSetupDialog, CCommonDialog)

namespace {

// The structure's unit: in Qt's unit, and how many of the structure's make one of Qt's.
struct Measure {
    QPageLayout::Unit unit;
    double scale;
};

// The scale converts both ways: with 100 per millimetre a stored 2500 is 25 mm, and with 1000 per
// inch a stored 500 is half an inch.
Measure MeasureOf(DWORD flags) {
    return (flags & PSD_INTHOUSANDTHSOFINCHES) ? Measure{QPageLayout::Inch, 1000.0}
                                               : Measure{QPageLayout::Millimeter, 100.0};
}

// Rounds to the nearest unit, since a product that lands just below a whole number would lose one
// unit by plain truncation.
LONG Scaled(qreal value, const Measure& measure) {
    return static_cast<LONG>(std::lround(value * measure.scale));
}

RECT RectOf(const QMarginsF& margins, const Measure& measure) {
    return RECT{Scaled(margins.left(), measure), Scaled(margins.top(), measure), Scaled(margins.right(), measure),
                Scaled(margins.bottom(), measure)};
}

} // namespace

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_psd.lStructSize = sizeof m_psd;
    m_psd.Flags = dwFlags;
    // Fills m_psd from the fresh printer, so that the getters have values before DoModal runs. A
    // caller's own margins must therefore be set after construction.
    TakeChoice();
}

CPageSetupDialog::~CPageSetupDialog() = default;

BOOL CPageSetupDialog::CreateDialogWindow(CWnd* pParentWnd) {
    OfferMargins();
    return CreateAround(pParentWnd, "Seite einrichten", new QPageSetupDialog(m_printer.get()));
}

// With PSD_MARGINS the caller's margins are the proposal.
void CPageSetupDialog::OfferMargins() {
    if (!(m_psd.Flags & PSD_MARGINS))
        return;
    const Measure measure = MeasureOf(m_psd.Flags);
    const RECT& r = m_psd.rtMargin;
    m_printer->setPageMargins(QMarginsF(r.left / measure.scale, r.top / measure.scale, r.right / measure.scale,
                                        r.bottom / measure.scale),
                              measure.unit);
}

void CPageSetupDialog::TakeChoice() {
    const Measure measure = MeasureOf(m_psd.Flags);
    // This is a copy, so changing its units leaves the printer's layout alone. fullRect follows
    // the orientation, so landscape paper reports the longer side as its width.
    QPageLayout layout = m_printer->pageLayout();
    layout.setUnits(measure.unit);
    const QRectF paper = layout.fullRect();
    m_psd.ptPaperSize = POINT{Scaled(paper.width(), measure), Scaled(paper.height(), measure)};
    m_psd.rtMargin = RectOf(layout.margins(), measure);
    m_psd.rtMinMargin = RectOf(layout.minimumMargins(), measure);
}

INT_PTR CPageSetupDialog::DoModal() {
    // After anything but IDOK the structure keeps the values it had before the dialog.
    if (CCommonDialog::DoModal() != IDOK)
        return IDCANCEL;
    TakeChoice();
    return IDOK;
}

HDC CPageSetupDialog::CreatePrinterDC() {
    // The context gets a copy of the printer, which leaves m_printer with the dialog for further
    // use.
    return afxwin::CreatePrinterDC(afxwin::CopyOfPrinter(*m_printer));
}

CSize CPageSetupDialog::GetPaperSize() const {
    return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y);
}

void CPageSetupDialog::GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const {
    if (lpRectMargins != nullptr)
        *lpRectMargins = m_psd.rtMargin;
    if (lpRectMinMargins != nullptr)
        *lpRectMinMargins = m_psd.rtMinMargin;
}
