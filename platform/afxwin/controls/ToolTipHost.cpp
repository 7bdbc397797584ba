/*
 * Registers the tooltip window class and shows the tip of the tool under the mouse through Qt's
 * own tooltip. ControlMessage fills m_tools; relayed messages and those eventFilter catches both
 * end in Relay, which compares the tool found by ToolAt with m_current and, on a change to another
 * tool, arms a timer. WM_TIMER then leads to Show, which fetches the text, keeps it in m_shown and
 * puts up the tip, while Pop stops the timer and takes the tip down. m_current is an index into
 * m_tools, so removing a tool has to reset it.
 */
#include "afxwin/controls/ToolTipHost.h"

#include "afxwin/window/Cursors.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"
#include "win/Resource.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cstring>

namespace afxwin {
namespace {

// Initializing this constant is what registers the class; the comma drops the call's result and
// yields true.
const bool kToolTipHostRegistered = (WindowClass::RegisterBuiltIn("tooltips_class32", &ToolTipHost::Create), true);

constexpr UINT_PTR kShowTimer = 1;
// Win32's delays for a double-click time of 500 ms.
constexpr int kDoubleClickTime = 500;
// A string resource of a tool is read into a buffer of this size.
constexpr int kStringBuffer = 1024;
// Where the tip shows below the cursor, as Win32 places it under the arrow.
constexpr int kBelowCursor = 20;

// Breaks `text` at spaces into lines no wider than `width` pixels, as a tip with a maximum width.
QString Wrapped(const QString& text, int width) {
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    for (const QString& paragraph : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ')) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            // A line is closed only when it already holds something, so a word wider than the
            // limit gets a line to itself with no empty line before it. With room for seven
            // characters of equal width, "one two three" becomes "one two" and "three".
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // The rest of each paragraph is added even when empty, which keeps the text's blank lines.
        lines << line;
    }
    return lines.join('\n');
}

} // namespace

WindowHost* ToolTipHost::Create(WindowRecord& record, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->resize(0, 0); // the tip itself is Qt's tooltip; the window stays out of sight
    return new ToolTipHost(record, widget);
}

// The defaults come to 500 ms before a first tip, 5000 ms of showing and 100 ms when the mouse
// goes from a showing tip to another tool.
ToolTipHost::ToolTipHost(WindowRecord& record, QWidget* widget)
    : WindowHost(record, widget), m_initial(kDoubleClickTime), m_autoPop(10 * kDoubleClickTime),
      m_reshow(kDoubleClickTime / 5) {}

ToolTipHost::Tool* ToolTipHost::Find(HWND hwnd, UINT_PTR id) {
    // The window and the id together are the key. The pointer returned goes stale once m_tools
    // grows or shrinks.
    for (Tool& tool : m_tools)
        if (tool.hwnd == hwnd && tool.id == id)
            return &tool;
    return nullptr;
}

void ToolTipHost::TakeText(Tool& tool, const TOOLINFOA& info) const {
    // The text has one of three sources: the callback, a string resource or a copied text. The
    // callback mark is tested first because it is not an address that could be read. A null text
    // leaves all three empty, and such a tool shows no tip.
    tool.callback = info.lpszText == LPSTR_TEXTCALLBACKA;
    tool.hinst = info.hinst;
    tool.stringId = !tool.callback && info.lpszText != nullptr && IS_INTRESOURCE(info.lpszText)
                        ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(info.lpszText))
                        : 0;
    const bool plain = !tool.callback && tool.stringId == 0 && info.lpszText != nullptr;
    tool.text = plain ? info.lpszText : "";
}

bool ToolTipHost::AddTool(const TOOLINFOA& info) {
    // Adding a tool whose window and id are already known overwrites it, so the pair stays unique
    // and the count does not grow.
    Tool* existing = Find(info.hwnd, info.uId);
    Tool& tool = existing != nullptr ? *existing : m_tools.emplace_back();
    tool.flags = info.uFlags;
    tool.hwnd = info.hwnd;
    tool.id = info.uId;
    tool.rect = info.rect;
    tool.lParam = info.lParam;
    TakeText(tool, info);
    if (tool.flags & TTF_SUBCLASS)
        Watch(tool);
    return true;
}

