#include "afxwin/window/GroupBoxStyle.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>

namespace afxwin {
namespace {

int AlphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

// Takes away what the frame's drawing laid inside its line: the frame's line is the first
// painted pixel from each edge through the middle, and inside it every pixel fainter than half
// the line goes (the shade); the line's rounded corners, as strong as the line, stay.
void ClearInside(QImage& frame) {
    const int midX = frame.width() / 2;
    int top = 0;
    while (top < frame.height() && AlphaAt(frame, midX, top) == 0)
        ++top;
    int bottom = frame.height() - 1;
    while (bottom > top && AlphaAt(frame, midX, bottom) == 0)
        --bottom;
    if (bottom - top < 2)
        return;
    const int midY = (top + bottom) / 2;
    int left = 0;
    while (left < frame.width() && AlphaAt(frame, left, midY) == 0)
        ++left;
    int right = frame.width() - 1;
    while (right > left && AlphaAt(frame, right, midY) == 0)
        --right;
    const int faint = AlphaAt(frame, midX, top) / 2;
    for (int y = top + 1; y < bottom; ++y)
        for (int x = left + 1; x < right; ++x)
            if (AlphaAt(frame, x, y) < faint)
                frame.setPixel(x, y, 0);
}

} // namespace

GroupBoxStyle::GroupBoxStyle() { // on the application's style
    setParent(QCoreApplication::instance());
}

GroupBoxStyle* GroupBoxStyle::Instance() {
    static QPointer<GroupBoxStyle> style;
    if (style.isNull())
        style = new GroupBoxStyle;
    return style;
}

void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const auto* frameOption = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_FrameGroupBox || frameOption == nullptr || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Drawn aside, on nothing, so that what the frame lays inside its line can be told apart.
    const qreal ratio = painter->device()->devicePixelRatioF();
    QImage frame((QSizeF(option->rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    QStyleOptionFrame aside(*frameOption);
    aside.rect.moveTo(0, 0);
    {
        QPainter onFrame(&frame);
        QProxyStyle::drawPrimitive(element, &aside, &onFrame, widget);
    }
    ClearInside(frame);
    painter->drawImage(option->rect.topLeft(), frame);
}

} // namespace afxwin
