#include "afxwin/controls/AnimateView.h"

#include <QPainter>

namespace afxwin {

AnimateView::AnimateView(QWidget* parent, bool centred) : QWidget(parent), m_centred(centred) {}

// Out of sight the frame is only remembered: showing or restoring the window paints it whole.
void AnimateView::Show(const QPixmap* frame) {
    m_frame = frame;
    if (isVisible() && !window()->isMinimized())
        update();
}

void AnimateView::paintEvent(QPaintEvent*) {
    if (m_frame == nullptr || m_frame->isNull())
        return;
    const QSize size = m_frame->deviceIndependentSize().toSize();
    const QPoint at = m_centred ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint();
    QPainter(this).drawPixmap(at, *m_frame);
}

} // namespace afxwin
