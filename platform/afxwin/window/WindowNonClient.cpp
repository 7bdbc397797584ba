#include "afxwin/window/WindowNonClient.h"

#include "afxwin/gdi/CWindowDC.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/NonClientCodes.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowScrollBars.h"
#include "afxwin/window/WindowTable.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace afxwin {
namespace {

// A top-level window with a caption has its frame drawn by the desktop, outside its widget.
bool FramedByLayer(const WindowRecord& record) {
    return (record.style & WS_CHILD) || ((record.style & WS_POPUP) && (record.style & WS_CAPTION) != WS_CAPTION);
}

void PaintBorderRing(CDC& dc, CRect& frame) {
    const COLORREF color = GetSysColor(COLOR_WINDOWFRAME);
    dc.Draw3dRect(&frame, color, color);
}

void PaintClientEdgeRing(CDC& dc, CRect& frame) {
    dc.DrawEdge(&frame, EDGE_SUNKEN, BF_RECT);
}

// The frame's rings from the outside in, as the styles ask for them.
struct FrameRing {
    DWORD style;
    DWORD exStyle;
    int widthMetric;
    int heightMetric;
    void (*paint)(CDC&, CRect&);
};

constexpr FrameRing kFrameRings[] = {
    {WS_BORDER, 0, SM_CXBORDER, SM_CYBORDER, PaintBorderRing},
    {0, WS_EX_CLIENTEDGE, SM_CXEDGE, SM_CYEDGE, PaintClientEdgeRing},
};

bool HasRing(const WindowRecord& record, const FrameRing& ring) {
    return FramedByLayer(record) && ((record.style & ring.style) != 0 || (record.exStyle & ring.exStyle) != 0);
}

// The layer's own scroll bars shown, as the width and height they take; Qt's controls keep theirs
// inside their client area.
QSize ScrollBarsTaken(const WindowRecord& record) {
    if (record.host == nullptr || !record.host->DrawsItself())
        return QSize(0, 0);
    return QSize((record.style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0,
                 (record.style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
}

// The menu bar of a top-level window that is not a frame (a frame keeps its own above its client
// area): it lies in the non-client area above the client area, as Win32's does.
QMenuBar* OwnMenuBar(const WindowRecord& record) {
    if (record.menu == nullptr || (record.style & WS_CHILD) || !record.widget ||
        qobject_cast<QMainWindow*>(record.widget.data()) != nullptr)
        return nullptr;
    return record.widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// One row of the system's height, as AdjustWindowRectEx counts it.
int MenuBarHeight(const WindowRecord& record) {
    return OwnMenuBar(record) != nullptr ? GetSystemMetrics(SM_CYMENU) : 0;
}

// The bar spans the window above the client area, inside the frame's rings.
void PlaceMenuBar(const WindowRecord& record, const QRect& client) {
    if (QMenuBar* bar = OwnMenuBar(record)) {
        const int height = MenuBarHeight(record);
        bar->setGeometry(client.left(), client.top() - height, record.widget->width() - 2 * client.left(), height);
        bar->raise();
    }
}

// The client area of a window without a non-client area: the widget less the scroll bars shown.
QRect PlainClient(const WindowRecord& record, QSize window) {
    const QSize bars = ScrollBarsTaken(record);
    return QRect(0, 0, std::max(window.width() - bars.width(), 0), std::max(window.height() - bars.height(), 0));
}

// The answer of WM_NCCALCSIZE (in the parent's coordinates) in window coordinates, inside the window.
QRect ClientInWindow(const RECT& answer, const QRect& window) {
    const int left = std::clamp(static_cast<int>(answer.left) - window.left(), 0, window.width());
    const int top = std::clamp(static_cast<int>(answer.top) - window.top(), 0, window.height());
    const int right = std::clamp(static_cast<int>(answer.right) - window.left(), left, window.width());
    const int bottom = std::clamp(static_cast<int>(answer.bottom) - window.top(), top, window.height());
    return QRect(left, top, right - left, bottom - top);
}

RECT InParent(const QRect& rect, QPoint origin) {
    const QRect moved = rect.translated(origin);
    return RECT{moved.left(), moved.top(), moved.left() + moved.width(), moved.top() + moved.height()};
}

} // namespace

void WindowNonClient::Calculate(HWND hWnd, Reason reason) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || !record->widget || record->destroying || !record->host->DrawsItself())
        return;
    const QRect window = record->widget->geometry();
    const QRect before =
        record->nonClient != nullptr ? record->nonClient->ClientRect() : PlainClient(*record, window.size());
    WINDOWPOS position{hWnd, nullptr, window.x(), window.y(), window.width(), window.height(), 0};
    const RECT proposed = InParent(QRect(QPoint(0, 0), window.size()), window.topLeft());
    NCCALCSIZE_PARAMS params{{proposed, proposed, InParent(before, window.topLeft())}, &position};
    // A window being created is asked with the record's first rectangle alone.
    const bool created = reason == Reason::Created;
    const LPARAM asked = created ? reinterpret_cast<LPARAM>(&params.rgrc[0]) : reinterpret_cast<LPARAM>(&params);
    MessageDispatch::Send(hWnd, WM_NCCALCSIZE, created ? FALSE : TRUE, asked);
    if ((record = FindWindowRecord(hWnd)) == nullptr || !record->widget)
        return;
    const QRect client = ClientInWindow(params.rgrc[0], window);
    if (record->nonClient == nullptr && client != PlainClient(*record, window.size()))
        record->nonClient = new WindowNonClient(*record);
    if (record->nonClient != nullptr)
        record->nonClient->Place(client, reason == Reason::FrameChanged);
    PlaceMenuBar(*record, client);
    // The one place the bars are laid out: beside the client area just placed, whatever moved it.
    WindowScrollBars::FollowStyle(*record);
}

void WindowNonClient::TakeStyleFrame(const WindowRecord& record, RECT& rect) {
    CRect area(rect);
    for (const FrameRing& ring : kFrameRings)
        if (HasRing(record, ring))
            area.DeflateRect(GetSystemMetrics(ring.widthMetric), GetSystemMetrics(ring.heightMetric));
    area.top = std::min(area.top + MenuBarHeight(record), area.bottom);
    const QSize bars = ScrollBarsTaken(record);
    area.right -= bars.width();
    area.bottom -= bars.height();
    area.right = std::max(area.right, area.left);
    area.bottom = std::max(area.bottom, area.top);
    rect = area;
}

void WindowNonClient::PaintStyleFrame(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || record->nonClient == nullptr)
        return;
    CWindowDC dc(CWnd::FromHandle(hWnd));
    CRect frame(0, 0, record->widget->width(), record->widget->height());
    for (const FrameRing& ring : kFrameRings)
        if (HasRing(*record, ring)) {
            ring.paint(dc, frame);
            frame.DeflateRect(GetSystemMetrics(ring.widthMetric), GetSystemMetrics(ring.heightMetric));
        }
}

void WindowNonClient::InvalidateFrame(HWND hWnd, bool now) {
    if (WindowRecord* record = FindWindowRecord(hWnd); record != nullptr && record->nonClient != nullptr)
        record->nonClient->Invalidate(now);
}

WindowNonClient::WindowNonClient(WindowRecord& record)
    : QObject(record.widget), m_handle(record.handle), m_widget(record.widget), m_client(new QWidget(record.widget)) {
    m_client->setAttribute(Qt::WA_OpaquePaintEvent); // the backing image covers every pixel
    m_client->setMouseTracking(true);                // WM_MOUSEMOVE without a button held
    m_client->setFocusPolicy(Qt::NoFocus);           // a click focuses the window's widget
    m_client->lower();                               // under the scroll bars
    m_client->show();
    AdoptChildWindows();
    record.host->AttachClient(m_client);
    // Installed after the host's filter, so it runs first: the window's widget paints the frame.
    m_widget->installEventFilter(this);
}

// Child windows made before the client area moved belong in it, at the same client coordinates.
void WindowNonClient::AdoptChildWindows() {
    // Qt lets go of the focus of a widget that changes parents; the window that has it keeps it.
    QWidget* focus = m_widget->window()->focusWidget();
    for (QWidget* child : m_widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == m_client || child->isWindow() || WindowTable::Instance().FromWidget(child) == nullptr)
            continue;
        const bool visible = !child->isHidden();
        const QRect geometry = child->geometry();
        child->setParent(m_client);
        child->setGeometry(geometry);
        child->setVisible(visible);
    }
    if (focus != nullptr && m_client->isAncestorOf(focus))
        focus->setFocus(Qt::OtherFocusReason);
}

