// Hosts "msctls_updown32" windows: two arrow buttons that step a position in a range (100 down
// to 0 until set, so the up arrow counts down, as Win32's). Each step asks UDN_DELTAPOS, which
// may refuse it or change the step, then sends WM_VSCROLL (WM_HSCROLL for UDS_HORZ) with
// SB_THUMBPOSITION; the release sends SB_ENDSCROLL. A buddy window (UDS_AUTOBUDDY takes the
// window created before) shows the position as text (UDS_SETBUDDYINT), gives way to the arrows
// (UDS_ALIGNRIGHT, UDS_ALIGNLEFT) and steps with its arrow keys (UDS_ARROWKEYS).
#pragma once

#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/window/WindowHost.h"

#include <QPointer>

class QToolButton;

namespace afxwin {

class SpinHost : public WindowHost {
public:
    SpinHost(WindowRecord& record, QWidget* widget);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DWORD Style() const;
    void Step(int direction);
    int Bounded(long long position) const;
    void Scroll(int code);
    HWND SetBuddy(HWND buddy);
    void TakeBuddyBefore();
    void ShowInBuddy();
    // The position the buddy's text gives; false when it is no number.
    bool ReadBuddy(int& position) const;

    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 100;
    int m_upper = 0;
    int m_pos = 0;
    HWND m_buddy = nullptr;
    QPointer<QWidget> m_watchedBuddy; // goes null with the buddy
};

} // namespace afxwin
