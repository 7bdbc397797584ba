// A window's own scroll bars (WS_HSCROLL, WS_VSCROLL): real bars in the window's non-client
// area along its right and bottom edges, so that the client area, which keeps its origin, is
// smaller by their width. Their actions reach the window as WM_HSCROLL and WM_VSCROLL with a
// null bar handle. Windows that draw themselves get them; Qt's own scrolling widgets keep theirs.
#pragma once

#include "afxwin/window/WindowRecord.h"

#include <QObject>

class QScrollBar;

namespace afxwin {

class ScrollBarDriver;

class WindowScrollBars : public QObject {
public:
    // The window's bars, made when first asked for; null for a window whose kind scrolls
    // itself, or a handle that finds no window.
    static WindowScrollBars* Of(HWND hWnd);
    // The bars shown as the window's WS_HSCROLL and WS_VSCROLL bits say (a window that has none
    // yet and wants none gets none).
    static void FollowStyle(WindowRecord& record);

    ScrollBarDriver& Driver(int bar) const; // SB_HORZ or SB_VERT
    // The client area: the widget less the bars shown.
    QSize ClientSize() const;
    // Shows or hides the bar by its window style bit, as ShowScrollBar does.
    void Show(int bar, bool show);
    // What a scrolled range leaves: the bar shown while there is something to scroll; else
    // hidden, or with `disableNoScroll` shown disabled.
    void FollowRange(int bar, bool disableNoScroll);
    // The region of the client area's neighbourhood a point of the widget lies in (HTVSCROLL,
    // HTHSCROLL, or HTCLIENT).
    int HitTest(QPoint point) const;

private:
    WindowScrollBars(WindowRecord& record);
    void Layout();
    void Report(int bar, int code, int position) const;

    HWND m_handle;
    QWidget* m_widget;
    QScrollBar* m_bars[2];
    ScrollBarDriver* m_drivers[2];
    QWidget* m_corner;
};

} // namespace afxwin
