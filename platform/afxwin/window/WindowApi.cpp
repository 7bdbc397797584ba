// Win32's window functions over the handle table.
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/DisabledWindows.h"

#include "afxwin/window/GuiApplication.h"
#include "afxwin/window/HookChain.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowFrame.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowScrollBars.h"
#include "afxwin/window/WindowTable.h"
#include "win/WinBase.h"

#include <QApplication>
#include <QWindow>
#include <cstring>
#include <mutex>
#include <vector>

namespace afxwin {

// The CWnd that CWnd::CreateEx is creating: it receives WM_NCCREATE and all that follows.
CWnd*& PendingWindow() {
    // One slot for the whole program, handed out by reference so that callers can both fill and
    // clear it. CreateWindowRecord empties it before anything else, so a window created from
    // within a hook or a message handler is not tied to the wrong CWnd.
    static CWnd* pending = nullptr;
    return pending;
}

namespace {

// Kept as handles rather than record pointers, so a window that went away shows up as a failed
// lookup. ForgetInput clears the entries before a handle leaves the table.
struct FocusState {
    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND active = nullptr;
};

FocusState& Focus() {
    static FocusState state;
    return state;
}

QWidget* WidgetOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr ? record->widget.data() : nullptr;
}

constexpr int kUseDefault = static_cast<int>(0x80000000u);

void SendCreationSize(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr)
        return;
    QRect geometry = record->widget->geometry();
    // A window with a frame of its own reports its client area's size.
    const QSize size = record->nonClient != nullptr ? record->host->ClientSize() : geometry.size();
    record->reportedSize = CSize(size.width(), size.height());
    MessageDispatch::Send(hWnd, WM_SIZE, SIZE_RESTORED, MAKELONG(size.width(), size.height()));
    // The WM_SIZE handler may have destroyed the window, so the record is looked up again before
    // it is touched.
    if ((record = FindWindowRecord(hWnd)) == nullptr)
        return;
    record->reportedPosition = CPoint(geometry.x(), geometry.y());
    MessageDispatch::Send(hWnd, WM_MOVE, 0, MAKELONG(geometry.x(), geometry.y()));
}

// Goes from the parent down, so a parent still has its children while it handles WM_DESTROY. The
// child list is taken after that handler ran, which leaves out children it destroyed itself.
void SendDestroy(HWND hWnd) {
    MessageDispatch::Send(hWnd, WM_DESTROY, 0, 0);
    for (HWND child : WindowTable::Instance().Children(hWnd))
        SendDestroy(child);
}

void ForgetInput(HWND hWnd) {
    FocusState& focus = Focus();
    for (HWND* held : {&focus.focus, &focus.capture, &focus.active})
        if (*held == hWnd)
            *held = nullptr;
}

void KillWindowTimers(HWND hWnd);

// Win32 makes the top-level window the owner of a pop-up made over one of its controls (a
// control's tooltip), so the pop-ups owned by any window of the tree go with the tree.
std::vector<HWND> OwnedByTree(HWND hWnd) {
    // Owned windows of the window itself come first, then those of each child's subtree. Owned
    // windows of the owned ones are not collected; DestroyWindow reaches them when it runs on each
    // of these.
    std::vector<HWND> owned = WindowTable::Instance().Owned(hWnd);
    for (HWND child : WindowTable::Instance().Children(hWnd)) {
        const std::vector<HWND> more = OwnedByTree(child);
        owned.insert(owned.end(), more.begin(), more.end());
    }
    return owned;
}

// Runs from the bottom up, so a window's children are out of the table before its own WM_NCDESTROY
// is sent.
void SendNcDestroy(HWND hWnd) {
    for (HWND child : WindowTable::Instance().Children(hWnd))
        SendNcDestroy(child);
    MessageDispatch::Send(hWnd, WM_NCDESTROY, 0, 0);
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr)
        return;
    if (record->permanent != nullptr) // a handler that did not call the base still lets go
        record->permanent->m_hWnd = nullptr;
    if (record->temporary)
        record->temporary->m_hWnd = nullptr;
    // Timers and input state are found by the handle, so they are dropped before the record goes;
    // record must not be used after Remove.
    KillWindowTimers(hWnd);
    ForgetInput(hWnd);
    WindowTable::Instance().Remove(hWnd);
}

