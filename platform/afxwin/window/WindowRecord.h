// What the layer keeps for one window: the handle table's entry. Private to the layer.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CWnd.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace afxwin {

class WindowClass;
class WindowHost;
class WindowNonClient;
class WindowScrollBars;

struct CaseBlindLess {
    bool operator()(const CString& left, const CString& right) const { return left.CompareNoCase(right) < 0; }
};

struct WindowRecord {
    HWND handle = nullptr;
    const WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    CWnd* permanent = nullptr;
    std::unique_ptr<CWnd> temporary;
    QPointer<QWidget> widget;
    // The address the table's widget index knows the widget by (kept when Qt deletes it).
    const QWidget* indexedWidget = nullptr;
    WindowHost* host = nullptr; // owned by the widget (a child QObject)
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    HWND parent = nullptr;
    HWND owner = nullptr;
    // The pop-up this window owns that was active last (GetLastActivePopup).
    HWND lastActivePopup = nullptr;
    HINSTANCE instance = nullptr;
    CString text;
    HFONT font = nullptr;
    HMENU menu = nullptr;
    // SetProp's entries by name; names compare without case, as Win32's atoms do.
    std::map<CString, HANDLE, CaseBlindLess> properties;
    LONG_PTR userData = 0;
    bool destroying = false;
    // What WM_SIZE and WM_MOVE last reported, so that Qt's own events repeat nothing.
    CSize reportedSize{-1, -1};
    CPoint reportedPosition{-32768, -32768};
    // The image the window draws itself into (see WindowHost).
    QImage backing;
    // WM_PAINT is being handled: drawing goes into the backing, which the paint then shows.
    bool painting = false;
    // The backing's key (QImage::cacheKey) when it was last left clear by a Qt-drawn control's
    // paint: it changes with any drawing on the image, so an equal key means still clear.
    qint64 clearBackingKey = 0;
    // While the window paints itself: the part its paint covers (the update region), to which
    // the paint's DC is clipped; empty otherwise.
    QRegion paintRegion;
    // The window's whole client area was drawn once: it handled a WM_PAINT, or the toolkit
    // painted it (a window the toolkit draws).
    bool paintedOnce = false;
    RECT normalPosition{0, 0, 0, 0};
    // The window's own scroll bars, once it has had any (owned by the widget).
    WindowScrollBars* scrollBars = nullptr;
    // The window's non-client area, once its client area moved inside it (owned by the widget).
    WindowNonClient* nonClient = nullptr;
    // SetWindowRgn's region in window coordinates: where the window paints and is hit.
    std::optional<QRegion> region;
};

} // namespace afxwin
