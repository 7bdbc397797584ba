#include "afxwin/controls/AnimateView.h"

#include "afxwin/window/IdleActivity.h"

#include <QPaintEvent>
#include <QPainter>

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
    if (NewFrame(frame))
        repaint();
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
        painter.drawPixmap(0, 0, OverGround());
        return;
    }
    if (m_transparent)
        painter.fillRect(rect(), palette().window());
    DrawFrame(painter);
}

const QPixmap& AnimateView::OverGround() {
    const qint64 key = m_frame != nullptr ? m_frame->cacheKey() : 0;
    for (const auto& [frame, picture] : m_overGround)
        if (frame == key)
            return picture;
    QPixmap picture = m_ground;
    QPainter painter(&picture);
    DrawFrame(painter);
    painter.end();
    return m_overGround.emplace_back(key, std::move(picture)).second;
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
