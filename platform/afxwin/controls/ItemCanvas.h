// A device context for the parent to draw one item of a Qt-drawn control into (owner draw,
// custom draw): drawing in the control's client coordinates goes to an image of the item,
// which is then copied onto the control's painter.
#pragma once

#include "afxwin/gdi/CDC.h"
#include "afxwin/window/OwnerDraw.h"

#include <QImage>
#include <QRect>

class QPainter;

namespace afxwin {

class ItemCanvas {
public:
    // `item` in client coordinates; `font` the control's font (null: the default GUI font).
    ItemCanvas(const QRect& item, HFONT font);
    ItemCanvas(const ItemCanvas&) = delete;
    ItemCanvas& operator=(const ItemCanvas&) = delete;

    HDC Handle() const { return m_dc.m_hDC; }
    // Copies what was drawn over the item onto `painter` at `target` (the item in its coordinates).
    void PaintOnto(QPainter& painter, const QRect& target);

private:
    QImage m_image;
    CDC m_dc;
};

// What an owner-drawn item is: the control, its kind (ODT_*), the item and its state (ODS_*).
struct OwnerItem {
    HWND control;
    UINT controlType;
    UINT itemID;
    UINT itemState;
    ULONG_PTR itemData;
};

// Lets the control's parent draw `item` (WM_DRAWITEM, which the parent may reflect to the
// control): `client` is the item in the control's client coordinates, `target` the same
// place on `painter`. `actions` are the ODA_* parts, sent in this order: the whole item, then
// the focus.
void DrawByParent(const OwnerItem& item, const QRect& client, QPainter& painter, const QRect& target,
                  UINT actions = ODA_DRAWENTIRE);

} // namespace afxwin
