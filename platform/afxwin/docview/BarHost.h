// The host of bars whose Qt widget draws itself: "ToolbarWindow32" over a QToolBar and
// "msctls_statusbar32" over a QStatusBar. The bar classes reach their widget through it.
#pragma once

#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

namespace afxwin {

class BarHost : public WindowHost {
public:
    using WindowHost::WindowHost;
    static WindowHost* CreateToolBar(WindowRecord& record, QWidget* parent);
    static WindowHost* CreateStatusBar(WindowRecord& record, QWidget* parent);
    // The widget of bar window `hWnd` as `Widget`, or null.
    template <class Widget> static Widget* WidgetOf(HWND hWnd) {
        WindowRecord* record = FindWindowRecord(hWnd);
        return record != nullptr ? qobject_cast<Widget*>(record->widget.data()) : nullptr;
    }

    bool DrawsItself() const override { return false; }

    // Where `item` lies in `bar`, laid out first if the bar is hidden (no layout ran yet).
    static RECT ItemRect(QWidget* bar, const QWidget* item);
};

} // namespace afxwin
