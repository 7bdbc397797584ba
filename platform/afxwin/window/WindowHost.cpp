#include "afxwin/window/WindowHost.h"

#include "afxwin/window/Cursors.h"
#include "afxwin/window/InputState.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/NonClientCodes.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowFrame.h"
#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowScrollBars.h"
#include "afxwin/window/WindowTable.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace afxwin {
namespace {

struct KeyMapping {
    int qtKey;
    UINT virtualKey;
};

constexpr KeyMapping kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},    {Qt::Key_Tab, VK_TAB},           {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},     {Qt::Key_Enter, VK_RETURN},      {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},   {Qt::Key_Alt, VK_MENU},          {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},  {Qt::Key_Escape, VK_ESCAPE},     {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},      {Qt::Key_PageDown, VK_NEXT},     {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},         {Qt::Key_Left, VK_LEFT},         {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},         {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},     {Qt::Key_Help, VK_HELP},         {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL}, {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT},    {Qt::Key_Slash, VK_DIVIDE},
};

UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    UINT flags = 0;
    flags |= buttons.testFlag(Qt::LeftButton) ? MK_LBUTTON : 0;
    flags |= buttons.testFlag(Qt::RightButton) ? MK_RBUTTON : 0;
    flags |= buttons.testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0;
    flags |= modifiers.testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0;
    flags |= modifiers.testFlag(Qt::ControlModifier) ? MK_CONTROL : 0;
    return flags;
}

LPARAM PointParam(QPoint point) {
    return MAKELONG(static_cast<WORD>(point.x()), static_cast<WORD>(point.y()));
}

struct ButtonMessages {
    Qt::MouseButton button;
    UINT down;
    UINT up;
    UINT doubleClick;
    UINT frameDown; // the same on the window's frame
    UINT frameUp;
    UINT frameDoubleClick;
};

constexpr ButtonMessages kButtons[] = {
    {Qt::LeftButton, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP,
     WM_NCLBUTTONDBLCLK},
    {Qt::RightButton, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONUP,
     WM_NCRBUTTONDBLCLK},
    {Qt::MiddleButton, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_NCMBUTTONDOWN, WM_NCMBUTTONUP,
     WM_NCMBUTTONDBLCLK},
};

const ButtonMessages* ButtonOf(Qt::MouseButton button) {
    for (const ButtonMessages& candidate : kButtons)
        if (candidate.button == button)
            return &candidate;
    return nullptr;
}

// The layer's own controls keep the double clicks their widgets report; a class the system
// registers gets them only with CS_DBLCLKS.
bool TakesDoubleClicks(HWND hWnd) {
    const WindowRecord* record = FindWindowRecord(hWnd);
    const WindowClass* windowClass = record != nullptr ? record->windowClass : nullptr;
    return windowClass == nullptr || windowClass->proc == &ControlWindowProc || (windowClass->style & CS_DBLCLKS) != 0;
}

// As Win32 does while no window holds the capture: the window under the pointer chooses its
// cursor before it gets the mouse message.
void AskForCursor(HWND hWnd, UINT mouseMessage, LRESULT hit = HTCLIENT) {
    if (::GetCapture() == nullptr)
        MessageDispatch::Send(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd),
                              MAKELONG(static_cast<WORD>(hit), mouseMessage));
}

// Copies the backing's part under `region` onto the surface, a rectangle at a time. The paint's
// region is seldom one rectangle (the children of a window are cut out of it); under a clip of
// many rectangles the toolkit blends the image span by span and hands each tall area to its
// helper threads (waking them costs more than the copy), where under one rectangle it blends the
// lines at once on this thread.
void ShowBacking(QPainter& painter, const QImage& backing, const QRegion& region) {
    for (const QRect& part : region) {
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), backing, part);
    }
    painter.setClipping(false);
}

} // namespace

QImage& PrepareBacking(WindowRecord& record) {
    const QWidget* surface = record.host->PaintSurface();
    if (record.backing.size() != surface->size()) {
        record.backing = QImage(surface->size(), QImage::Format_ARGB32_Premultiplied);
        record.backing.fill(record.widget->palette().color(QPalette::Window));
    }
    return record.backing;
}

