#include "afxwin/window/GroupBoxStyle.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <algorithm>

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

// The room left on each side of the title, where the frame's top line stops.
constexpr int kTitleGap = 2;
// How far right of the box's left edge the title begins, clear of the frame's rounded corner.
constexpr int kTitleInset = 8;

// The frame of a group box as its subcontrols draw it: what the toolkit's own drawing of the
// box hands the frame primitive.
QStyleOptionFrame FrameOption(const QStyleOptionGroupBox& box, const QRect& rect) {
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(box);
    frame.features = box.features;
    frame.lineWidth = box.lineWidth;
    frame.midLineWidth = box.midLineWidth;
    frame.rect = rect;
    return frame;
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

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr || !(box->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QRect title;
    if (!box->text.isEmpty())
        title = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxCheckBox)
        title |= proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxCheckBox, widget);
    painter->save();
    if (!title.isEmpty())
        painter->setClipRegion(QRegion(box->rect) - title.adjusted(-kTitleGap, 0, kTitleGap, 0));
    const QRect frame = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
    DrawFrame(FrameOption(*box, frame), box->rect.top() + box->fontMetrics.height() / 2 - frame.top(), painter, widget);
    painter->restore();
    QStyleOptionGroupBox rest(*box);
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                    const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr || (part != SC_GroupBoxLabel && part != SC_GroupBoxCheckBox))
        return rect;
    // The title and its check box move together, as far as the toolkit laid them out too near
    // the left edge.
    QRect title = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxCheckBox)
        title |= QProxyStyle::subControlRect(control, option, SC_GroupBoxCheckBox, widget);
    return rect.translated(std::max(0, box->rect.left() + kTitleInset - title.left()), 0);
}

QImage GroupBoxStyle::FrameAside(const QStyleOptionFrame& option, int shift, qreal ratio, const QWidget* widget) const {
    QImage frame((QSizeF(option.rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    QStyleOptionFrame aside(option);
    aside.rect = QRect(0, -shift, option.rect.width(), option.rect.height() + shift);
    {
        QPainter onFrame(&frame);
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, &aside, &onFrame, widget);
    }
    return frame;
}

void GroupBoxStyle::DrawFrame(const QStyleOptionFrame& option, int lineAt, QPainter* painter,
                              const QWidget* widget) const {
    if (option.rect.isEmpty())
        return;
    // Drawn aside, on nothing, so that the frame's top line can be found and what the frame lays
    // inside its line told apart; drawn again raised by as much as its line lies below `lineAt`.
    const qreal ratio = painter->device()->devicePixelRatioF();
    QImage frame = FrameAside(option, 0, ratio, widget);
    const QPoint top = FirstPainted(frame, QPoint(frame.width() / 2, 0), QPoint(0, 1));
    const int shift = qRound(top.y() / ratio) - lineAt;
    if (shift > 0)
        frame = FrameAside(option, shift, ratio, widget);
    ClearInside(frame);
    painter->drawImage(option.rect.topLeft(), frame);
}

} // namespace afxwin
