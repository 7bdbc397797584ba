// The print preview: the pages of a view as they would print, shown by its frame in place of
// the frame's pane, control bars and menu. The view draws them through its own print steps on a
// device context of the default printer, so it measures the page as on paper. A row of buttons
// pages through them, shows one or two at a time, zooms, prints and closes; closing brings the
// frame back as it was, with the printed view active again.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/dialogs/CPrintDialog.h"
#include "afxwin/docview/CPrintInfo.h"
#include "afxwin/docview/CView.h"
#include "afxwin/gdi/CDC.h"

#include <QPointer>
#include <array>
#include <vector>

class QPrintPreviewWidget;
class QPrinter;

// The preview's buttons, as commands to the preview view.
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306
// The control id the frame's own pane carries while the preview stands in for it.
#define AFX_IDW_PANE_SAVE 0xEA21

class CPreviewView : public CView {
    DECLARE_DYNAMIC(CPreviewView)
public:
    // Shows the preview of pPrintView in its frame; FALSE, with the frame unchanged, when the
    // view lies in no frame or its print preparation refused.
    static BOOL Open(CView* pPrintView);

    CView* GetPrintView() const { return m_pPrintView; }
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    // The pages the view printed for the preview.
    UINT GetPageCount() const;
    // The first page shown; clamped to the pages there are.
    void SetCurrentPage(UINT nPage);

protected:
    void OnDraw(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnPreviewClose();
    void OnPreviewPrint();
    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();

    DECLARE_MESSAGE_MAP()

private:
    enum Zoom { kWholePage, kPageWidth, kActualSize };

    CPreviewView();
    ~CPreviewView() override;

    bool Prepare(CView* pPrintView);
    bool TakeOverFrame(CFrameWnd* frame);
    void RestoreFrame();
    void CreateButtons();
    QPrinter* Printer() const; // the default printer the device context owns
    void RenderPages();
    void ShowState();
    void EndPrinting();

    CView* m_pPrintView = nullptr;
    HWND m_hPrintView = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    CPrintDialog m_dialog;
    CPrintInfo m_info;
    CDC m_dcPrint;
    QPointer<QPrintPreviewWidget> m_preview;
    std::array<CButton, 7> m_buttons;
    UINT m_nCurrentPage = 1;
    UINT m_nPages = 1; // shown at once: one or two
    Zoom m_zoom = kWholePage;
    bool m_printingEnded = false;

    // The frame as the preview found it.
    HWND m_hPane = nullptr;
    std::vector<HWND> m_hiddenBars;
    HMENU m_hMenu = nullptr;
    HACCEL m_hAccel = nullptr;
};