// A control draws its disabled state; a disabled top-level window only takes no input, its
// contents keep their look (and the windows it owns, a modal dialog among them, stay usable).
void ShowEnabled(WindowRecord& record, bool enabled) {
    if (record.style & WS_CHILD)
        record.widget->setEnabled(enabled);
    else
        DisabledWindows::Set(record.widget, !enabled);
}

// A caption takes both of its bits: a pop-up with a border alone has none. A caption without a
// system menu shows its title only, with neither the menu nor the close button. An owned pop-up
// with a caption (a dialog) is the window system's dialog: only a dialog is told its owner
// (WM_TRANSIENT_FOR), and a window manager raises an owner over a plain window it does not know
// as owned, which hides a modal dialog behind the window it holds.
Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool owned) {
    // Examples: an owned WS_POPUP | WS_CAPTION | WS_SYSMENU window becomes a Qt::Dialog, and
    // WS_POPUP | WS_BORDER becomes a frameless Qt::Tool, as its style & WS_CAPTION is 0x00800000
    // and not 0x00C00000. WS_EX_TOPMOST is added to whichever kind came out.
    const Qt::WindowFlags kind = owned && (style & WS_POPUP) ? Qt::Dialog : Qt::Window;
    Qt::WindowFlags flags = kind;
    if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION)
        flags = Qt::Tool | Qt::FramelessWindowHint;
    else if ((style & WS_CAPTION) == WS_CAPTION && !(style & WS_SYSMENU))
        flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

} // namespace

void KillWindowTimersOf(HWND hWnd);

namespace {
void KillWindowTimers(HWND hWnd) {
    KillWindowTimersOf(hWnd);
}
} // namespace

