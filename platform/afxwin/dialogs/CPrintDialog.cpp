#include "afxwin/dialogs/CPrintDialog.h"

#include "afxwin/dialogs/PrinterCopy.h"
#include "afxwin/gdi/DeviceContext.h"
#include "afxwin/window/QtText.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {

constexpr DWORD kRangeFlags = PD_SELECTION | PD_PAGENUMS | PD_CURRENTPAGE;
constexpr WORD kLastPage = 0xFFFF;

QPrinter::PrintRange RangeOf(DWORD flags) {
    if (flags & PD_PAGENUMS)
        return QPrinter::PageRange;
    if (flags & PD_SELECTION)
        return QPrinter::Selection;
    return (flags & PD_CURRENTPAGE) ? QPrinter::CurrentPage : QPrinter::AllPages;
}

DWORD FlagOf(QPrinter::PrintRange range) {
    switch (range) {
    case QPrinter::PageRange:
        return PD_PAGENUMS;
    case QPrinter::Selection:
        return PD_SELECTION;
    case QPrinter::CurrentPage:
        return PD_CURRENTPAGE;
    default:
        return PD_ALLPAGES;
    }
}

} // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nFromPage = 1;
    m_pd.nToPage = kLastPage;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = kLastPage;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() = default;

BOOL CPrintDialog::CreateDialogWindow(CWnd* pParentWnd) {
    auto* dialog = new QPrintDialog(m_printer.get());
    OfferChoice(*dialog);
    return CreateAround(pParentWnd, (m_pd.Flags & PD_PRINTSETUP) ? "Druckeinrichtung" : "Drucken", dialog);
}

// The caller's structure decides what the dialog offers and proposes.
void CPrintDialog::OfferChoice(QPrintDialog& dialog) {
    const bool setup = (m_pd.Flags & PD_PRINTSETUP) != 0;
    // Qt offers a page range as soon as it has bounds, so the options come after them.
    dialog.setMinMax(m_pd.nMinPage, std::max(m_pd.nMinPage, m_pd.nMaxPage));
    // Qt's file output is a printer of its own (PDF), not the system's print-to-file check box
    // that PD_HIDEPRINTTOFILE hides; it stays, so that a machine without printers can print.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !setup && !(m_pd.Flags & PD_NOSELECTION));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, !setup && !(m_pd.Flags & PD_NOPAGENUMS));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, !setup && !(m_pd.Flags & PD_NOCURRENTPAGE));
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    m_printer->setCopyCount(std::max<int>(1, m_pd.nCopies));
    m_printer->setCollateCopies((m_pd.Flags & PD_COLLATE) != 0);
    m_printer->setPrintRange(setup ? QPrinter::AllPages : RangeOf(m_pd.Flags));
    if (m_pd.Flags & PD_PAGENUMS)
        m_printer->setFromTo(m_pd.nFromPage, m_pd.nToPage);
}

// The printer as the user left it goes back into the caller's structure.
void CPrintDialog::TakeChoice() {
    m_pd.nCopies = static_cast<WORD>(m_printer->copyCount());
    m_pd.Flags &= ~(kRangeFlags | PD_COLLATE);
    m_pd.Flags |= m_printer->collateCopies() ? PD_COLLATE : 0;
    if (!(m_pd.Flags & PD_PRINTSETUP))
        m_pd.Flags |= FlagOf(m_printer->printRange());
    if (m_pd.Flags & PD_PAGENUMS) {
        m_pd.nFromPage = static_cast<WORD>(m_printer->fromPage());
        m_pd.nToPage = static_cast<WORD>(m_printer->toPage());
    }
    if (m_pd.Flags & PD_RETURNDC)
        CreatePrinterDC();
}

INT_PTR CPrintDialog::DoModal() {
    m_pd.hDC = nullptr;
    const INT_PTR result = CCommonDialog::DoModal();
    if (result != IDOK)
        return IDCANCEL;
    TakeChoice();
    return IDOK;
}

BOOL CPrintDialog::GetDefaults() {
    m_printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    m_pd.hDC = nullptr;
    TakeChoice();
    return TRUE;
}

HDC CPrintDialog::GetPrinterDC() const {
    return (m_pd.Flags & PD_RETURNDC) ? m_pd.hDC : nullptr;
}

HDC CPrintDialog::CreatePrinterDC() {
    m_pd.hDC = afxwin::CreatePrinterDC(afxwin::CopyOfPrinter(*m_printer));
    return m_pd.hDC;
}

CString CPrintDialog::GetDeviceName() const {
    // Qt's file output has no device name of its own; it is the PDF printer.
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return "PDF";
    return afxwin::FromQString(m_printer->printerName()).c_str();
}

int CPrintDialog::GetCopies() const {
    return m_pd.nCopies;
}
