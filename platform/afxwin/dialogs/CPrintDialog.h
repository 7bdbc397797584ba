// The print dialog: Qt's print dialog inside a window of the layer. It keeps the printer the
// user configures (device, copies, collation, page range) and hands a copy of it to the drawing
// layer for a printer device context. As print set-up only (PD_PRINTSETUP) it offers the
// printer without the page range. A test's answerer answers the dialog titled "Drucken" (or
// "Druckeinrichtung") with IDOK to take the printer as proposed, or drives it.
#pragma once

#include "afxwin/dialogs/CCommonDialog.h"

#include <memory>

class QPrinter;
class QPrintDialog;

struct PRINTDLG {
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
};

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;

    PRINTDLG m_pd{};

    INT_PTR DoModal() override;
    // Takes the default printer without showing anything (and its context with PD_RETURNDC).
    BOOL GetDefaults();
    // The context DoModal or GetDefaults made with PD_RETURNDC; the caller owns it.
    HDC GetPrinterDC() const;
    // Makes a context for the chosen printer into m_pd.hDC; the caller owns it.
    HDC CreatePrinterDC();

    CString GetDeviceName() const;
    int GetCopies() const;
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

    // The layer's own: the printer as configured (a test sets its output file here).
    QPrinter& Printer() { return *m_printer; }

protected:
    BOOL CreateDialogWindow(CWnd* pParentWnd) override;

private:
    void OfferChoice(QPrintDialog& dialog);
    void TakeChoice();

    std::unique_ptr<QPrinter> m_printer;
};
