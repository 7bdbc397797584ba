// A window's non-client area, for the windows that draw themselves. WM_NCCALCSIZE, asked at
// creation, on every size change and on SWP_FRAMECHANGED, says where the client area lies inside
// the window. Once the answer moves it anywhere but the window's top-left with at most the scroll
// bars off its right and bottom, an inner widget at that place becomes the window's client area
// (its host's ClientWidget): painting, mouse input, child windows, invalidation, scrolling and
// coordinate mapping all follow from that one widget. The ring around it is painted through
// WM_NCPAINT and window DCs into the window's picture, which the window's own widget shows; the
// scroll bars lie beside the client area. A window whose answer never moves its client area gets
// none and stays as it was: its widget is its client area.
#pragma once

#include "afxwin/window/WindowRecord.h"

#include <QObject>

namespace afxwin {

class WindowNonClient : public QObject {
public:
    enum class Reason {
        Created,      // asked with a rectangle alone (wParam FALSE), as Win32 asks a new window
        Resized,      // asked with the whole record (wParam TRUE)
        FrameChanged, // the same, and the frame is painted again even where the client area stays
    };
    // Asks the window where its client area lies now and places it there.
    static void Calculate(HWND hWnd, Reason reason = Reason::Resized);
    // The default procedure's answer: what the window's styles take off `rect` (its rectangle,
    // which becomes the client rectangle): the border, the client edge and the scroll bars shown.
    static void TakeStyleFrame(const WindowRecord& record, RECT& rect);
    // The default non-client paint: the border and the client edge the styles ask for.
    static void PaintStyleFrame(HWND hWnd);
    // RedrawWindow(RDW_FRAME): the frame is painted again (`now`: before returning).
    static void InvalidateFrame(HWND hWnd, bool now);

    QWidget* Client() const { return m_client; }
    // In window coordinates.
    QRect ClientRect() const;
    // The window's picture at the window's size, origin at its top-left: what window DCs draw on.
    QImage& Picture();
    // WM_NCPAINT is being handled: what a window DC draws shows with that paint.
    bool Painting() const { return m_painting; }
    // Shows what a window DC drew outside WM_NCPAINT.
    void ShowPicture();
    // HTCLIENT, HTVSCROLL, HTHSCROLL or HTBORDER for a point in window coordinates.
    int HitTest(QPoint point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowNonClient(WindowRecord& record);
    void Place(const QRect& client, bool frameChanged);
    void AdoptChildWindows();
    void Invalidate(bool now);
    QRegion Ring() const;
    void Paint();

    HWND m_handle;
    QWidget* m_widget;
    QWidget* m_client;
    QImage m_picture;
    bool m_invalid = true;
    bool m_painting = false;
};

} // namespace afxwin