QRect WindowNonClient::ClientRect() const {
    return m_client->geometry();
}

void WindowNonClient::Place(const QRect& client, bool frameChanged) {
    const bool moved = client != m_client->geometry() || m_picture.size() != m_widget->size();
    m_client->setGeometry(client);
    if (moved || frameChanged)
        Invalidate(false);
}

QImage& WindowNonClient::Picture() {
    if (m_picture.size() != m_widget->size()) {
        const WindowRecord* record = FindWindowRecord(m_handle);
        const QColor fallback = m_widget->palette().color(QPalette::Window);
        m_picture = QImage(m_widget->size(), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(record != nullptr && record->windowClass != nullptr
                           ? ColorOfBrush(record->windowClass->background, fallback)
                           : fallback);
    }
    return m_picture;
}

QRegion WindowNonClient::Ring() const {
    return QRegion(m_widget->rect()).subtracted(QRegion(m_client->geometry()));
}

void WindowNonClient::Invalidate(bool now) {
    m_invalid = true;
    if (now)
        m_widget->repaint(Ring());
    else
        m_widget->update(Ring());
}

void WindowNonClient::ShowPicture() {
    m_widget->update(Ring());
}

int WindowNonClient::HitTest(QPoint point) const {
    if (m_client->geometry().contains(point))
        return HTCLIENT;
    const WindowRecord* record = FindWindowRecord(m_handle);
    const int bar = record != nullptr && record->scrollBars != nullptr ? record->scrollBars->HitTest(point) : HTCLIENT;
    return bar != HTCLIENT ? bar : HTBORDER;
}

bool WindowNonClient::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget || FindWindowRecord(m_handle) == nullptr)
        return false;
    if (event->type() == QEvent::Show)
        Invalidate(false);
    if (event->type() != QEvent::Paint)
        return false;
    Paint();
    return true;
}

// The frame, painted again by the window when it was asked for, then shown from the picture.
void WindowNonClient::Paint() {
    if (m_invalid) {
        m_invalid = false;
        m_painting = true;
        MessageDispatch::Send(m_handle, WM_NCPAINT, 1, 0);
        if (FindWindowRecord(m_handle) == nullptr)
            return;
        m_painting = false;
    }
    QPainter painter(m_widget);
    painter.drawImage(0, 0, Picture());
}

} // namespace afxwin
