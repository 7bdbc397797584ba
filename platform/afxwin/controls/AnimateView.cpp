#include "afxwin/controls/AnimateView.h"

#include "afxwin/window/IdleActivity.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace afxwin {

AnimateView::AnimateView(QWidget* parent, bool centred, bool transparent)
    : QWidget(parent), m_centred(centred), m_transparent(transparent) {
    setAutoFillBackground(!transparent);
    // The clip paints every pixel itself, the ground included: nothing under it paints again.
    setAttribute(Qt::WA_OpaquePaintEvent, transparent);
    // Right after the paint that asked for it; as the frames, it changes the clip alone.
    m_groundTimer.setSingleShot(true);
    m_groundTimer.setInterval(0);
    IdleActivity::LeaveOutOfIdle(m_groundTimer);
    connect(&m_groundTimer, &QTimer::timeout, this, [this] { RetakeGround(); });
}

// Out of sight the frame is only remembered: showing or restoring the window paints it whole.
bool AnimateView::NewFrame(const QPixmap* frame) {
    m_frame = frame;
    if (!isVisible() || window()->isMinimized())
        return false;
    m_frameOnly = true;
    return true;
}

void AnimateView::Show(const QPixmap* frame) {
    if (frame == nullptr)
        m_overGround.clear(); // the clip closes: its frames go
    if (NewFrame(frame))
        update();
}

void AnimateView::ShowAtOnce(const QPixmap* frame) {
    if (NewFrame(frame) && !PaintIntoWindow())
        repaint();
}

// A frame over its ground is one opaque picture of the clip's rectangle: it goes into the
// window's picture and to the screen for that rectangle alone. A repaint by the window walks the
// window's widgets and regions and sets a painter up for the clip, most of a frame's cost ten
// times a second. A clip without its ground yet (or with the ground of its size before a move),
// one partly covered or out of its parents' bounds, and a window not drawn in its own memory (one
// with a native child or a window of textures) are repainted by the window.
bool AnimateView::PaintIntoWindow() {
    if (!m_transparent || m_ground.isNull() || m_ground.deviceIndependentSize().toSize() != size() ||
        !updatesEnabled() || paintingActive() || !ShowsUncovered())
        return false;
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    QBackingStore* store = top->backingStore();
    if (handle == nullptr || store == nullptr || !handle->isExposed() ||
        handle->surfaceType() != QSurface::RasterSurface)
        return false;
    const QRect target(mapTo(top, QPoint(0, 0)), size());
    const QRegion region(target);
    store->beginPaint(region);
    OverGroundPicture& picture = OverGround();
    if (!CopyRows(*store->paintDevice(), target.topLeft(), picture)) {
        QPainter painter(store->paintDevice());
        painter.drawPixmap(target.topLeft(), picture.pixmap);
    }
    store->endPaint();
    store->flush(region, handle);
    m_frameOnly = false; // no paint follows this frame
    return true;
}

// Row by row into a window's picture that is an image of whole bytes a pixel at its own scale:
// a painter set up for twenty rows costs more than copying them.
bool AnimateView::CopyRows(QPaintDevice& device, QPoint at, OverGroundPicture& picture) {
    if (device.devType() != QInternal::Image)
        return false;
    auto& image = static_cast<QImage&>(device);
    if (image.devicePixelRatio() != 1 || picture.pixmap.devicePixelRatio() != 1 || image.depth() % 8 != 0)
        return false;
    if (picture.rows.format() != image.format())
        picture.rows = picture.pixmap.toImage().convertToFormat(image.format());
    const QRect target(at, picture.rows.size());
    if (!image.rect().contains(target))
        return false;
    const int pixelBytes = image.depth() / 8;
    uchar* first = image.bits() + static_cast<qsizetype>(target.y()) * image.bytesPerLine() + target.x() * pixelBytes;
    for (int row = 0; row < target.height(); ++row)
        std::memcpy(first + static_cast<qsizetype>(row) * image.bytesPerLine(), picture.rows.constScanLine(row),
                    static_cast<std::size_t>(target.width() * pixelBytes));
    return true;
}

