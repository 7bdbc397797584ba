/*
 * Shows a picture that follows a drag, in a frameless label the mouse passes through. Begin stores
 * the pixmap and makes the label without showing it, Enter places and shows it, Move shifts it,
 * Leave hides it and End deletes it. A non-null m_image is what counts as dragging, so every step
 * but Begin fails until Begin has succeeded.
 */
#include "afxwin/controls/DragImage.h"

#include "afxwin/window/WindowTable.h"

#include <QLabel>
#include <QPainter>

namespace afxwin {

DragImage& DragImage::Instance() {
    static auto& instance = *new DragImage; // lives as long as the process
    return instance;
}

bool DragImage::Begin(const QPixmap& image, QPoint hotSpot) {
    if (image.isNull() || Dragging())
        return false;
    m_image = image;
    m_hotSpot = hotSpot;
    m_window = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_window->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setPixmap(m_image);
    m_window->resize(m_image.size());
    return true;
}

bool DragImage::CombineCursor(const QPixmap& cursor, QPoint cursorHotSpot) {
    if (!Dragging() || cursor.isNull())
        return false;
    // The combined image holds both; the cursor's hot spot becomes the drag image's.
    const QPoint offset = m_hotSpot - cursorHotSpot;
    // The union grows the canvas where the cursor sticks out of the image. With hot spots (2,3)
    // and (5,5), a 16x16 image and a 32x32 cursor, offset is (-3,-2), the canvas 32x32, and the
    // image is drawn at (3,2).
    const QRect bounds = QRect(QPoint(0, 0), m_image.size()) | QRect(offset, cursor.size());
    QPixmap combined(bounds.size());
    combined.fill(Qt::transparent);
    QPainter painter(&combined);
    painter.drawPixmap(-bounds.topLeft(), m_image);
    painter.drawPixmap(offset - bounds.topLeft(), cursor);
    painter.end();
    // The canvas origin moved, so the hot spot moves with it: (2,3) becomes (5,5), the cursor's
    // own.
    m_hotSpot -= bounds.topLeft();
    m_image = combined;
    m_window->setPixmap(m_image);
    m_window->resize(m_image.size());
    return true;
}

bool DragImage::Enter(HWND lock, QPoint point) {
    if (!Dragging() || (lock != nullptr && FindWindowRecord(lock) == nullptr))
        return false;
    m_lock = lock;
    Move(point);
    m_window->show();
    return true;
}

QPoint DragImage::ScreenPosition() const {
    QPoint origin;
    if (WindowRecord* record = FindWindowRecord(m_lock))
        origin = record->widget->mapToGlobal(QPoint(0, 0));
    return origin + m_point - m_hotSpot;
}

bool DragImage::Move(QPoint point) {
    if (!Dragging())
        return false;
    m_point = point;
    m_window->move(ScreenPosition());
    return true;
}

bool DragImage::Leave() {
    if (!Dragging())
        return false;
    m_window->hide();
    m_lock = nullptr;
    return true;
}

void DragImage::End() {
    delete m_window;
    m_window = nullptr;
    // Clearing the pixmap ends the drag for Dragging() and lets the next Begin succeed.
    m_image = QPixmap();
    m_lock = nullptr;
}

bool DragImage::Show(bool show) {
    if (!Dragging())
        return false;
    m_window->setVisible(show);
    return true;
}

bool DragImage::Visible() const {
    return m_window != nullptr && m_window->isVisible();
}

} // namespace afxwin
