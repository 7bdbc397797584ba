// Hosts "ScrollBar" windows over a scroll bar, or a size grip for SBS_SIZEGRIP and SBS_SIZEBOX.
// As Win32's, the bar moves its thumb only where its owner puts it: a click on an arrow or the
// shaft sends WM_HSCROLL or WM_VSCROLL with SB_LINE* or SB_PAGE* to the parent and leaves the
// position as the parent set it; dragging the thumb sends SB_THUMBTRACK with the track position,
// the release SB_THUMBPOSITION, and every action ends with SB_ENDSCROLL. A grip sizes the window.
#pragma once

#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/window/WindowHost.h"

class QScrollBar;

namespace afxwin {

class ScrollBarHost : public WindowHost {
public:
    ScrollBarHost(WindowRecord& record, QWidget* widget);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetInfo(const SCROLLINFO& info);
    void GetInfo(SCROLLINFO& info) const;
    int SetPosition(int position);
    void ShowPosition();
    void OnAction(int action);
    void Scroll(int code, int position = 0);

    QScrollBar* m_bar; // null for a grip
    int m_min = 0;
    int m_max = 100;
    UINT m_page = 0;
    int m_pos = 0;
    int m_track = 0;
    bool m_scrolled = false; // an action was sent and its SB_ENDSCROLL is due
};

} // namespace afxwin
