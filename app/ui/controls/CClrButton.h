// An owner-drawn push button in colours its host chooses: face, caption, a disabled face, its
// own three-dimensional frame, focus rectangle and engraved disabled caption. The host's
// template gives the button BS_OWNERDRAW.
#pragma once

#include "afxwin/controls/CButton.h"

class CClrButton : public CButton {
public:
    CClrButton();

    void SetColour(COLORREF text, COLORREF face);
    void SetColour(COLORREF text, COLORREF face, COLORREF disabledFace);
    void ResetColours();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // Frame style bits of DrawEdgeFrame.
    enum { kSunken = 1, kRaised = 2, kOutline = 4 };

    void FillFace(CDC* pDC, const CRect& rect, COLORREF colour);
    void DrawEdgeFrame(CDC* pDC, CRect rect, UINT style);
    void DrawEdgeLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF colour);
    void DrawCaption(CDC* pDC, CRect rect, const CString& text, COLORREF colour);

private:
    // The four edges of a rectangle, top and left in one colour, bottom and right in another.
    void DrawEdges(CDC* pDC, const CRect& rect, COLORREF topLeft, COLORREF bottomRight);

    COLORREF m_text;
    COLORREF m_face;
    COLORREF m_disabledFace;
    COLORREF m_light;
    COLORREF m_highlight;
    COLORREF m_shadow;
    COLORREF m_darkShadow;
};
