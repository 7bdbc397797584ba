// The widget of a "SysAnimate32" window: it paints the frame it was handed, centred or at its
// top left. A new frame repaints the widget and nothing else: unlike a label's picture, it asks
// no layout of its parent, whose tool bar would otherwise lay out its buttons at every frame.
// A transparent clip shows what lies under it (a tool bar's button) around the frame's pixels
// from a picture of that ground: a frame then paints the clip's rectangle alone, where asking the
// parent and the button under it to paint again at each frame cost most of a playing clip's
// work. Any paint the clip did not ask for itself (it was shown, moved or resized) and any paint
// of a window under it (the button changed) take the picture again.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

class QPainter;

namespace afxwin {

class AnimateView : public QWidget {
public:
    AnimateView(QWidget* parent, bool centred, bool transparent);

    // The frame to show; null shows none. The pixmap stays the caller's.
    void Show(const QPixmap* frame);
    // The same, painted before the call returns: a frame of the clip's clock asks no paint of the
    // window's loop, which would wake it a second time at every frame.
    void ShowAtOnce(const QPixmap* frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the frame can be seen now; out of sight it is only remembered.
    bool NewFrame(const QPixmap* frame);
    // Paints the frame over its ground straight into the window's picture and shows that
    // rectangle alone; false where the window has to paint the clip itself.
    bool PaintIntoWindow();
    // Whether the clip shows whole, with nothing of its window over it.
    bool ShowsUncovered() const;
    // What the parent and the windows under the clip show in its rectangle, without the clip.
    QPixmap Ground();
    // The frame drawn over the picture of the ground, made once for each frame and ground: a
    // playing clip's paint then copies one opaque picture and blends nothing.
    struct OverGroundPicture {
        qint64 frame; // the frame's cache key
        QPixmap pixmap;
        QImage rows; // the same in the pixel format of the window's picture, once it is copied there
    };
    OverGroundPicture& OverGround();
    // Copies the picture into the window's picture at `at`; false where a painter has to draw it.
    static bool CopyRows(QPaintDevice& device, QPoint at, OverGroundPicture& picture);
    void DrawFrame(QPainter& painter) const;
    // A new picture of the ground, after the paint under way.
    void RenewGround();
    void RetakeGround();
    // Watches the paints of the windows under the clip: the parent's and its lower siblings'.
    void WatchGround();

    const QPixmap* m_frame = nullptr;
    bool m_centred;
    bool m_transparent;
    QPixmap m_ground;
    // The frames over the ground, each by its picture's cache key.
    std::vector<OverGroundPicture> m_overGround;
    bool m_frameOnly = false; // the paint to come was asked for by a new frame alone
    bool m_takingGround = false;
    bool m_groundAsked = false; // a new picture of the ground is to be taken after this paint
    QTimer m_groundTimer;
    std::vector<QPointer<QWidget>> m_watched;
};

} // namespace afxwin
