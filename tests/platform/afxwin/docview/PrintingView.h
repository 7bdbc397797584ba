// A view that prints two pages (or an uncounted number) and notes each step of its print job:
// a black quarter of the printable area, top left on the first page and bottom right on the
// second, in MM_LOMETRIC. Its print commands are the framework's.
#pragma once

#include "afxwin/docview/CPrintInfo.h"
#include "afxwin/docview/CView.h"

#include <QString>
#include <string>
#include <vector>

class PrintingView : public CView {
public:
    QString output;     // the PDF file the print dialog proposes
    UINT pageCount = 2; // 0: the view does not count its pages
    std::vector<std::string> steps;
    std::vector<CRect> drawAreas;
    int dpi = 0;
    CRect printable;        // device units: offset on the paper and size
    CSize paper;            // device units
    bool previewed = false; // the last page was drawn for the preview

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnDraw(CDC* pDC) override;

private:
    UINT m_page = 0;
    DECLARE_MESSAGE_MAP()
};
