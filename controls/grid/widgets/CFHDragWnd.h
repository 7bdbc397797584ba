// The image of a header item that follows the cursor while a column is dragged.
#pragma once

#include "afxwin/controls/HeaderCodes.h"

class CDC;
class CFlatHeaderCtrl;

class CFHDragWnd : public CWnd {
public:
    CFHDragWnd();

    virtual void OnDraw(CDC* pDC);
    virtual BOOL Create(CRect rect, CFlatHeaderCtrl* pFlatHeaderCtrl, int iItem, const HDITEM& hditem);
    // Shows the image centred on the screen point, above all windows and without activation.
    void CentreOn(CPoint screen);

protected:
    void PostNcDestroy() override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    CFlatHeaderCtrl* m_pFlatHeaderCtrl = nullptr;
    int m_iItem = -1;
    HDITEM m_hditem{};
    char m_szText[81]{};
};