UINT VirtualKeyOf(int qtKey) {
    for (const KeyMapping& mapping : kKeys)
        if (mapping.qtKey == qtKey)
            return mapping.virtualKey;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<UINT>(qtKey); // Win32's codes for digits and letters are their ASCII
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    return 0;
}

WindowHost::WindowHost(WindowRecord& record, QWidget* widget)
    : QObject(widget), m_handle(record.handle), m_widget(widget) {
    WindowTable::Instance().SetWidget(record, widget);
    record.host = this;
    widget->installEventFilter(this);
}

WindowHost* WindowHost::CreateSelfDrawn(WindowRecord& record, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setAttribute(Qt::WA_OpaquePaintEvent); // the backing image covers every pixel
    widget->setMouseTracking(true);                // WM_MOUSEMOVE without a button held
    widget->setFocusPolicy(Qt::ClickFocus);
    return new WindowHost(record, widget);
}

QSize WindowHost::Fitted(QSize requested) const {
    return requested;
}

bool WindowHost::ControlMessage(UINT, WPARAM, LPARAM, LRESULT*) {
    return false;
}

UINT WindowHost::DialogCode(const MSG*) const {
    return 0;
}

void WindowHost::ApplyText(const CString& text) {
    if (m_widget->isWindow())
        m_widget->setWindowTitle(LabelWithoutMnemonic(static_cast<LPCSTR>(text)));
}

CString WindowHost::Text() const {
    WindowRecord* record = FindWindowRecord(m_handle);
    return record != nullptr ? record->text : CString();
}

void WindowHost::NotifyParent(UINT code) const {
    WindowRecord* record = FindWindowRecord(m_handle);
    if (record == nullptr || record->parent == nullptr)
        return;
    MessageDispatch::Send(record->parent, WM_COMMAND, MAKELONG(record->id, code), reinterpret_cast<LPARAM>(m_handle));
}

void WindowHost::AttachClient(QWidget* client) {
    m_innerClient = client;
    client->installEventFilter(this);
}

void WindowHost::WatchViewport(QWidget* viewport) {
    m_viewport = viewport;
    viewport->setMouseTracking(true); // WM_MOUSEMOVE without a button held
    viewport->installEventFilter(this);
}

void WindowHost::WatchMouseOf(QWidget* part) {
    std::erase_if(m_mouseParts, [](const QPointer<QWidget>& held) { return held.isNull(); });
    for (const QPointer<QWidget>& held : m_mouseParts)
        if (held == part)
            return;
    m_mouseParts.emplace_back(part);
    part->installEventFilter(this);
}

bool WindowHost::IsWatchedMousePart(const QObject* watched) const {
    for (const QPointer<QWidget>& held : m_mouseParts)
        if (held == watched)
            return true;
    return false;
}

