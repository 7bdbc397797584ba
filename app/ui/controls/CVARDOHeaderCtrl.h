// The column header of the program's report lists, drawn flat and by itself: a face-coloured
// band, items in display order with an optional bitmap at the right, an image-list image at the
// left and the caption centred in blue, etched dividers and a 3-D frame around the used width.
// Images 1 and 2 of the hosts' image list are the unchecked and checked box of a column header.
#pragma once

#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/gdi/GdiTypes.h"

class CBitmap;

class CVARDOHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNCREATE(CVARDOHeaderCtrl)
public:
    CVARDOHeaderCtrl();

    // 1 spacing, 2 arrow size (width low word, height high word), 3 static border, 4 spare value.
    BOOL ModifyProperty(WPARAM property, LPARAM value);
    int GetSpacing() const { return m_spacing; }
    CSize GetArrowSize() const { return m_arrowSize; }

    void DrawCtrl(CDC* pDC);
    // Owner-drawn items stay blank.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void DrawItem(CDC* pDC, CRect rect, LPHDITEM pItem);

protected:
    int DrawBitmap(CDC* pDC, CRect rect, LPHDITEM pItem, CBitmap* pBitmap, const BITMAP& info, BOOL rightAligned);
    int DrawImage(CDC* pDC, CRect rect, LPHDITEM pItem, BOOL rightAligned);
    int DrawText(CDC* pDC, CRect rect, LPHDITEM pItem);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayout(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void ReadSystemColours();

    BOOL m_doubleBuffer = TRUE;
    int m_spacing = 6;
    CSize m_imageSize{0, 0};
    CSize m_arrowSize{8, 8};
    BOOL m_staticBorder = FALSE;
    UINT m_spare = 0;
    COLORREF m_highlight = 0;
    COLORREF m_shadow = 0;
    COLORREF m_face = 0;
    COLORREF m_text = 0;
};
