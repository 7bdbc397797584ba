#include "afxwin/controls/HeaderView.h"

#include "afxwin/controls/HeaderHost.h"
#include "afxwin/window/WindowTable.h"

#include <QMouseEvent>
#include <QPainter>

namespace afxwin {
namespace {

// The item whose divider is under `point` (viewport coordinates), else -1.
int DividerAt(const HeaderHost& host, const QWidget& viewport, QPoint point) {
    HDHITTESTINFO hit{};
    const QPoint client = viewport.mapToParent(point);
    hit.pt = POINT{client.x(), client.y()};
    host.HitTest(hit);
    return (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) ? hit.iItem : -1;
}

} // namespace

HeaderView::HeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setStretchLastSection(false); // Win32 items keep the widths they are given
    setSectionResizeMode(QHeaderView::Interactive);
    // A Win32 item is as narrow as it is told, down to nothing; the style's minimum would widen
    // narrow columns past the room their list gave them.
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void HeaderView::paintEvent(QPaintEvent* event) {
    if (m_host == nullptr) {
        QHeaderView::paintEvent(event);
        return;
    }
    m_host->PaintThroughWindow(*viewport(), [&] { QHeaderView::paintEvent(event); });
}

void HeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (m_host == nullptr) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    m_host->DrawSection(*painter, rect, logicalIndex);
    painter->restore();
}

void HeaderView::mousePressEvent(QMouseEvent* event) {
    const int divider = m_host != nullptr && event->button() == Qt::LeftButton
                            ? DividerAt(*m_host, *viewport(), event->position().toPoint())
                            : -1;
    if (divider >= 0 && !m_host->BeginTrack(divider))
        return; // refused: the divider stays where it is
    QHeaderView::mousePressEvent(event);
}

void HeaderView::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    if (m_host != nullptr)
        m_host->EndTrack();
}

void HeaderView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int divider = m_host != nullptr ? DividerAt(*m_host, *viewport(), event->position().toPoint()) : -1;
    if (divider >= 0) {
        m_host->DividerDoubleClicked(divider);
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

} // namespace afxwin
