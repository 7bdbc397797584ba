#include "afxwin/window/ScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>

namespace afxwin {

namespace {

// Rows a band clips the drawing to: a fill of a band, and the two edges of an outline in it,
// stay below the span count at which the raster engine takes its pool.
constexpr int kBandRows = 32;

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
    if (control != CC_ScrollBar || bar == nullptr || painter == nullptr || bar->rect.height() <= kBandRows) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider part = *bar;
    part.subControls = bar->subControls & SC_ScrollBarGroove;
    if (part.subControls != SC_None)
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
    part.subControls = bar->subControls & ~SC_ScrollBarGroove;
    const QRect area = bar->rect;
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        painter->save();
        painter->setClipRect(QRect(area.left(), top, area.width(), kBandRows), Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
        painter->restore();
    }
}

} // namespace afxwin
