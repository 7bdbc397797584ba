// One scroll bar as Win32 keeps it (range, page, position, track position) over the Qt bar that
// shows it; the scroll bar controls and every window's own bars share it. As Win32's, the bar
// moves its thumb only where its owner puts it: a click on an arrow or the shaft reports
// SB_LINE* or SB_PAGE* and leaves the position as the owner set it; dragging the thumb reports
// SB_THUMBTRACK with the track position, the release SB_THUMBPOSITION, and every action ends
// with SB_ENDSCROLL.
#pragma once

#include "afxwin/window/WinUserCodes.h"

#include <QObject>

#include <functional>

class QScrollBar;

namespace afxwin {

class ScrollBarDriver : public QObject {
public:
    // `report` gets each action's code and position, for WM_HSCROLL or WM_VSCROLL.
    using Report = std::function<void(int code, int position)>;
    ScrollBarDriver(QScrollBar* bar, Report report);

    // SCROLLINFO's fields by fMask, with Win32's rules: the page at most the range, the
    // position within min … max − (page − 1). SetInfo answers the position after the change.
    int SetInfo(const SCROLLINFO& info);
    void GetInfo(SCROLLINFO& info) const;
    // The position clamped as SetInfo clamps it; answers the previous one.
    int SetPosition(int position);
    int Position() const { return m_pos; }
    // The range leaves something to scroll (else Win32 hides or disables the bar).
    bool Scrollable() const;
    // EnableScrollBar's ESB_* (which arrows are off). Qt's bar is enabled as a whole, so it is
    // off only when both arrows are.
    void SetArrows(UINT disabled);
    QScrollBar* Bar() const { return m_bar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int LastPosition() const;
    void Show();
    void OnAction(int action);

    QScrollBar* m_bar;
    Report m_report;
    int m_min = 0;
    int m_max = 100;
    UINT m_page = 0;
    int m_pos = 0;
    int m_track = 0;
    bool m_pressed = false;  // a mouse button is down on the bar
    bool m_scrolled = false; // an action was reported and its SB_ENDSCROLL is due
};

} // namespace afxwin
