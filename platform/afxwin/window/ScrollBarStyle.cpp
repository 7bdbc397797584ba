#include "afxwin/window/ScrollBarStyle.h"

#include "afxwin/gdi/GdiTable.h"
#include "afxwin/gdi/GdiTypes.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

namespace afxwin {

ScrollBarStyle::ScrollBarStyle() { // on the application's style
    setParent(QCoreApplication::instance());
}

ScrollBarStyle* ScrollBarStyle::Instance() {
    static QPointer<ScrollBarStyle> style;
    if (style.isNull())
        style = new ScrollBarStyle;
    return style;
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect groove = subControlRect(CC_ScrollBar, bar, SC_ScrollBarGroove, widget);
    painter->fillRect(groove, ToQColor(GetSysColor(COLOR_SCROLLBAR)));
    // Win32 shows no thumb while the bar is off or has nothing to scroll.
    if (bar->state & State_Enabled && bar->maximum > bar->minimum) {
        const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        const QBrush face(ToQColor(GetSysColor(COLOR_BTNFACE)));
        qDrawWinButton(painter, thumb, bar->palette, false, &face);
    }
    QStyleOptionSlider arrows(*bar);
    arrows.subControls = bar->subControls & (SC_ScrollBarAddLine | SC_ScrollBarSubLine);
    QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
}

} // namespace afxwin
