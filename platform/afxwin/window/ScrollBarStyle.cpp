#include "afxwin/window/ScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>

namespace afxwin {

namespace {

// Rows (of a horizontal bar: columns) a band clips the drawing to. The engine draws a fill row by
// row and a line along the bar pixel by pixel: in a band, a fill, a line, and the two edges of an
// outline stay below the span count at which the raster engine takes its pool.
constexpr int kBand = 32;

} // namespace

ScrollBarStyle::ScrollBarStyle() : QProxyStyle(QApplication::style()->name()) {
    setParent(qApp); // goes with the application, before the toolkit's styles
}

ScrollBarStyle* ScrollBarStyle::Shared() {
    static ScrollBarStyle* style = new ScrollBarStyle;
    return style;
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const bool across = bar != nullptr && bar->orientation == Qt::Horizontal;
    const QRect area = bar != nullptr ? bar->rect : QRect();
    if (control != CC_ScrollBar || painter == nullptr || (across ? area.width() : area.height()) <= kBand) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider part = *bar;
    part.subControls = bar->subControls & SC_ScrollBarGroove;
    if (part.subControls != SC_None)
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
    part.subControls = bar->subControls & ~SC_ScrollBarGroove;
    const int end = across ? area.right() : area.bottom();
    for (int start = across ? area.left() : area.top(); start <= end; start += kBand) {
        painter->save();
        painter->setClipRect(across ? QRect(start, area.top(), kBand, area.height())
                                    : QRect(area.left(), start, area.width(), kBand),
                             Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
        painter->restore();
    }
}

} // namespace afxwin
