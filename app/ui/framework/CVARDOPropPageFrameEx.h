// A page frame that paints off-screen: the background in the button face, then the caption band
// through a replaceable background step, and the message. The step it installs lays out the
// band's gradient: it draws nothing, so the band shows the button face.
#pragma once

#include "afxwin/controls/CImageList.h"
#include "afxwin/window/CWnd.h"
#include "app/ui/framework/CVARDOPropPageFrame.h"

class CVARDOPropPageFrameEx : public CWnd, public CVARDOPropPageFrame {
public:
    // DC, caption rectangle, left colour, right colour; TRUE when it drew the band.
    using CaptionBackground = BOOL (*)(CDC* pDc, const CRect& rect, COLORREF left, COLORREF right);

    CVARDOPropPageFrameEx();
    ~CVARDOPropPageFrameEx() override;

    BOOL CreateFrameWindow(DWORD dwWindowStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    CWnd* GetFrameWindow() override { return this; }
    void SetCaptionText(LPCSTR lpszCaption, HICON hIcon = nullptr) override;
    void PaintCaption(CDC* pDc, CRect rect, LPCSTR lpszCaption, HICON hIcon) override;
    virtual void DrawBackground(CDC* pDc);

    // The step installed at construction: it draws nothing and answers FALSE.
    static BOOL PrepareGradient(CDC* pDc, const CRect& rect, COLORREF left, COLORREF right);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    CImageList m_Images;
    CaptionBackground m_pfnCaptionBackground = &CVARDOPropPageFrameEx::PrepareGradient;
};