bool AnimateView::ShowsUncovered() const {
    QRect shown = rect();
    for (const QWidget* widget = this; !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->internalWinId() != 0)
            return false; // a native window of its own, flushed apart from the top one
        const QWidget* parent = widget->parentWidget();
        shown.translate(widget->pos());
        if (!parent->rect().contains(shown))
            return false;
        // The siblings stacked above, the last children of the parent.
        const QObjectList& siblings = parent->children();
        for (auto above = std::find(siblings.begin(), siblings.end(), widget) + 1; above < siblings.end(); ++above) {
            if (!(*above)->isWidgetType())
                continue;
            const auto* sibling = static_cast<const QWidget*>(*above);
            if (!sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(shown))
                return false;
        }
    }
    return true;
}

QPixmap AnimateView::Ground() {
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return QPixmap();
    // Taken as the clip were not there: while it lasts the clip neither paints nor hides what
    // lies under it.
    m_takingGround = true;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    QPixmap ground = parent->grab(geometry());
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_takingGround = false;
    return ground;
}

// A paint that no new frame asked for may come from a change of what lies under the clip: it
// shows the picture of the ground it has, and a new picture is taken after it, out of the paint
// (the window layer cannot render a window while it paints one), then painted with the frame.
void AnimateView::paintEvent(QPaintEvent*) {
    if (m_takingGround)
        return;
    if (!m_frameOnly || m_ground.isNull())
        RenewGround();
    m_frameOnly = false;
    QPainter painter(this);
    if (m_transparent && !m_ground.isNull()) {
        painter.drawPixmap(0, 0, OverGround().pixmap);
        return;
    }
    if (m_transparent)
        painter.fillRect(rect(), palette().window());
    DrawFrame(painter);
}

AnimateView::OverGroundPicture& AnimateView::OverGround() {
    const qint64 key = m_frame != nullptr ? m_frame->cacheKey() : 0;
    for (OverGroundPicture& picture : m_overGround)
        if (picture.frame == key)
            return picture;
    QPixmap picture = m_ground;
    QPainter painter(&picture);
    DrawFrame(painter);
    painter.end();
    return m_overGround.emplace_back(OverGroundPicture{key, std::move(picture), QImage()});
}

void AnimateView::DrawFrame(QPainter& painter) const {
    if (m_frame == nullptr || m_frame->isNull())
        return;
    const QSize size = m_frame->deviceIndependentSize().toSize();
    const QPoint at = m_centred ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint();
    painter.drawPixmap(at, *m_frame);
}

void AnimateView::RenewGround() {
    if (!m_transparent || m_groundAsked)
        return;
    m_groundAsked = true;
    m_groundTimer.start();
}

void AnimateView::RetakeGround() {
    m_groundAsked = false;
    if (!isVisible())
        return;
    WatchGround();
    m_ground = Ground();
    m_overGround.clear();
    m_frameOnly = true;
    update();
}

void AnimateView::WatchGround() {
    for (const QPointer<QWidget>& watched : m_watched)
        if (watched != nullptr)
            watched->removeEventFilter(this);
    m_watched.clear();
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    m_watched.emplace_back(parent);
    // The parent's children stand in their stacking order, the lowest first.
    for (QObject* child : parent->children()) {
        if (child == this)
            break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling != nullptr && !sibling->isWindow() && sibling->isVisible() &&
            sibling->geometry().intersects(geometry()))
            m_watched.emplace_back(sibling);
    }
    for (const QPointer<QWidget>& watched : m_watched)
        watched->installEventFilter(this);
}

// Only a paint that reaches the clip's rectangle may change its ground; the ground's own paints
// into its picture change nothing.
bool AnimateView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || m_takingGround || !isVisible())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QRect painted = static_cast<QPaintEvent*>(event)->rect();
    if (widget != parentWidget())
        painted.translate(widget->pos());
    if (painted.adjusted(-1, -1, 1, 1).intersects(geometry()))
        RenewGround();
    return false;
}

} // namespace afxwin
