/*
 * Gives a window that draws itself real Qt scroll bars and keeps them in step with its style bits.
 * The bits in the window's record decide which bars are shown: Show changes a bit and has the
 * frame recalculated, and Layout reads the bits and places the bars. A user's action goes the
 * other way, from a bar through its driver to Report, which sends the window a message. Methods
 * that change or place bars look the record up by handle on entry and do nothing once the window
 * is gone.
 */
#include "afxwin/window/WindowScrollBars.h"

#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/ScrollBarDriver.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowTable.h"

#include <QScrollBar>

#include <algorithm>

namespace afxwin {
namespace {

constexpr DWORD kStyleOf[] = {WS_HSCROLL, WS_VSCROLL}; // by SB_HORZ, SB_VERT

} // namespace

WindowScrollBars* WindowScrollBars::Of(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    // The widget becomes the Qt parent of the new object, its bars and the corner, so a record
    // without a widget gets no bars.
    if (record == nullptr || !record->widget || !record->host->DrawsItself())
        return nullptr;
    if (record->scrollBars == nullptr)
        record->scrollBars = new WindowScrollBars(*record);
    return record->scrollBars;
}

void WindowScrollBars::FollowStyle(WindowRecord& record) {
    // Bars that already exist go on to Layout even when both bits are clear, since Layout is what
    // hides them.
    if (record.scrollBars == nullptr && !(record.style & (WS_HSCROLL | WS_VSCROLL)))
        return;
    if (WindowScrollBars* bars = Of(record.handle))
        bars->Layout();
}

WindowScrollBars::WindowScrollBars(WindowRecord& record)
    : QObject(record.widget), m_handle(record.handle), m_widget(record.widget), m_corner(new QWidget(record.widget)) {
    for (int bar : {SB_HORZ, SB_VERT}) {
        m_bars[bar] = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, m_widget);
        m_bars[bar]->hide();
        m_drivers[bar] =
            new ScrollBarDriver(m_bars[bar], [this, bar](int code, int position) { Report(bar, code, position); });
    }
    m_corner->setAutoFillBackground(true);
    m_corner->setBackgroundRole(QPalette::Button);
    m_corner->hide();
}

ScrollBarDriver& WindowScrollBars::Driver(int bar) const {
    // Any value but SB_VERT picks the horizontal driver, so the index stays inside the array.
    return *m_drivers[bar == SB_VERT ? SB_VERT : SB_HORZ];
}

QSize WindowScrollBars::ClientSize() const {
    const QSize size = m_widget->size();
    // isVisibleTo counts a bar as shown even while the window itself is hidden, so the size is
    // right before the first show.
    const int width = m_bars[SB_VERT]->isVisibleTo(m_widget) ? m_bars[SB_VERT]->width() : 0;
    const int height = m_bars[SB_HORZ]->isVisibleTo(m_widget) ? m_bars[SB_HORZ]->height() : 0;
    return QSize(std::max(size.width() - width, 0), std::max(size.height() - height, 0));
}

void WindowScrollBars::Layout() {
    WindowRecord* record = FindWindowRecord(m_handle);
    if (record == nullptr)
        return;
    const bool vertical = (record->style & WS_VSCROLL) != 0;
    const bool horizontal = (record->style & WS_HSCROLL) != 0;
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const QSize size = m_widget->size();
    // Beside the client area: at the widget's right and bottom edges, or inside a frame.
    QPoint corner(size.width() - (vertical ? barWidth : 0), size.height() - (horizontal ? barHeight : 0));
    // A 200 by 100 widget with only a vertical bar 17 wide gives corner (183, 100) and a client
    // area of 183 by 100.
    QRect client(0, 0, std::max(corner.x(), 0), std::max(corner.y(), 0));
    if (record->nonClient != nullptr) {
        client = record->nonClient->ClientRect();
        // QRect::bottomRight() lies one pixel inside the rectangle, so the corner is computed from
        // the size: left 4 and width 100 give x 104, not 103.
        corner = client.topLeft() + QPoint(client.width(), client.height());
    }
    m_bars[SB_VERT]->setGeometry(corner.x(), client.top(), barWidth, client.height());
    m_bars[SB_HORZ]->setGeometry(client.left(), corner.y(), client.width(), barHeight);
    m_corner->setGeometry(corner.x(), corner.y(), barWidth, barHeight);
    m_bars[SB_VERT]->setVisible(vertical);
    m_bars[SB_HORZ]->setVisible(horizontal);
    m_corner->setVisible(vertical && horizontal);
    // Non-client parts lie above the client area's child windows.
    for (QWidget* part : {static_cast<QWidget*>(m_bars[SB_VERT]), static_cast<QWidget*>(m_bars[SB_HORZ]), m_corner})
        part->raise();
}

void WindowScrollBars::Show(int bar, bool show) {
    WindowRecord* record = FindWindowRecord(m_handle);
    if (record == nullptr)
        return;
    const DWORD style = show ? record->style | kStyleOf[bar] : record->style & ~kStyleOf[bar];
    // Without a change of style there is no recalculation and no resize notice, so repeated calls
    // cost little.
    if (style == record->style)
        return;
    record->style = style;
    WindowNonClient::Calculate(m_handle); // the bars are part of the frame; it lays them out
    // The old pointer is not used past Calculate; the lookup tells whether the window still
    // exists.
    if ((record = FindWindowRecord(m_handle)) == nullptr)
        return;
    // The client area changed: the window hears of it as of any resize.
    record->host->OnGeometry();
}

void WindowScrollBars::FollowRange(int bar, bool disableNoScroll) {
    // With nothing to scroll, the bar is disabled and then hidden, or stays in view disabled when
    // disableNoScroll is set.
    const bool scrollable = Driver(bar).Scrollable();
    m_bars[bar]->setEnabled(scrollable);
    Show(bar, scrollable || disableNoScroll);
}

int WindowScrollBars::HitTest(QPoint point) const {
    // Layout gives hidden bars a geometry too, so visibility is tested along with the rectangle.
    for (int bar : {SB_HORZ, SB_VERT})
        if (m_bars[bar]->isVisibleTo(m_widget) && m_bars[bar]->geometry().contains(point))
            return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
    return HTCLIENT;
}

void WindowScrollBars::Report(int bar, int code, int position) const {
    // The code travels in the low word and the position in the high word, which keeps 16 bits:
    // position 70000 arrives as 4464.
    MessageDispatch::Send(m_handle, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                          MAKELONG(static_cast<WORD>(code), static_cast<WORD>(position)), 0);
}

} // namespace afxwin