namespace {

// The events a window's host turns into messages. Every event of its widgets comes by the
// filter, a playing clip's requests to paint ten times a second among them: the others pass
// before any look-up of the window.
bool HostHandles(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Paint:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Close:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

bool WindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (!HostHandles(event->type()))
        return false;
    // The parts where the window's client input arrives besides its widget: an item view's
    // viewport, the inner client area of a window with a frame (which shows the paint as well).
    QWidget* part = watched == m_viewport         ? m_viewport
                    : watched == m_innerClient    ? m_innerClient
                    : IsWatchedMousePart(watched) ? static_cast<QWidget*>(watched)
                                                  : nullptr;
    if (part != nullptr && FindWindowRecord(m_handle) != nullptr) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const bool taken = OnMouse(static_cast<QMouseEvent*>(event), part);
            if (part == m_viewport || part == m_innerClient)
                return taken;
            // A watched part is no window of its own: the default handling is its Qt handling,
            // and the event goes no further, to the window's widget, which would give the window
            // the same message a second time.
            if (!taken)
                static_cast<QObject*>(part)->event(event); // virtual, and public on QObject
            event->accept();
            return true;
        }
        case QEvent::Paint:
            return part == m_innerClient && OnPaint(*part, static_cast<QPaintEvent*>(event)->region());
        default:
            return false; // the wheel goes on to the window's widget
        }
    }
    if (watched != m_widget || FindWindowRecord(m_handle) == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return OnKey(static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyRelease:
        return OnKey(static_cast<QKeyEvent*>(event), false);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return OnMouse(static_cast<QMouseEvent*>(event), m_widget);
    case QEvent::Paint:
        return OnPaint(*m_widget, static_cast<QPaintEvent*>(event)->region());
    case QEvent::Resize:
        WindowNonClient::Calculate(m_handle); // the client area first, so that WM_SIZE reports it
        OnGeometry();
        return false;
    case QEvent::Move:
        OnGeometry();
        return false;
    case QEvent::FocusIn:
        return OnFocus(true);
    case QEvent::FocusOut:
        return OnFocus(false);
    case QEvent::Close:
        event->ignore(); // the close box is the caption's close command, which closes by default
        MessageDispatch::Send(m_handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QPoint global = wheel->globalPosition().toPoint();
        InputState::Instance().SetFromEvent(wheel->modifiers(), wheel->buttons(), CPoint(global.x(), global.y()));
        auto delta = static_cast<WORD>(static_cast<short>(wheel->angleDelta().y()));
        WPARAM wParam = MAKELONG(MouseKeyFlags(wheel->buttons(), wheel->modifiers()), delta);
        return !MessageDispatch::Input(
            MSG{m_handle, WM_MOUSEWHEEL, wParam, PointParam(global), 0, {global.x(), global.y()}});
    }
    default:
        return false;
    }
}

bool WindowHost::OnKey(QKeyEvent* event, bool down) {
    InputState::Instance().SetModifiers(event->modifiers());
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    UINT key = VirtualKeyOf(event->key());
    LPARAM flags = 1 | (alt ? 0x20000000 : 0) | (down ? 0 : static_cast<LPARAM>(0xC0000000u));
    const CPoint at = InputState::Instance().MessagePosition();
    auto message = [&](UINT code, WPARAM wParam) { return MSG{m_handle, code, wParam, flags, 0, at}; };
    bool runDefault = true;
    if (key != 0)
        runDefault = MessageDispatch::Input(
            message(down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP), key));
    if (down && runDefault && !event->text().isEmpty() && FindWindowRecord(m_handle) != nullptr) {
        std::string text = FromQString(event->text());
        // Ctrl with a letter types its control character (Ctrl+V is 22), whatever text the
        // platform put on the event.
        const bool control = event->modifiers().testFlag(Qt::ControlModifier) && !alt;
        for (char& c : text)
            if (control && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                c = static_cast<char>(c & 0x1F);
        for (char c : text)
            runDefault =
                MessageDispatch::Input(message(alt ? WM_SYSCHAR : WM_CHAR, static_cast<BYTE>(c))) && runDefault;
    }
    return !runDefault;
}

