// Hosts "SysAnimate32" windows. A clip is a strip of square frames side by side, each as high
// as the strip, in a BITMAP resource (of the clip's id) or in an image file. Playing shows the
// frames in turn on the layer's clock; stopping keeps the frame that shows; closing shows none.
#pragma once

#include "afxwin/controls/AnimateCodes.h"
#include "afxwin/window/WindowHost.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <vector>

namespace afxwin {

class AnimateView;

class AnimateHost : public WindowHost {
public:
    AnimateHost(WindowRecord& record, AnimateView* view);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }

    int FrameCount() const;
    int Frame() const { return m_frame; }

private:
    DWORD Style() const;
    bool Open(HINSTANCE instance, LPCSTR name);
    bool Play(int repeats, int from, int to);
    bool Stop();
    // `atOnce`: painted before the call returns (a frame of the clip's clock).
    void ShowFrame(int frame, bool atOnce = false);
    void Advance();

    AnimateView* m_view;
    QImage m_strip;
    // Each frame made ready to show once, when the clip opens: a clip that plays without end
    // copies and converts nothing at its frames.
    std::vector<QPixmap> m_frames;
    int m_frame = -1; // the frame that shows (-1: none)
    int m_from = 0;
    int m_to = 0;
    int m_repeats = 0; // the passes still to play (-1: without end)
    bool m_playing = false;
    // The frames' clock, the control's own: a frame is no window message, so it passes through
    // no message loop, translation or idle pass of the program.
    QTimer m_frameTimer;
};

} // namespace afxwin
