// The one drag image of the process: an image list's image in a window of its own above all
// others, moved to the points the dragging window gives, with its hot spot at the point.
#pragma once

#include "afxwin/window/WinHandles.h"

#include <QPixmap>
#include <QPoint>

class QLabel;

namespace afxwin {

class DragImage {
public:
    static DragImage& Instance();

    bool Begin(const QPixmap& image, QPoint hotSpot);
    // Puts `cursor` at `cursorHotSpot` over the drag image (SetDragCursorImage).
    bool CombineCursor(const QPixmap& cursor, QPoint cursorHotSpot);
    bool Enter(HWND lock, QPoint point);
    bool Move(QPoint point);
    bool Leave();
    void End();
    bool Show(bool show);

    bool Dragging() const { return !m_image.isNull(); }
    // Where the image's top-left corner stands, in screen coordinates.
    QPoint ScreenPosition() const;
    bool Visible() const;

private:
    QPixmap m_image;
    QPoint m_hotSpot;
    HWND m_lock = nullptr;
    QPoint m_point;
    QLabel* m_window = nullptr;
};

} // namespace afxwin
