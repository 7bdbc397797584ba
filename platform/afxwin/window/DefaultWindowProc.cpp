// The default window procedure: what a window does with a message nobody else handled.
#include "afxwin/window/CWnd.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/window/CtlColorCodes.h"
#include "afxwin/window/Cursors.h"

#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowFrame.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowScrollBars.h"
#include "afxwin/window/WindowTable.h"
#include "win/WinBase.h"

#include <QPainter>
#include <algorithm>
#include <QWindow>

#include "afxwin/gdi/GdiTable.h"

namespace afxwin {
void SetFontOf(WindowRecord& record, HFONT font, bool redraw);
}

namespace {

using afxwin::WindowRecord;

struct SizingEdge {
    LRESULT hit;
    Qt::Edges edges;
};

constexpr SizingEdge kEdges[] = {
    {HTLEFT, Qt::LeftEdge},
    {HTRIGHT, Qt::RightEdge},
    {HTTOP, Qt::TopEdge},
    {HTBOTTOM, Qt::BottomEdge},
    {HTTOPLEFT, Qt::TopEdge | Qt::LeftEdge},
    {HTTOPRIGHT, Qt::TopEdge | Qt::RightEdge},
    {HTBOTTOMLEFT, Qt::BottomEdge | Qt::LeftEdge},
    {HTBOTTOMRIGHT, Qt::BottomEdge | Qt::RightEdge},
};

// Outside the window, or outside its region: nowhere; on its own scroll bars: those; on the rest
// of its frame: its border.
LRESULT HitTest(const WindowRecord& record, LPARAM lParam) {
    RECT rect;
    GetWindowRect(record.handle, &rect);
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const QPoint inWindow(point.x - rect.left, point.y - rect.top);
    if (!CRect(rect).PtInRect(point) || (record.region && !record.region->contains(inWindow)))
        return HTNOWHERE;
    if (record.nonClient != nullptr)
        return record.nonClient->HitTest(inWindow);
    return record.scrollBars != nullptr ? record.scrollBars->HitTest(inWindow) : HTCLIENT;
}

// A press on a sizing edge of a window (or of a child such as a grip) sizes its top-level window.
LRESULT StartSizing(WindowRecord& record, WPARAM hit) {
    for (const SizingEdge& edge : kEdges)
        if (edge.hit == static_cast<LRESULT>(hit))
            if (QWindow* window = record.widget->window()->windowHandle())
                window->startSystemResize(edge.edges);
    if (hit == HTCAPTION)
        if (QWindow* window = record.widget->window()->windowHandle())
            window->startSystemMove();
    return 0;
}

// Fills the window with its class background, through the DC being painted with when there is one.
LRESULT EraseBackground(WindowRecord& record, WPARAM dc) {
    QColor color =
        afxwin::ColorOfBrush(record.windowClass->background, record.widget->palette().color(QPalette::Window));
    if (CDC* painting = CDC::FromHandle(reinterpret_cast<HDC>(dc))) {
        const QWidget* surface = record.host->PaintSurface();
        CRect client(0, 0, surface->width(), surface->height());
        painting->FillSolidRect(&client, RGB(color.red(), color.green(), color.blue()));
    } else if (!record.backing.isNull()) {
        record.backing.fill(color);
    }
    return 1;
}

void ReportPosition(HWND hWnd, const WINDOWPOS& position) {
    WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    if (record != nullptr && !(position.flags & SWP_NOMOVE)) {
        record->reportedPosition = CPoint(position.x, position.y);
        SendMessage(hWnd, WM_MOVE, 0, MAKELONG(position.x, position.y));
    }
    record = afxwin::FindWindowRecord(hWnd);
    if (record != nullptr && !(position.flags & SWP_NOSIZE)) {
        const QSize client = record->host->ClientSize(); // less the window's own scroll bars
        record->reportedSize = CSize(client.width(), client.height());
        SendMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELONG(client.width(), client.height()));
    }
}

} // namespace

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    afxwin::MessageDispatch::NoteDefault(hWnd, message);
    WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    if (record == nullptr)
        return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        record->text = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        record->host->ApplyText(record->text);
        return TRUE;
    case WM_GETTEXT: {
        // As much as the buffer holds, cut and ended with a zero, as Win32 copies a window's text.
        CString text = record->host->Text();
        if (lParam == 0 || wParam == 0)
            return 0;
        const auto copied = std::min(static_cast<std::size_t>(text.GetLength()), static_cast<std::size_t>(wParam) - 1);
        return static_cast<LRESULT>(
            win::CopyOut(text, copied, reinterpret_cast<LPSTR>(lParam), static_cast<DWORD>(wParam)));
    }
    case WM_GETTEXTLENGTH:
        return record->host->WindowTextLength();
    case WM_SETFONT:
        afxwin::SetFontOf(*record, reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(record->font);
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0u) == SC_CLOSE)
            SendMessage(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_NCHITTEST:
        return HitTest(*record, lParam);
    case WM_NCCALCSIZE:
        // wParam TRUE: the record's first rectangle; FALSE: a rectangle alone. Both begin the same.
        if (lParam != 0)
            afxwin::WindowNonClient::TakeStyleFrame(*record, *reinterpret_cast<RECT*>(lParam));
        return 0;
    case WM_NCPAINT:
        afxwin::WindowNonClient::PaintStyleFrame(hWnd);
        return 0;
    case WM_SETCURSOR:
        // The class cursor over the client area, so that a cursor a handler set gives way again.
        if (LOWORD(lParam) == HTCLIENT && record->windowClass != nullptr)
            afxwin::SetClassCursor(hWnd, record->windowClass->cursor);
        return FALSE;
    case WM_NCLBUTTONDOWN:
        return StartSizing(*record, wParam);
    case WM_ERASEBKGND:
        return EraseBackground(*record, wParam);
    case WM_CTLCOLORSTATIC:
        // Statics, read-only and disabled edits show the button face wherever they sit: in a
        // dialog as on a tool bar.
        if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
            dc->SetBkColor(GetSysColor(COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    case WM_PAINT:
        // As BeginPaint does: the background is erased through a DC of the window, so that an
        // OnEraseBkgnd that draws has one to draw with.
        if (record->host->DrawsItself())
            CPaintDC erased(CWnd::FromHandle(hWnd));
        return 0;
    case WM_SETREDRAW:
        record->widget->setUpdatesEnabled(wParam != 0);
        return 0;
    case WM_WINDOWPOSCHANGING:
        afxwin::HoldWithinTracking(hWnd, *reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case WM_WINDOWPOSCHANGED:
        ReportPosition(hWnd, *reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_MOUSEWHEEL:
        // A wheel turn nobody scrolled with goes up to the parent, as Win32's default does.
        return record->style & WS_CHILD ? SendMessage(record->parent, message, wParam, lParam) : 0;
    case WM_RBUTTONUP: {
        // A right-button release nobody took asks for the window's context menu, at its point
        // on the screen, as Win32's default does.
        POINT screen{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (CWnd* window = CWnd::FromHandle(hWnd))
            window->ClientToScreen(&screen);
        return SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELONG(screen.x, screen.y));
    }
    case WM_CONTEXTMENU:
        // A child passes the request up, so that the window that owns the menu sees it.
        return record->style & WS_CHILD ? SendMessage(record->parent, message, wParam, lParam) : 0;
    default:
        return 0;
    }
}
