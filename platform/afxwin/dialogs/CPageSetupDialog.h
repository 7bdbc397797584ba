// The page set-up dialog: Qt's page set-up dialog (paper, orientation, margins) inside a window
// of the layer. Sizes and margins are in hundredths of a millimetre, the measure of the German
// locale, or with PSD_INTHOUSANDTHSOFINCHES in thousandths of an inch. A test's answerer
// answers the dialog titled "Seite einrichten" with IDOK to take the page as proposed, or
// drives it.
#pragma once

#include "afxwin/dialogs/CCommonDialog.h"

#include <memory>

class QPageSetupDialog;
class QPrinter;

struct PAGESETUPDLG {
    DWORD lStructSize;
    HWND hwndOwner;
    DWORD Flags;
    POINT ptPaperSize;
    RECT rtMinMargin;
    RECT rtMargin;
};

class CPageSetupDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPageSetupDialog)
public:
    explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INWININIINTLMEASURE, CWnd* pParentWnd = nullptr);
    ~CPageSetupDialog() override;

    PAGESETUPDLG m_psd{};

    INT_PTR DoModal() override;
    // Makes a context for the printer with the chosen page; the caller owns it.
    HDC CreatePrinterDC();
    CSize GetPaperSize() const;
    // The chosen margins and the printer's least margins; either may be null.
    void GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const;

    // The layer's own: the printer as configured.
    QPrinter& Printer() { return *m_printer; }

protected:
    BOOL CreateDialogWindow(CWnd* pParentWnd) override;

private:
    void OfferMargins();
    void TakeChoice();

    std::unique_ptr<QPrinter> m_printer;
};