bool WindowHost::OnMouse(QMouseEvent* event, QWidget* source) {
    // Qt's implicit grab keeps giving a press's window the events until the release, also when
    // another window took the capture meanwhile; the capture wins, as on the platform.
    // An event that reaches this window from a child of its own came up from the window that got
    // it first, which has dealt with the capture already.
    const HWND capture = ::GetCapture();
    if (capture != nullptr && capture != m_handle && FindWindowRecord(capture) != nullptr &&
        !IsWithin(capture, m_handle))
        return OnCapturedMouse(event, capture);
    QPoint local = source->mapTo(m_widget, event->position().toPoint());
    // A window with a frame that holds the capture takes every message at client coordinates,
    // unasked where they hit; else outside its client area its frame is hit.
    const bool framedCapture = m_innerClient != nullptr && ::GetCapture() == m_handle;
    if (m_innerClient != nullptr) {
        if (source == m_widget && !framedCapture && !m_innerClient->geometry().contains(local))
            return OnFrameMouse(event);
        local -= m_innerClient->pos();
    }
    QPoint global = event->globalPosition().toPoint();
    InputState::Instance().SetFromEvent(event->modifiers(), event->buttons(), CPoint(global.x(), global.y()));
    const WPARAM keys = MouseKeyFlags(event->buttons(), event->modifiers());
    if (event->type() == QEvent::MouseMove) {
        AskForCursor(m_handle, WM_MOUSEMOVE);
        if (FindWindowRecord(m_handle) == nullptr)
            return true;
        return !MessageDispatch::Input(
            MSG{m_handle, WM_MOUSEMOVE, keys, PointParam(local), 0, {global.x(), global.y()}});
    }
    const ButtonMessages* button = ButtonOf(event->button());
    if (button == nullptr)
        return false;
    // A second click counts as a double click only for a class that asks for them; the other
    // classes see a second button down, as on the platform.
    const bool press = event->type() == QEvent::MouseButtonPress ||
                       (event->type() == QEvent::MouseButtonDblClick && !TakesDoubleClicks(m_handle));
    if (press && !framedCapture) {
        AskForCursor(m_handle, button->down);
        if (FindWindowRecord(m_handle) == nullptr)
            return true;
        LRESULT hit = MessageDispatch::Send(m_handle, WM_NCHITTEST, 0, PointParam(global));
        if (hit == HTTRANSPARENT) {
            event->ignore();
            return true;
        }
        if (hit != HTCLIENT && button->down == WM_LBUTTONDOWN)
            return !MessageDispatch::Input(MSG{
                m_handle, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), PointParam(global), 0, {global.x(), global.y()}});
    }
    UINT code = press ? button->down : event->type() == QEvent::MouseButtonRelease ? button->up : button->doubleClick;
    return !MessageDispatch::Input(MSG{m_handle, code, keys, PointParam(local), 0, {global.x(), global.y()}});
}

// Whether `window` is `ancestor` or lies inside it.
bool WindowHost::IsWithin(HWND window, HWND ancestor) {
    for (HWND at = window; at != nullptr; at = ::GetParent(at))
        if (at == ancestor)
            return true;
    return false;
}

bool WindowHost::OnCapturedMouse(QMouseEvent* event, HWND capture) {
    const QPoint global = event->globalPosition().toPoint();
    InputState::Instance().SetFromEvent(event->modifiers(), event->buttons(), CPoint(global.x(), global.y()));
    const ButtonMessages* button = ButtonOf(event->button());
    const bool move = event->type() == QEvent::MouseMove;
    if (!move && button == nullptr)
        return false;
    POINT point{global.x(), global.y()};
    ::MapWindowPoints(nullptr, capture, &point, 1);
    const UINT code = move                                          ? WM_MOUSEMOVE
                      : event->type() == QEvent::MouseButtonPress   ? button->down
                      : event->type() == QEvent::MouseButtonRelease ? button->up
                                                                    : button->doubleClick;
    const WPARAM keys = MouseKeyFlags(event->buttons(), event->modifiers());
    MessageDispatch::Input(MSG{capture, code, keys, PointParam(QPoint(point.x, point.y)), 0, {global.x(), global.y()}});
    // The capture had the message: the event goes to no other window, the parents included.
    event->accept();
    return true;
}

bool WindowHost::OnFrameMouse(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    InputState::Instance().SetFromEvent(event->modifiers(), event->buttons(), CPoint(global.x(), global.y()));
    const ButtonMessages* button = ButtonOf(event->button());
    if (event->type() != QEvent::MouseMove && button == nullptr)
        return false;
    const LRESULT hit = MessageDispatch::Send(m_handle, WM_NCHITTEST, 0, PointParam(global));
    if (FindWindowRecord(m_handle) == nullptr)
        return true;
    const bool move = event->type() == QEvent::MouseMove;
    AskForCursor(m_handle, move ? WM_MOUSEMOVE : button->down, hit);
    if (FindWindowRecord(m_handle) == nullptr)
        return true;
    const UINT code = move                                          ? WM_NCMOUSEMOVE
                      : event->type() == QEvent::MouseButtonPress   ? button->frameDown
                      : event->type() == QEvent::MouseButtonRelease ? button->frameUp
                                                                    : button->frameDoubleClick;
    return !MessageDispatch::Input(
        MSG{m_handle, code, static_cast<WPARAM>(hit), PointParam(global), 0, {global.x(), global.y()}});
}