bool ToolTipHost::DeleteTool(const TOOLINFOA& info) {
    for (size_t i = 0; i < m_tools.size(); ++i) {
        if (m_tools[i].hwnd != info.hwnd || m_tools[i].id != info.uId)
            continue;
        if (m_current == static_cast<int>(i))
            Pop();
        // Erasing shifts the later tools down by one, so the index is dropped whichever tool was
        // current. If tool 1 goes while tool 2 is current, the next mouse move finds that tool
        // again as number 1. A timer still running meets -1 in Show and does nothing.
        m_current = -1;
        m_tools.erase(m_tools.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

bool ToolTipHost::GetToolInfo(TOOLINFOA& info) {
    const Tool* tool = Find(info.hwnd, info.uId);
    if (tool == nullptr)
        return false;
    info.uFlags = tool->flags;
    info.rect = tool->rect;
    info.hinst = tool->hinst;
    info.lParam = tool->lParam;
    // The caller's lpszText is written to only when it is a real buffer, not the callback mark or
    // a resource number. Callback and resource tools have an empty stored text, so the caller gets
    // an empty string for them.
    if (info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(info.lpszText)) {
        // Win32 asks for a buffer of 80 characters.
        const size_t copied = std::min<size_t>(tool->text.size(), 79);
        std::memcpy(info.lpszText, tool->text.data(), copied);
        info.lpszText[copied] = '\0';
    }
    return true;
}

// A TTF_SUBCLASS tool's window is watched for its mouse messages; the tool needs no relaying.
void ToolTipHost::Watch(const Tool& tool) {
    HWND window = tool.flags & TTF_IDISHWND ? reinterpret_cast<HWND>(tool.id) : tool.hwnd;
    if (WindowRecord* record = FindWindowRecord(window)) {
        // Several tools may share one window; Qt keeps a filter installed twice on an object as a
        // single one, so an event is still relayed once.
        record->widget->installEventFilter(this);
        // Win32 reports moves without a button pressed; Qt only to a widget that tracks them.
        record->widget->setMouseTracking(true);
    }
}

bool ToolTipHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Widget() && watched->isWidgetType()) {
        const auto type = event->type();
        if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::Leave) {
            WindowRecord* record = WindowTable::Instance().FromWidget(static_cast<QWidget*>(watched));
            if (record == nullptr)
                return false;
            HWND window = record->handle;
            // Leaving the window is relayed as a move to (-1, -1), which lies outside a
            // whole-window tool, so Relay finds a change and takes the tip down.
            QPoint at = type == QEvent::Leave ? QPoint(-1, -1) : static_cast<QMouseEvent*>(event)->position().toPoint();
            const UINT message = type == QEvent::MouseButtonPress ? WM_LBUTTONDOWN : WM_MOUSEMOVE;
            Relay(MSG{window, message, 0, MAKELONG(at.x(), at.y()), 0, {}});
        }
        // The event is only observed; returning false lets the watched widget handle it as usual.
        return false;
    }
    return WindowHost::eventFilter(watched, event);
}

int ToolTipHost::ToolAt(HWND hwnd, POINT point) const {
    // The first match wins, so where rectangles overlap the tool added earlier shows its tip. A
    // whole-window tool is matched by its handle in id, not by its rectangle.
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const Tool& tool = m_tools[i];
        const bool whole = (tool.flags & TTF_IDISHWND) != 0;
        if (whole ? reinterpret_cast<HWND>(tool.id) == hwnd && point.x >= 0 && point.y >= 0
                  : tool.hwnd == hwnd && CRect(tool.rect).PtInRect(point))
            return static_cast<int>(i);
    }
    return -1;
}

void ToolTipHost::Relay(const MSG& message) {
    const bool mouse = message.message >= WM_MOUSEMOVE && message.message <= WM_MBUTTONDBLCLK;
    if (!m_active || !mouse)
        return;
    if (message.message != WM_MOUSEMOVE) { // a click puts the tip away until the mouse moves on
        Pop();
        return;
    }
    // The halves are sign-extended, so the -1 of a leave comes back as -1 and not as 65535.
    const POINT point{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
    const int tool = ToolAt(message.hwnd, point);
    // Moves within one tool change nothing: they do not restart the delay, and after a click they
    // do not bring the tip back.
    if (tool == m_current)
        return;
    // Read before Pop clears m_shown; it picks the short delay when the mouse comes from a tool
    // whose tip is up.
    const bool wasShowing = !m_shown.isEmpty();
    Pop();
    m_current = tool;
    if (tool >= 0)
        ::SetTimer(Handle(), kShowTimer, static_cast<UINT>(wasShowing ? m_reshow : m_initial), nullptr);
}

QString ToolTipHost::TextOf(const Tool& tool) {
    HINSTANCE instance = tool.hinst;
    UINT stringId = tool.stringId;
    std::string text = tool.text;
    if (tool.callback) {
        NMTTDISPINFOA info{};
        info.hdr = NMHDR{Handle(), tool.id, TTN_NEEDTEXTA};
        // The answer may be written into szText or lpszText may be pointed elsewhere; starting
        // with lpszText on szText lets the code below tell the two apart.
        info.lpszText = info.szText;
        info.uFlags = tool.flags;
        info.lParam = tool.lParam;
        MessageDispatch::Send(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&info));
        instance = info.hinst;
        stringId = 0;
        if (info.lpszText == info.szText || info.lpszText == nullptr)
            text.assign(info.szText, strnlen(info.szText, sizeof info.szText)); // the answer need not end
        else if (IS_INTRESOURCE(info.lpszText))
            stringId = static_cast<UINT>(reinterpret_cast<UINT_PTR>(info.lpszText));
        else
            text = info.lpszText;
    }
    // Serves both a tool registered with a resource string and a callback that answered with one.
    // A string that fails to load gives an empty text, and so no tip.
    if (stringId != 0) {
        char buffer[kStringBuffer] = {};
        const int length = ::LoadString(instance, stringId, buffer, kStringBuffer);
        text.assign(buffer, static_cast<size_t>(std::max(length, 0)));
    }
    return ToQString(text);
}

