#include "afxwin/controls/ItemCanvas.h"

#include "afxwin/gdi/DeviceContext.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/QtRect.h"
#include "afxwin/window/WindowTable.h"

#include <QPainter>

namespace afxwin {

ItemCanvas::ItemCanvas(const QRect& item, HFONT font)
    : m_image(item.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied) {
    m_image.fill(Qt::transparent); // what the parent leaves undrawn shows the control beneath
    m_dc.BeginOn(nullptr);
    // The parent draws in client coordinates: clipping and the surface follow the item's place.
    DeviceContext::Find(m_dc.m_hDC)->DrawOn(&m_image, item.topLeft());
    if (font != nullptr)
        m_dc.SelectObject(CFont::FromHandle(font));
}

void ItemCanvas::PaintOnto(QPainter& painter, const QRect& target) {
    m_dc.End();
    painter.drawImage(target.topLeft(), m_image);
}

void DrawByParent(const OwnerItem& item, const QRect& client, QPainter& painter, const QRect& target, UINT actions) {
    WindowRecord* record = FindWindowRecord(item.control);
    if (record == nullptr || record->parent == nullptr)
        return;
    ItemCanvas canvas(client, record->font);
    for (UINT action : {ODA_DRAWENTIRE, ODA_FOCUS}) {
        if (!(actions & action))
            continue;
        // The parent's handler may change the structure; each message gets it afresh.
        DRAWITEMSTRUCT draw{item.controlType, record->id,   item.itemID,     action,
                            item.itemState,   item.control, canvas.Handle(), afxwin::ToRect(client),
                            item.itemData};
        MessageDispatch::Send(record->parent, WM_DRAWITEM, record->id, reinterpret_cast<LPARAM>(&draw));
        // Another message may have ended the parent meanwhile.
        if (FindWindowRecord(item.control) == nullptr)
            return;
    }
    canvas.PaintOnto(painter, target);
}

} // namespace afxwin