// Builds a window in a fixed order: record and hook, then the Qt widget, then WM_NCCREATE, client
// area, WM_CREATE, WM_SIZE, WM_MOVE and the showing. Each message can run code that destroys the
// window, so the later steps check the handle again and the result is null when it is gone.
HWND CreateWindowRecord(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                        int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    CWnd* pending = PendingWindow();
    PendingWindow() = nullptr;
    const WindowClass* windowClass = WindowClass::Find(className);
    WindowRecord* parentRecord = FindWindowRecord(parent);
    if (windowClass == nullptr || ((style & WS_CHILD) && parentRecord == nullptr)) {
        SetLastError(windowClass == nullptr ? 1407u /* ERROR_CANNOT_FIND_WND_CLASS */ : 1406u /* no parent */);
        return nullptr;
    }
    if (!GuiApplication::Ensure()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    CREATESTRUCT cs{param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
                    windowName, className, exStyle};
    // The record exists before the hook runs because the hook is given the handle. On a refusal it
    // is simply removed, as neither a widget nor a message has come about yet.
    WindowRecord& record = WindowTable::Instance().Add();
    HWND hWnd = record.handle;
    if (HookChain::Call(WH_CBT, HCBT_CREATEWND, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(&cs)) != 0) {
        WindowTable::Instance().Remove(hWnd);
        return nullptr;
    }
    record.windowClass = windowClass;
    record.proc = windowClass->proc;
    // WS_VISIBLE is not kept in the record: the widget knows whether it is shown, and
    // GetWindowLongPtr adds the bit from there. Whoever writes record.style must mask it out too.
    record.style = style & ~WS_VISIBLE;
    record.exStyle = exStyle;
    record.instance = instance;
    record.text = windowName != nullptr ? windowName : "";
    if (style & WS_CHILD) {
        WindowTable::Instance().SetParent(record, parent);
        record.id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(menuOrId));
    } else {
        record.owner = parentRecord != nullptr ? parentRecord->handle : nullptr;
        record.menu = menuOrId;
    }
    // A child is placed inside the parent's client widget, so its coordinates count from the
    // client area; an owned window hangs on the owner's outer widget.
    QWidget* parentWidget = parentRecord == nullptr ? nullptr
                            : (style & WS_CHILD)    ? parentRecord->host->ClientWidget()
                                                    : parentRecord->widget.data();
    windowClass->factory(record, parentWidget);
    QWidget* widget = record.widget;
    if (!(style & WS_CHILD)) {
        widget->setWindowFlags(TopLevelFlags(style, exStyle, parentWidget != nullptr));
        // Closing the last window would otherwise let Qt end its event loop; here quitting is
        // asked for with PostQuitMessage.
        widget->setAttribute(Qt::WA_QuitOnClose, false);
    }
    // A negative width or height becomes 0, but the test for the default has to come first,
    // because kUseDefault is negative too.
    const QSize size(width == kUseDefault ? 320 : std::max(width, 0),
                     height == kUseDefault ? 240 : std::max(height, 0));
    widget->setGeometry(QRect(QPoint(x == kUseDefault ? 0 : x, y == kUseDefault ? 0 : y), record.host->Fitted(size)));
    ShowEnabled(record, !(style & WS_DISABLED));
    WindowScrollBars::FollowStyle(record);
    record.host->ApplyText(record.text);
    SetClassCursor(hWnd, windowClass->cursor);
    if (!(style & WS_CHILD) && menuOrId != nullptr)
        ::SetMenu(hWnd, menuOrId);
    // The class's procedure is saved where the CWnd can pass messages on to it, and AfxWndProc
    // takes its place. This must precede WM_NCCREATE, or the CWnd would miss its first messages.
    if (pending != nullptr) {
        pending->m_hWnd = hWnd;
        record.permanent = pending;
        *pending->GetSuperWndProcAddr() = record.proc;
        record.proc = &CWnd::AfxWndProc;
    }
    // Zero refuses the window. Since WM_CREATE was not sent, there is no WM_DESTROY either, just
    // WM_NCDESTROY and the removal of the record.
    if (MessageDispatch::Send(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0) {
        SendNcDestroy(hWnd);
        widget->deleteLater();
        return nullptr;
    }
    // As Win32 does between WM_NCCREATE and WM_CREATE: the window says where its client area lies.
    WindowNonClient::Calculate(hWnd, WindowNonClient::Reason::Created);
    if (!IsWindow(hWnd))
        return nullptr;
    if (MessageDispatch::Send(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        ::DestroyWindow(hWnd);
        return nullptr;
    }
    SendCreationSize(hWnd);
    if ((style & WS_VISIBLE) && IsWindow(hWnd))
        ::ShowWindow(hWnd, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    else if ((style & WS_CHILD) && IsWindow(hWnd) &&
             !(widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && !widget->isHidden()))
        widget->hide(); // without WS_VISIBLE a child stays hidden when its parent shows, as in Win32,
                        // unless its WM_CREATE showed it
    return IsWindow(hWnd) ? hWnd : nullptr;
}

// Only notes which window has the focus, with no hook and no messages; SetFocus is the call that
// does the whole change.
void SetFocusRecord(HWND hWnd) {
    Focus().focus = hWnd;
}

} // namespace afxwin

using afxwin::FindWindowRecord;
using afxwin::MessageDispatch;
using afxwin::WindowRecord;
using afxwin::WindowTable;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    return afxwin::CreateWindowRecord(exStyle, className, windowName, style, x, y, width, height, parent, menuOrId,
                                      instance, param);
}

BOOL DestroyWindow(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    // The destroying flag stops a second run when a WM_DESTROY handler calls DestroyWindow on the
    // same window again; that inner call gets FALSE.
    if (record == nullptr || record->destroying) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (afxwin::HookChain::Call(WH_CBT, HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hWnd), 0) != 0)
        return FALSE;
    record->destroying = true;
    QPointer<QWidget> widget = record->widget;
    for (HWND owned : afxwin::OwnedByTree(hWnd))
        ::DestroyWindow(owned);
    if (widget)
        widget->hide();
    afxwin::SendDestroy(hWnd);
    afxwin::SendNcDestroy(hWnd);
    if (widget) {
        // Detached first so that the parent no longer counts it among its children, and deleted
        // later because an event of this very widget may still be on the call stack.
        widget->setParent(nullptr);
        widget->deleteLater();
    }
    return TRUE;
}

