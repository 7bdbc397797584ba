#include "afxwin/window/PointerApi.h"

#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <QWidget>

HWND WindowFromPoint(POINT point) {
    // Qt's own search finds the topmost widget; its window is the nearest widget with a record.
    for (QWidget* widget = QApplication::widgetAt(point.x, point.y); widget != nullptr; widget = widget->parentWidget())
        if (afxwin::WindowRecord* record = afxwin::WindowTable::Instance().FromWidget(widget))
            return record->handle;
    return nullptr;
}

UINT GetDoubleClickTime() {
    return static_cast<UINT>(QApplication::doubleClickInterval());
}
