// A view: a child window of a frame that shows its document. The frame's active view gets
// the commands first, then its document does.
#pragma once

#include "afxwin/window/CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPreviewView;
class CPrintInfo;
struct CCreateContext;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    virtual void OnInitialUpdate();
    // The default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    virtual void OnDraw(CDC* pDC) = 0;
    // While printing, pInfo is the job; a view that did not count its pages prints the first
    // only, unless it keeps m_bContinuePrinting itself.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

protected:
    // The print job's steps, in the order OnFilePrint takes them. The default preparation
    // asks for the printer; a view that knows its page count sets it first.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo); // the default draws the view
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Shows the print dialog (takes the default printer for a direct job or a preview) and
    // leaves the chosen printer's DC in pInfo->m_pPD; FALSE when cancelled or without a printer.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // ID_FILE_PRINT and ID_FILE_PRINT_DIRECT, for the derived view's message map.
    void OnFilePrint();
    // ID_FILE_PRINT_PREVIEW, for the derived view's message map: the frame shows the pages as
    // they would print, in place of its pane, bars and menu, until the preview is closed.
    void OnFilePrintPreview();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    void OnDestroy();
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override;

private:
    // The pages from the first chosen to the last; false when the printer failed on one.
    bool PrintPages(CDC& dc, CPrintInfo& info);
    bool PrintPage(CDC& dc, CPrintInfo& info);

    CDocument* m_pDocument = nullptr;
    friend class CDocument;
    friend class CPreviewView; // runs the print steps for its pages

    DECLARE_MESSAGE_MAP()
};
