// Hosts "ScrollBar" windows over a scroll bar, or a size grip for SBS_SIZEGRIP and SBS_SIZEBOX.
// The bar reports its actions to the parent as WM_HSCROLL or WM_VSCROLL (see ScrollBarDriver);
// a grip sizes the window.
#pragma once

#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/window/WindowHost.h"

namespace afxwin {

class ScrollBarDriver;

class ScrollBarHost : public WindowHost {
public:
    ScrollBarHost(WindowRecord& record, QWidget* widget);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }

private:
    void Scroll(int code, int position);

    ScrollBarDriver* m_driver = nullptr; // owned by the bar; null for a grip
};

} // namespace afxwin
