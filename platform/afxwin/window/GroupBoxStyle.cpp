#include "afxwin/window/GroupBoxStyle.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>

namespace afxwin {
namespace {

int AlphaAt(const QImage& image, QPoint at) {
    return qAlpha(image.pixel(at));
}

// The first painted pixel on the walk from `from` by `step`, or the walk's end.
QPoint FirstPainted(const QImage& image, QPoint from, QPoint step) {
    QPoint at = from;
    while (image.rect().contains(at + step) && AlphaAt(image, at) == 0)
        at += step;
    return at;
}

// Takes away what the frame's drawing laid inside its line: the frame's line is the first
// painted pixel from each edge through the middle, and inside it every pixel fainter than half
// the line goes (the shade); the line's rounded corners, as strong as the line, stay.
void ClearInside(QImage& frame) {
    const QRect all = frame.rect();
    const QPoint top = FirstPainted(frame, QPoint(all.center().x(), all.top()), QPoint(0, 1));
    const QPoint bottom = FirstPainted(frame, QPoint(all.center().x(), all.bottom()), QPoint(0, -1));
    const int middle = (top.y() + bottom.y()) / 2;
    const QPoint left = FirstPainted(frame, QPoint(all.left(), middle), QPoint(1, 0));
    const QPoint right = FirstPainted(frame, QPoint(all.right(), middle), QPoint(-1, 0));
    const int faint = AlphaAt(frame, top) / 2;
    for (int y = top.y() + 1; y < bottom.y(); ++y)
        for (int x = left.x() + 1; x < right.x(); ++x)
            if (AlphaAt(frame, QPoint(x, y)) < faint)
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