void WindowHost::PaintThroughWindow(QWidget& surface, const std::function<void()>& paintDefault) {
    WindowRecord* record = FindWindowRecord(m_handle);
    if (record == nullptr) {
        paintDefault();
        return;
    }
    // A control whose window draws nothing of its own (most of them) leaves its backing clear:
    // clearing it again and laying it over the control's picture would change no pixel, and
    // both cost a pass over the whole surface.
    QImage& backing = PrepareBacking(*record);
    if (backing.cacheKey() != record->clearBackingKey) {
        backing.fill(Qt::transparent);
        record->clearBackingKey = backing.cacheKey();
    }
    record->painting = true;
    const MSG paint{m_handle, WM_PAINT, 0, 0, 0, InputState::Instance().MessagePosition()};
    const bool reachedDefault = MessageDispatch::Input(paint);
    if ((record = FindWindowRecord(m_handle)) == nullptr)
        return;
    record->painting = false;
    if (reachedDefault)
        paintDefault();
    if (record->backing.cacheKey() == record->clearBackingKey)
        return;
    QPainter painter(&surface);
    painter.drawImage(QPoint(0, 0), record->backing, QRect(surface.mapTo(m_widget, QPoint(0, 0)), surface.size()));
}

bool WindowHost::OnPaint(QWidget& surface, const QRegion& region) {
    WindowRecord* record = FindWindowRecord(m_handle);
    if (!DrawsItself()) {
        // The toolkit paints the window itself; once it has, UpdateWindow paints only what is
        // pending, as for a window that draws itself.
        record->paintedOnce = record->paintedOnce || &surface == PaintSurface();
        return false;
    }
    PrepareBacking(*record);
    // The backing keeps what lies outside the update region from before: the paint draws only
    // there. Its part under the window's own scroll bars is no update of the client area (the
    // bars' own paints expose it): nothing for WM_PAINT to draw.
    const bool client = &surface == PaintSurface();
    record->paintRegion = client ? region & QRect(QPoint(0, 0), ClientSize()) : QRegion();
    if (!client || !record->paintRegion.isEmpty()) {
        MessageDispatch::Send(m_handle, WM_PAINT, 0, 0);
        if ((record = FindWindowRecord(m_handle)) == nullptr)
            return true;
        record->paintRegion = QRegion();
        record->paintedOnce = true;
    }
    QPainter painter(&surface);
    ShowBacking(painter, record->backing, region);
    const RECT caret = VisibleCaret(m_handle);
    if (caret.right > caret.left) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(QRect(caret.left, caret.top, caret.right - caret.left, caret.bottom - caret.top), Qt::white);
    }
    return true;
}

void WindowHost::OnGeometry() {
    WindowRecord* record = FindWindowRecord(m_handle);
    if (record->destroying)
        return;
    QRect geometry = m_widget->geometry();
    if (record->reportedPosition != CPoint(geometry.x(), geometry.y())) {
        record->reportedPosition = CPoint(geometry.x(), geometry.y());
        MessageDispatch::Send(m_handle, WM_MOVE, 0, MAKELONG(geometry.x(), geometry.y()));
    }
    record = FindWindowRecord(m_handle);
    const QSize client = ClientSize();
    if (record != nullptr && record->reportedSize != CSize(client.width(), client.height())) {
        record->reportedSize = CSize(client.width(), client.height());
        UINT kind = IsMaximized(m_handle) ? SIZE_MAXIMIZED : m_widget->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
        MessageDispatch::Send(m_handle, WM_SIZE, kind, MAKELONG(client.width(), client.height()));
    }
}

QSize WindowHost::ClientSize() const {
    if (m_innerClient != nullptr)
        return m_innerClient->size();
    WindowRecord* record = FindWindowRecord(m_handle);
    return record != nullptr && record->scrollBars != nullptr ? record->scrollBars->ClientSize()
                                                              : ClientWidget()->size();
}

bool WindowHost::OnFocus(bool in) {
    HWND focus = GetFocus();
    if (in && focus != m_handle)
        ::SetFocus(m_handle);
    return false;
}

} // namespace afxwin
