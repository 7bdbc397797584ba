// A rectangle on the program sheet drawn as one of four shapes by its draw kind: a plain
// rectangle, a centred text, an entry box with its picture, label and value bands, or a raised
// header cell.
#pragma once

#include "app/document/CVARDODrawObject.h"

class CVARDODrawRect : public CVARDODrawObject {
    DECLARE_DYNCREATE(CVARDODrawRect)
public:
    enum DrawKind { kRectangle = 0, kText = 1, kInput = 2, kCell = 3 };

    CVARDODrawRect();
    CVARDODrawRect(const CRect& position, const CString& commandType);

    int HandleCount() override;
    CPoint HandlePoint(int handle) override;
    HCURSOR HandleCursor(int handle) override;
    void Draw(CDC* pDC, int zoom) override;
    BOOL IntersectsRect(const CRect& rect) override;
    void MoveHandle(int handle, CPoint point, IVARDOSheetView* view) override;

    void SetDrawKind(int kind) { m_nDrawKind = kind; }
    int GetDrawKind() const { return m_nDrawKind; }

protected:
    // The label centred in `rect`, cut with "..." to the rectangle's width.
    void DrawLabel(const CString& label, CDC* pDC, const CRect& rect);
    void DrawCell(CDC* pDC, CRect rect);
    void DrawInput(CDC* pDC, CRect rect, int zoom);
    // The bands above and below the label: value, address and table ID; `band` their height.
    void DrawValueRect(CDC* pDC, const CRect& rect, int zoom, int band);

    int m_nDrawKind = kRectangle;
};
