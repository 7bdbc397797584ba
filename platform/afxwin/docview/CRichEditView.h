// A view that is a rich edit control; GetRichEditCtrl reaches the control's members. It prints
// (and previews) its text in pages within margins from the paper's edges, m_rectMargin in
// twips; the text keeps the fonts and colours the control shows.
#pragma once

#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/docview/CCtrlView.h"

#include <memory>

class QRectF;
class QTextDocument;

class CRichEditView : public CCtrlView {
    DECLARE_DYNCREATE(CRichEditView)
public:
    CRichEditView();
    ~CRichEditView() override;
    CRichEditCtrl& GetRichEditCtrl() const;

    // Left, top, right and bottom margins in twips: 1.25 inches at the sides, 1 inch above and below.
    CRect m_rectMargin{1800, 1440, 1800, 1440};

    // While printing: the pages the text fills.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

protected:
    // The control takes text up to 0x0FFFFFFF characters instead of a rich edit's 32767.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The text is laid out in pages for the job's printer; the job knows how many.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

private:
    // The area the text takes on a page, in the printer's device units from the printable area's corner.
    QRectF TextArea(CDC* pDC) const;

    mutable CRichEditCtrl m_edit;               // the same window, reached without a second owner in the table
    std::unique_ptr<QTextDocument> m_printText; // the text as the job lays it out

    DECLARE_MESSAGE_MAP()
};
