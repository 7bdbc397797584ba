#include "afxwin/controls/ItemCanvas.h"

#include <QPainter>

namespace afxwin {

ItemCanvas::ItemCanvas(const QRect& item, HFONT font)
    : m_image(item.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied) {
    m_image.fill(Qt::transparent); // what the parent leaves undrawn shows the control beneath
    m_dc.BeginOn(&m_image);
    m_dc.Painter()->translate(-item.topLeft()); // the parent draws in client coordinates
    if (font != nullptr)
        m_dc.SelectObject(CFont::FromHandle(font));
}

void ItemCanvas::PaintOnto(QPainter& painter, const QRect& target) {
    m_dc.End();
    painter.drawImage(target.topLeft(), m_image);
}

} // namespace afxwin
