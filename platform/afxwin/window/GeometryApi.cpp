// Window geometry: positions, sizes, z-order, coordinate mapping, deferred positioning.
#include "afxwin/window/CWnd.h"

#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/WindowFrame.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <utility>
#include <vector>

using afxwin::FindWindowRecord;
using afxwin::MessageDispatch;
using afxwin::WindowRecord;

namespace {

QWidget* WidgetOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr ? record->widget.data() : nullptr;
}

void ApplyZOrder(QWidget* widget, HWND insertAfter) {
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST)
        widget->raise();
    else if (insertAfter == HWND_BOTTOM)
        widget->lower();
    else if (QWidget* above = WidgetOf(insertAfter))
        widget->stackUnder(above);
}

// Where the window's client area shows: what invalidation and updates reach.
QWidget* PaintSurfaceOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr && record->widget ? record->host->PaintSurface() : nullptr;
}

QWidget* ClientWidgetOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr && record->widget ? record->host->ClientWidget() : nullptr;
}

// The screen position of a window's client area (Qt's geometry of a top-level window is its
// client area already; a frame's client area is below its menu bar).
bool ClientOrigin(HWND hWnd, QPoint* origin) {
    QWidget* widget = WidgetOf(hWnd);
    if (widget == nullptr)
        return false;
    QWidget* client = FindWindowRecord(hWnd)->host->ClientWidget();
    const QPoint windowOrigin = widget->isWindow() ? widget->geometry().topLeft() : widget->mapToGlobal(QPoint(0, 0));
    *origin = client == widget ? windowOrigin : windowOrigin + client->mapTo(widget, QPoint(0, 0));
    return true;
}

struct DeferredPositions {
    std::vector<WINDOWPOS> positions;
};

} // namespace

BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    QWidget* widget = WidgetOf(hWnd);
    if (widget == nullptr)
        return FALSE;
    WINDOWPOS position{hWnd, insertAfter, x, y, cx, cy, flags};
    if (!(flags & SWP_NOSENDCHANGING))
        MessageDispatch::Send(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    if ((widget = WidgetOf(hWnd)) == nullptr)
        return FALSE;
    QRect geometry = widget->geometry();
    const QSize sizeBefore = geometry.size();
    if (!(position.flags & SWP_NOMOVE))
        geometry.moveTo(position.x, position.y);
    if (!(position.flags & SWP_NOSIZE))
        geometry.setSize(
            FindWindowRecord(hWnd)->host->Fitted(QSize(std::max(position.cx, 0), std::max(position.cy, 0))));
    if (geometry != widget->geometry()) {
        afxwin::ReleaseSizeLimits(hWnd); // the user's limits, not the program's
        widget->setGeometry(geometry);
    }
    if (!(position.flags & SWP_NOZORDER))
        ApplyZOrder(widget, position.hwndInsertAfter);
    // A visible widget's resize has asked the window where its client area lies, under the styles
    // it has now; a hidden widget hears of its size only when shown.
    const bool resized = geometry.size() != sizeBefore;
    const bool askedByResize = resized && widget->isVisible();
    if ((position.flags & SWP_FRAMECHANGED) && askedByResize)
        afxwin::WindowNonClient::InvalidateFrame(hWnd, false); // painted again even where it stayed
    else if (position.flags & SWP_FRAMECHANGED) {
        // The frame follows the style now: the client area, the scroll bars, the sizing it allows.
        afxwin::WindowNonClient::Calculate(hWnd, afxwin::WindowNonClient::Reason::FrameChanged);
        if (WindowRecord* record = FindWindowRecord(hWnd); record != nullptr && (position.flags & SWP_NOSIZE))
            record->host->OnGeometry();
    } else if (resized && !askedByResize)
        afxwin::WindowNonClient::Calculate(hWnd);
    if ((widget = WidgetOf(hWnd)) == nullptr)
        return FALSE;
    if (position.flags & SWP_SHOWWINDOW)
        widget->show();
    if (position.flags & SWP_HIDEWINDOW)
        widget->hide();
    if (widget->isVisible() && (!(position.flags & SWP_NOSIZE) || (position.flags & SWP_FRAMECHANGED)))
        afxwin::ApplySizeLimits(hWnd);
    position.x = geometry.x();
    position.y = geometry.y();
    position.cx = geometry.width();
    position.cy = geometry.height();
    MessageDispatch::Send(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    return TRUE;
}

HDWP BeginDeferWindowPos(int numWindows) {
    auto* deferred = new DeferredPositions;
    deferred->positions.reserve(static_cast<std::size_t>(std::max(numWindows, 0)));
    return reinterpret_cast<HDWP>(deferred);
}

HDWP DeferWindowPos(HDWP hWinPosInfo, HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (hWinPosInfo == nullptr)
        return nullptr;
    if (!IsWindow(hWnd)) {
        delete reinterpret_cast<DeferredPositions*>(hWinPosInfo); // Win32 gives the batch up
        return nullptr;
    }
    reinterpret_cast<DeferredPositions*>(hWinPosInfo)
        ->positions.push_back(WINDOWPOS{hWnd, insertAfter, x, y, cx, cy, flags});
    return hWinPosInfo;
}

BOOL EndDeferWindowPos(HDWP hWinPosInfo) {
    if (hWinPosInfo == nullptr)
        return FALSE;
    auto* deferred = reinterpret_cast<DeferredPositions*>(hWinPosInfo);
    BOOL all = TRUE;
    for (const WINDOWPOS& position : deferred->positions)
        all = SetWindowPos(position.hwnd, position.hwndInsertAfter, position.x, position.y, position.cx, position.cy,
                           position.flags) &&
              all;
    delete deferred;
    return all;
}

BOOL GetWindowRect(HWND hWnd, LPRECT rect) {
    QWidget* widget = WidgetOf(hWnd);
    if (widget == nullptr || rect == nullptr)
        return FALSE;
    QPoint origin = widget->isWindow() ? widget->geometry().topLeft() : widget->mapToGlobal(QPoint(0, 0));
    *rect = RECT{origin.x(), origin.y(), origin.x() + widget->width(), origin.y() + widget->height()};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT rect) {
    if (ClientWidgetOf(hWnd) == nullptr || rect == nullptr)
        return FALSE;
    const QSize client = FindWindowRecord(hWnd)->host->ClientSize();
    *rect = RECT{0, 0, client.width(), client.height()};
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    QPoint fromOrigin(0, 0);
    QPoint toOrigin(0, 0);
    if ((from != nullptr && !ClientOrigin(from, &fromOrigin)) || (to != nullptr && !ClientOrigin(to, &toOrigin)))
        return 0;
    const LONG dx = fromOrigin.x() - toOrigin.x();
    const LONG dy = fromOrigin.y() - toOrigin.y();
    for (UINT i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL InvalidateRect(HWND hWnd, const RECT* rect, BOOL) {
    QWidget* widget = PaintSurfaceOf(hWnd);
    if (widget == nullptr)
        return FALSE;
    if (rect != nullptr)
        widget->update(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    else
        widget->update();
    return TRUE;
}

BOOL LockWindowUpdate(HWND hWnd) {
    static HWND locked = nullptr;
    if (hWnd == nullptr) {
        const HWND unlocked = std::exchange(locked, nullptr);
        if (QWidget* widget = unlocked != nullptr ? WidgetOf(unlocked) : nullptr) {
            widget->setUpdatesEnabled(true);
            widget->update();
        }
        return TRUE;
    }
    QWidget* widget = WidgetOf(hWnd);
    if (widget == nullptr || (locked != nullptr && locked != hWnd && WidgetOf(locked) != nullptr))
        return FALSE;
    locked = hWnd;
    widget->setUpdatesEnabled(false);
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd) {
    QWidget* widget = PaintSurfaceOf(hWnd);
    if (widget == nullptr)
        return FALSE;
    // As on the platform only what is invalid paints now, and nothing when nothing is: the
    // pending updates of the widget's window are painted (a scroll's uncovered strip, not the
    // whole window again). A window that has not painted yet, or whose window the toolkit has
    // not exposed (it defers the pending updates then), is painted whole at once, as the
    // platform paints a new window's whole client area here.
    if (widget->isVisible()) {
        const WindowRecord* record = FindWindowRecord(hWnd);
        const QWindow* window = widget->window()->windowHandle();
        if (record == nullptr || !record->paintedOnce || window == nullptr || !window->isExposed()) {
            widget->repaint();
        } else {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(widget->window(), &request);
        }
    }
    return TRUE;
}
