/*
 * Asks a window through WM_GETMINMAXINFO how large it may be and where it goes when maximised, and
 * turns the answer into Qt size limits or a geometry. The window's handler may destroy the window,
 * so ApplySizeLimits and ShowMaximized look the widget up again after asking. Windows maximised
 * into their own rectangle stay in OwnMaximized until RestoreFromMaximized takes them out. The
 * region functions at the end shape a window through its widget's mask and keep a copy in its
 * record.
 */
#include "afxwin/window/WindowFrame.h"

#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/WindowTable.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <map>

namespace afxwin {
namespace {

bool IsSizable(const WindowRecord& record) {
    return !(record.style & WS_CHILD) && (record.style & WS_THICKFRAME);
}

QWidget* TopLevelWidget(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr && record->widget && !(record->style & WS_CHILD) ? record->widget.data() : nullptr;
}

// The windows maximised into a rectangle of their own, with where each was before.
std::map<HWND, QRect>& OwnMaximized() {
    static std::map<HWND, QRect> windows;
    return windows;
}

// Qt's limits changed only where they differ (each change reaches the desktop).
void SetLimits(QWidget& widget, QSize minimum, QSize maximum) {
    if (widget.minimumSize() != minimum)
        widget.setMinimumSize(minimum);
    if (widget.maximumSize() != maximum)
        widget.setMaximumSize(maximum);
}

// Qt takes no widget size below 0 or above QWIDGETSIZE_MAX, and a window may answer with either:
// (-5, 40) becomes 0 by 40.
QSize SizeOf(const POINT& point) {
    return QSize(std::clamp<int>(point.x, 0, QWIDGETSIZE_MAX), std::clamp<int>(point.y, 0, QWIDGETSIZE_MAX));
}

} // namespace

// The defaults go in before the message is sent, so a handler need change only the fields it cares
// about, and a window without one gets them as they are.
MINMAXINFO MinMaxInfoOf(HWND hWnd) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    MINMAXINFO info{};
    info.ptMaxSize = POINT{area.width(), area.height()};
    info.ptMaxPosition = POINT{area.x(), area.y()};
    info.ptMinTrackSize = POINT{0, 0};
    info.ptMaxTrackSize = POINT{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    MessageDispatch::Send(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

void HoldWithinTracking(HWND hWnd, WINDOWPOS& position) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || !IsSizable(*record) || (position.flags & SWP_NOSIZE))
        return;
    const MINMAXINFO info = MinMaxInfoOf(hWnd);
    // std::clamp needs its low bound no higher than its high one, so the minimum wins where they
    // cross: with a minimum of 300 and a maximum of 200, any width becomes 300.
    position.cx =
        std::clamp<int>(position.cx, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    position.cy =
        std::clamp<int>(position.cy, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
}

void ReleaseSizeLimits(HWND hWnd) {
    if (QWidget* widget = TopLevelWidget(hWnd))
        SetLimits(*widget, QSize(0, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void ApplySizeLimits(HWND hWnd) {
    QWidget* widget = TopLevelWidget(hWnd);
    // A maximised window is left out because Qt shrinks a widget that is larger than a new
    // maximum.
    if (widget == nullptr || IsMaximized(hWnd))
        return;
    if (!IsSizable(*FindWindowRecord(hWnd))) {
        // Equal limits pin the window at its present size, for the program's own resizing as well:
        // that needs ReleaseSizeLimits before it and this function after it.
        SetLimits(*widget, widget->size(), widget->size());
        return;
    }
    const MINMAXINFO info = MinMaxInfoOf(hWnd);
    if ((widget = TopLevelWidget(hWnd)) == nullptr)
        return;
    SetLimits(*widget, SizeOf(info.ptMinTrackSize),
              SizeOf(info.ptMaxTrackSize).expandedTo(SizeOf(info.ptMinTrackSize)));
}

void ShowMaximized(HWND hWnd) {
    QWidget* widget = TopLevelWidget(hWnd);
    if (widget == nullptr) {
        if (WindowRecord* record = FindWindowRecord(hWnd); record != nullptr && record->widget)
            record->widget->showMaximized();
        return;
    }
    const MINMAXINFO info = MinMaxInfoOf(hWnd);
    if ((widget = TopLevelWidget(hWnd)) == nullptr)
        return;
    // Qt holds setGeometry within the widget's limits, so they go before the window is placed.
    ReleaseSizeLimits(hWnd);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect asked(QPoint(info.ptMaxPosition.x, info.ptMaxPosition.y), SizeOf(info.ptMaxSize));
    if (screen == nullptr || asked == screen->availableGeometry()) {
        widget->showMaximized();
        return;
    }
    // try_emplace keeps the first rectangle, so maximising twice doesn't save the maximised one as
    // normal. The entry is made before the move so that the WM_SIZE it brings says SIZE_MAXIMIZED.
    OwnMaximized().try_emplace(hWnd, widget->geometry());
    widget->setGeometry(asked);
    widget->show();
}

bool IsMaximized(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr && record->widget && (record->widget->isMaximized() || OwnMaximized().count(hWnd) != 0);
}

bool RestoreFromMaximized(HWND hWnd) {
    auto found = OwnMaximized().find(hWnd);
    if (found == OwnMaximized().end())
        return false;
    const QRect normal = found->second;
    // Erased before the move, or IsMaximized would still hold and the resulting WM_SIZE would say
    // SIZE_MAXIMIZED. The rectangle is copied first, as erasing ends the iterator.
    OwnMaximized().erase(found);
    if (QWidget* widget = TopLevelWidget(hWnd))
        widget->setGeometry(normal);
    return true;
}

} // namespace afxwin

using afxwin::FindWindowRecord;
using afxwin::WindowRecord;

BOOL AdjustWindowRectEx(LPRECT rect, DWORD, BOOL menu, DWORD) {
    if (rect == nullptr)
        return FALSE;
    // Only a menu adds to the rectangle, above it: with a menu 20 high, a top of 0 becomes -20.
    // The styles play no part.
    if (menu)
        rect->top -= GetSystemMetrics(SM_CYMENU);
    return TRUE;
}

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL redraw) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || !record->widget)
        return 0;
    const afxwin::GdiRecord* region = afxwin::GdiTable::Find(hRgn);
    // A null handle takes the window's region away; a handle that is no region fails and changes
    // nothing.
    if (hRgn != nullptr && (region == nullptr || region->kind != afxwin::GdiKind::Region))
        return 0;
    if (region != nullptr) {
        // Both copies are made before DeleteObject gives up the handle's record.
        record->region = region->region;
        record->widget->setMask(region->region);
        DeleteObject(hRgn); // the window owns the region from now on
    } else {
        record->region.reset();
        record->widget->clearMask();
    }
    if (redraw)
        record->widget->update();
    return 1;
}

// The caller's region must exist already; its contents are replaced by a copy. A window without a
// region gives RGN_ERROR.
int GetWindowRgn(HWND hWnd, HRGN hRgn) {
    WindowRecord* record = FindWindowRecord(hWnd);
    afxwin::GdiRecord* region = afxwin::GdiTable::Find(hRgn);
    if (record == nullptr || !record->region || region == nullptr || region->kind != afxwin::GdiKind::Region)
        return RGN_ERROR;
    region->region = *record->region;
    return afxwin::RegionKind(region->region);
}

int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw) {
    return ::SetWindowRgn(m_hWnd, hRgn, bRedraw);
}

int CWnd::GetWindowRgn(HRGN hRgn) const {
    return ::GetWindowRgn(m_hWnd, hRgn);
}
