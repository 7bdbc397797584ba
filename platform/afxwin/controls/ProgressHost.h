// Hosts "msctls_progress32" windows over a progress bar: a 32-bit range (0 to 100 until set),
// a position kept inside it, a step (10) that StepIt adds and that starts over at the low end
// past the high one, bar and background colours.
#pragma once

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/window/WindowHost.h"

class QProgressBar;

namespace afxwin {

class ProgressHost : public WindowHost {
public:
    ProgressHost(WindowRecord& record, QProgressBar* bar);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyStyle() override;
    bool DrawsItself() const override { return false; }

private:
    // Sets the position inside the range; returns the one before.
    int MoveTo(long long position);
    LRESULT SetRange(int low, int high);
    COLORREF SetColor(QPalette::ColorRole role, COLORREF& kept, COLORREF color);

    QProgressBar* m_bar;
    int m_step = 10;
    COLORREF m_barColor = CLR_DEFAULT;
    COLORREF m_backColor = CLR_DEFAULT;
};

} // namespace afxwin