BOOL IsWindow(HWND hWnd) {
    return FindWindowRecord(hWnd) != nullptr;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return MessageDispatch::Send(hWnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return MessageDispatch::Post(hWnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
    MessageDispatch::Post(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc != nullptr ? proc(hWnd, message, wParam, lParam) : 0;
}

// Gives the same number for the same name, ignoring case, for as long as the process runs: names
// are appended and never removed, so an index stays valid. The first name gets 0xC000, the third
// 0xC002. Zero means the name was null or empty.
UINT RegisterWindowMessage(LPCSTR name) {
    static std::mutex lock;
    static std::vector<CString> names;
    if (name == nullptr || *name == '\0')
        return 0;
    std::lock_guard<std::mutex> guard(lock);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].CompareNoCase(name) == 0)
            return static_cast<UINT>(0xC000 + i);
    names.emplace_back(name);
    return static_cast<UINT>(0xC000 + names.size() - 1);
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int index) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr)
        return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(record->proc);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(record->style | (record->widget && !record->widget->isHidden() ? WS_VISIBLE : 0));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(record->exStyle);
    case GWLP_ID:
        return static_cast<LONG_PTR>(record->id);
    case GWLP_USERDATA:
        return record->userData;
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(record->style & WS_CHILD ? record->parent : record->owner);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(record->instance);
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int index, LONG_PTR value) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr)
        return 0;
    // Read through GetWindowLongPtr before the change, so the previous style comes back with
    // WS_VISIBLE included if the window is shown.
    LONG_PTR previous = GetWindowLongPtr(hWnd, index);
    switch (index) {
    case GWLP_WNDPROC:
        record->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_STYLE:
        // A caller cannot show or hide a window by changing WS_VISIBLE here; the bit is dropped,
        // and ShowWindow does that work. The style is stored before ApplyStyle and FollowStyle,
        // which do not get it as an argument.
        record->style = static_cast<DWORD>(value) & ~WS_VISIBLE;
        record->host->ApplyStyle();
        afxwin::WindowScrollBars::FollowStyle(*record);
        break;
    case GWL_EXSTYLE:
        record->exStyle = static_cast<DWORD>(value);
        record->host->ApplyStyle();
        break;
    case GWLP_ID:
        record->id = static_cast<UINT>(value);
        break;
    case GWLP_USERDATA:
        record->userData = value;
        break;
    case GWLP_HWNDPARENT:
        if (!(record->style & WS_CHILD))
            record->owner = reinterpret_cast<HWND>(value);
        break;
    default:
        return 0;
    }
    return previous;
}

int GetClassName(HWND hWnd, LPSTR buffer, int maxCount) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || buffer == nullptr || maxCount <= 0)
        return 0;
    return static_cast<int>(win::CopyOut(record->windowClass->name, record->windowClass->name.GetLength(), buffer,
                                         static_cast<DWORD>(maxCount)));
}

HWND GetParent(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr)
        return nullptr;
    return record->style & WS_CHILD ? record->parent : record->owner;
}

