#include "app/ui/controls/CVARDOColourSwatch.h"

#include "afx/CRect.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CDC.h"

void CVARDOColourSwatch::Draw(const DRAWITEMSTRUCT& item, COLORREF colour) {
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr)
        return;
    CRect rect(item.rcItem);
    if (item.itemAction & ODA_DRAWENTIRE) {
        CBrush brush(colour);
        dc->FillRect(&rect, &brush);
    }
    if (item.itemAction & ODA_FOCUS) {
        rect.DeflateRect(2, 2);
        dc->DrawFocusRect(&rect);
    }
}
