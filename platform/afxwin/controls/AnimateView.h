// The widget of a "SysAnimate32" window: it paints the frame it was handed, centred or at its
// top left. A new frame repaints the widget and nothing else: unlike a label's picture, it asks
// no layout of its parent, whose tool bar would otherwise lay out its buttons at every frame.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace afxwin {

class AnimateView : public QWidget {
public:
    AnimateView(QWidget* parent, bool centred);

    // The frame to show; null shows none. The pixmap stays the caller's.
    void Show(const QPixmap* frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* m_frame = nullptr;
    bool m_centred;
};

} // namespace afxwin