// Searches direct children only and returns the first match when ids repeat. The id is compared
// unsigned, so IDC_STATIC, -1, is looked for as 0xFFFFFFFF.
HWND GetDlgItem(HWND hDlg, int id) {
    for (HWND child : WindowTable::Instance().Children(hDlg))
        if (FindWindowRecord(child)->id == static_cast<UINT>(id))
            return child;
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr ? static_cast<int>(record->id) : 0;
}

BOOL SetProp(HWND hWnd, LPCSTR name, HANDLE data) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || name == nullptr)
        return FALSE;
    // An existing property of that name is replaced. Only the handle value is stored, so whatever
    // it refers to stays the caller's to free.
    record->properties[name] = data;
    return TRUE;
}

HANDLE GetProp(HWND hWnd, LPCSTR name) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || name == nullptr)
        return nullptr;
    auto found = record->properties.find(name);
    return found != record->properties.end() ? found->second : nullptr;
}

HANDLE RemoveProp(HWND hWnd, LPCSTR name) {
    HANDLE data = GetProp(hWnd, name);
    if (WindowRecord* record = FindWindowRecord(hWnd); record != nullptr && name != nullptr)
        record->properties.erase(name);
    return data;
}

BOOL CWnd::SetProp(LPCSTR lpString, HANDLE hData) {
    return ::SetProp(m_hWnd, lpString, hData);
}

HANDLE CWnd::GetProp(LPCSTR lpString) const {
    return ::GetProp(m_hWnd, lpString);
}

HANDLE CWnd::RemoveProp(LPCSTR lpString) {
    return ::RemoveProp(m_hWnd, lpString);
}

// Returns whether the window was visible before, not whether the call worked, so FALSE is also the
// answer for a hidden window shown successfully.
BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    QWidget* widget = afxwin::WidgetOf(hWnd);
    if (widget == nullptr)
        return FALSE;
    const bool wasVisible = !widget->isHidden();
    const bool show = nCmdShow != SW_HIDE;
    // WM_SHOWWINDOW announces a change, so showing a shown window sends nothing. The handler may
    // destroy the window, hence the second lookup below.
    if (show != wasVisible)
        MessageDispatch::Send(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if ((widget = afxwin::WidgetOf(hWnd)) == nullptr)
        return wasVisible;
    switch (nCmdShow) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        afxwin::ShowMaximized(hWnd);
        return wasVisible;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        widget->showMinimized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (!afxwin::RestoreFromMaximized(hWnd))
            widget->showNormal();
        widget->show();
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
        widget->show();
        break;
    default:
        widget->show();
        break;
    }
    if (show)
        afxwin::ApplySizeLimits(hWnd);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hWnd) {
    // Climbs from the window through its parents, and one hidden ancestor is enough for FALSE. A
    // window without WS_CHILD ends the climb, so a hidden owner does not matter.
    for (WindowRecord* record = FindWindowRecord(hWnd); record != nullptr;
         record = record->style & WS_CHILD ? FindWindowRecord(record->parent) : nullptr)
        if (!record->widget || record->widget->isHidden())
            return FALSE;
    return IsWindow(hWnd);
}

BOOL EnableWindow(HWND hWnd, BOOL enable) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr)
        return FALSE;
    const BOOL wasDisabled = (record->style & WS_DISABLED) ? TRUE : FALSE;
    // Both sides say enabled: if the wanted state is the current one, nothing is sent. Enabling an
    // enabled window compares true with true and returns FALSE, its former disabled state.
    if ((enable != FALSE) == (wasDisabled == FALSE))
        return wasDisabled;
    record->style = enable ? record->style & ~WS_DISABLED : record->style | WS_DISABLED;
    afxwin::ShowEnabled(*record, enable != FALSE);
    if (!enable && afxwin::Focus().focus == hWnd)
        ::SetFocus(nullptr);
    MessageDispatch::Send(hWnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr && !(record->style & WS_DISABLED);
}

