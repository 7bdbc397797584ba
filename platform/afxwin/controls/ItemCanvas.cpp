#include "afxwin/controls/ItemCanvas.h"

#include <QPainter>

namespace afxwin {

ItemCanvas::ItemCanvas(const QRect& item, HFONT font)
    : m_item(item), m_image(QSize(std::max(item.right() + 1, 1), std::max(item.bottom() + 1, 1)),
                            QImage::Format_ARGB32_Premultiplied) {
    m_image.fill(Qt::transparent); // what the parent leaves undrawn shows the control beneath
    m_dc.BeginOn(&m_image);
    if (font != nullptr)
        m_dc.SelectObject(CFont::FromHandle(font));
}

void ItemCanvas::PaintOnto(QPainter& painter, const QRect& target) {
    m_dc.End();
    painter.drawImage(target, m_image, m_item);
}

} // namespace afxwin