void ToolTipHost::Show() {
    ::KillTimer(Handle(), kShowTimer);
    if (!m_active || m_current < 0 || m_current >= static_cast<int>(m_tools.size()))
        return;
    // A copy, because TextOf may send WM_NOTIFY, and a handler that adds or deletes tools would
    // move the elements of m_tools.
    const Tool tool = m_tools[static_cast<size_t>(m_current)];
    QString text = TextOf(tool);
    if (text.isEmpty() || FindWindowRecord(Handle()) == nullptr)
        return; // no text, no tip
    if (m_maxWidth > 0)
        text = Wrapped(text, m_maxWidth);
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    HWND window = tool.flags & TTF_IDISHWND ? reinterpret_cast<HWND>(tool.id) : tool.hwnd;
    WindowRecord* record = FindWindowRecord(window);
    m_shown = text;
    QToolTip::showText(QPoint(cursor.x, cursor.y + kBelowCursor), text, record != nullptr ? record->widget : nullptr,
                       QRect(), m_autoPop);
}

void ToolTipHost::Pop() {
    ::KillTimer(Handle(), kShowTimer);
    // Qt has one tooltip for the whole program, so it is hidden only when this control put it up.
    if (m_shown.isEmpty())
        return;
    m_shown.clear();
    QToolTip::hideText();
}

void ToolTipHost::SetDelay(WPARAM which, int milliseconds) {
    // Each delay has its own default, in the ratio 1 : 10 : 1/5. TTDT_AUTOMATIC with 200 gives 200
    // ms initial, 2000 ms auto-pop and 40 ms reshow; with -1 it gives 500, 5000 and 100.
    const int ms = milliseconds < 0 ? kDoubleClickTime : milliseconds; // -1: back to the default
    switch (static_cast<int>(which)) {
    case TTDT_INITIAL:
        m_initial = milliseconds < 0 ? kDoubleClickTime : ms;
        break;
    case TTDT_AUTOPOP:
        m_autoPop = milliseconds < 0 ? 10 * kDoubleClickTime : ms;
        break;
    case TTDT_RESHOW:
        m_reshow = milliseconds < 0 ? kDoubleClickTime / 5 : ms;
        break;
    default: // TTDT_AUTOMATIC: all three from the one time
        m_initial = ms;
        m_autoPop = 10 * ms;
        m_reshow = ms / 5;
        break;
    }
}

LRESULT ToolTipHost::Delay(WPARAM which) const {
    switch (static_cast<int>(which)) {
    case TTDT_AUTOPOP:
        return m_autoPop;
    case TTDT_RESHOW:
        return m_reshow;
    default:
        return m_initial;
    }
}

bool ToolTipHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Read as a tool record only by the tool messages; the others carry a number or another
    // structure in lParam.
    auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
    *result = 0;
    switch (message) {
    case TTM_ACTIVATE:
        m_active = wParam != 0;
        if (!m_active)
            Pop();
        return true;
    case TTM_ADDTOOLA:
        *result = info != nullptr && AddTool(*info);
        return true;
    case TTM_DELTOOLA:
        if (info != nullptr)
            DeleteTool(*info);
        return true;
    case TTM_NEWTOOLRECTA:
        if (Tool* tool = info != nullptr ? Find(info->hwnd, info->uId) : nullptr)
            tool->rect = info->rect;
        return true;
    case TTM_UPDATETIPTEXTA:
        if (Tool* tool = info != nullptr ? Find(info->hwnd, info->uId) : nullptr)
            TakeText(*tool, *info);
        return true;
    case TTM_GETTOOLINFOA:
        *result = info != nullptr && GetToolInfo(*info);
        return true;
    case TTM_GETTOOLCOUNT:
        *result = static_cast<LRESULT>(m_tools.size());
        return true;
    case TTM_RELAYEVENT:
        if (lParam != 0)
            Relay(*reinterpret_cast<const MSG*>(lParam));
        return true;
    case TTM_SETDELAYTIME:
        // The time is the signed low word, so -1 stays negative and asks for the default; the
        // longest time is 32767 ms.
        SetDelay(wParam, static_cast<short>(LOWORD(lParam)));
        return true;
    case TTM_GETDELAYTIME:
        *result = Delay(wParam);
        return true;
    case TTM_SETMAXTIPWIDTH:
        *result = m_maxWidth;
        m_maxWidth = static_cast<int>(lParam);
        return true;
    case TTM_GETMAXTIPWIDTH:
        *result = m_maxWidth;
        return true;
    case TTM_POP:
        Pop();
        return true;
    case WM_TIMER:
        if (wParam != kShowTimer)
            return false;
        Show();
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