HWND SetFocus(HWND hWnd) {
    afxwin::FocusState& state = afxwin::Focus();
    HWND previous = state.focus;
    // A null handle is let through and takes the focus away from the window that has it; an
    // unknown one changes nothing.
    if (previous == hWnd || (hWnd != nullptr && !IsWindow(hWnd)))
        return previous;
    if (afxwin::HookChain::Call(WH_CBT, HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hWnd),
                                reinterpret_cast<LPARAM>(previous)) != 0)
        return nullptr;
    // Set before either message, so GetFocus called from a handler already names the new window.
    // The widget is looked up after WM_KILLFOCUS, whose handler may have destroyed the new window.
    state.focus = hWnd;
    if (IsWindow(previous))
        MessageDispatch::Send(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    if (QWidget* widget = afxwin::WidgetOf(hWnd)) {
        widget->setFocus(Qt::OtherFocusReason);
        MessageDispatch::Send(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND GetFocus() {
    return afxwin::Focus().focus;
}

HWND SetCapture(HWND hWnd) {
    afxwin::FocusState& state = afxwin::Focus();
    HWND previous = state.capture;
    // A handle without a widget leaves the present capture as it is. Capturing again with the same
    // window sends no WM_CAPTURECHANGED.
    if (QWidget* widget = afxwin::WidgetOf(hWnd)) {
        state.capture = hWnd;
        widget->grabMouse();
        if (previous != nullptr && previous != hWnd)
            MessageDispatch::Send(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    }
    return previous;
}

BOOL ReleaseCapture() {
    afxwin::FocusState& state = afxwin::Focus();
    HWND previous = state.capture;
    // Cleared before the message, so a handler that calls ReleaseCapture again finds nothing to
    // release and the calls do not loop.
    state.capture = nullptr;
    if (QWidget* widget = afxwin::WidgetOf(previous)) {
        widget->releaseMouse();
        MessageDispatch::Send(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture() {
    return afxwin::Focus().capture;
}

HWND GetActiveWindow() {
    return afxwin::Focus().active;
}

namespace afxwin {

// Records the new active window before telling anyone, then sends WA_INACTIVE to the old window
// ahead of WA_ACTIVE to the new one. A null result means the hook refused, or that no window was
// active before.
HWND SetActiveWindowRecord(HWND hWnd) {
    FocusState& state = Focus();
    HWND previous = state.active;
    if (previous == hWnd || !IsWindow(hWnd))
        return previous;
    if (HookChain::Call(WH_CBT, HCBT_ACTIVATE, reinterpret_cast<WPARAM>(hWnd), 0) != 0)
        return nullptr;
    state.active = hWnd;
    // The owner remembers its pop-up, so that a window brought forward gives it the activation.
    if (WindowRecord* record = FindWindowRecord(hWnd); record != nullptr && !(record->style & WS_CHILD))
        if (WindowRecord* owner = FindWindowRecord(record->owner))
            owner->lastActivePopup = hWnd;
    if (IsWindow(previous))
        MessageDispatch::Send(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hWnd));
    WidgetOf(hWnd)->activateWindow();
    MessageDispatch::Send(hWnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
    return previous;
}

} // namespace afxwin

HWND GetLastActivePopup(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr)
        return nullptr;
    const HWND popup = record->lastActivePopup;
    // The remembered handle may be null or stale, so it is checked afresh at each call, and the
    // answer is then the window itself.
    WindowRecord* popupRecord = FindWindowRecord(popup);
    // A pop-up that went, was hidden, was disabled or changed its owner no longer counts.
    if (popupRecord == nullptr || popupRecord->owner != hWnd || !IsWindowVisible(popup) || !IsWindowEnabled(popup))
        return hWnd;
    return popup;
}

BOOL BringWindowToTop(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || record->widget == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Raises the window among its siblings; a child stops there, while a top-level window is
    // activated too. The result is TRUE even if the hook refuses that activation.
    record->widget->raise();
    if (!(record->style & WS_CHILD))
        afxwin::SetActiveWindowRecord(hWnd);
    return TRUE;
}
