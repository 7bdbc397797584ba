/*
 * Binds CWnd objects to window handles and turns window messages into member calls. Each handle
 * has a record in the window table that names its permanent object or holds a temporary one made
 * on demand. A message enters at AfxWndProc, passes through WindowProc to OnWndMsg and, if nothing
 * there takes it, ends in DefWindowProc. Commands and notifications are offered to the control
 * that sent them before the parent's own map. Creation starts in CreateEx, and destruction ends in
 * OnNcDestroy, which detaches the object. The remaining methods forward to handle functions or
 * work on the record and its Qt widget.
 */
#include "afxwin/window/CWnd.h"

#include "afxwin/window/ControlColors.h"
#include "afxwin/controls/DragList.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CWindowDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowFrame.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

namespace afxwin {
CWnd*& PendingWindow();
HWND SetActiveWindowRecord(HWND hWnd);
} // namespace afxwin

using afxwin::FindWindowRecord;
using afxwin::WindowRecord;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_INITMENUPOPUP()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// The test for the permanent object matters because temporary objects carry m_hWnd too: without
// it, clearing the temporaries would destroy live windows. The derived parts are already gone
// here, so virtual calls made during this destruction reach CWnd's versions.
CWnd::~CWnd() {
    // A CWnd that goes while its window lives takes the window with it, as the class library does.
    if (WindowRecord* record = FindWindowRecord(m_hWnd); record != nullptr && record->permanent == this)
        ::DestroyWindow(m_hWnd);
}

HWND CWnd::GetSafeHwnd() const {
    return SafeHwnd(reinterpret_cast<const CWnd*>(reinterpret_cast<std::uintptr_t>(this)));
}

// The permanent object wins; otherwise the record keeps one temporary, so repeated calls give the
// same pointer. CWinThread::OnIdle drops the temporaries, so a result may be used while handling a
// message but must not be stored beyond that. An unknown handle gives null.
CWnd* CWnd::FromHandle(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr)
        return nullptr;
    if (record->permanent != nullptr)
        return record->permanent;
    if (!record->temporary) {
        // A window class may bring its own maker, which gives the temporary a more specific type
        // than plain CWnd.
        const afxwin::WindowClass* windowClass = record->windowClass;
        record->temporary = windowClass != nullptr && windowClass->temporary != nullptr ? windowClass->temporary()
                                                                                        : std::make_unique<CWnd>();
        // The temporary knows its handle but is not entered as permanent, so AfxWndProc sends it
        // no messages.
        record->temporary->m_hWnd = hWnd;
    }
    return record->temporary.get();
}

void CWnd::DeleteTempMap() {
    afxwin::WindowTable::Instance().DeleteTemporaries();
}

// Unlike FromHandle this creates nothing, and it gives null for a window that has just a temporary
// object.
CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr ? record->permanent : nullptr;
}

// Keeps the pairing one to one: a window that has a permanent object, or an object that has a
// window, is refused and nothing changes. A temporary may go on existing in the record, but
// FromHandle no longer returns it.
BOOL CWnd::Attach(HWND hWndNew) {
    WindowRecord* record = FindWindowRecord(hWndNew);
    if (record == nullptr || record->permanent != nullptr || m_hWnd != nullptr)
        return FALSE;
    record->permanent = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    // The record is cleared only if it names this object, so detaching a temporary does not cut
    // off the permanent one. The window itself lives on.
    if (WindowRecord* record = FindWindowRecord(hWnd); record != nullptr && record->permanent == this)
        record->permanent = nullptr;
    m_hWnd = nullptr;
    return hWnd;
}

// Attaching comes first because AfxWndProc finds the object through the handle. PreSubclassWindow
// therefore runs with m_hWnd set but before the window procedure is exchanged.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A window that already runs AfxWndProc gets no super procedure. Storing it would make
    // DefWindowProc call AfxWndProc, which calls WindowProc again, without end.
    if (previous != &AfxWndProc)
        *GetSuperWndProcAddr() = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND item = pParent != nullptr ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    return item != nullptr && SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow() {
    // The old procedure has to go back before Detach, which clears m_hWnd. Without a stored one
    // the window was on AfxWndProc before, and nothing needs restoring.
    if (m_pfnSuper != nullptr)
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::PreSubclassWindow() {}

WNDPROC* CWnd::GetSuperWndProcAddr() {
    return &m_pfnSuper;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, LPVOID lpParam) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // The rectangle becomes position and size: {10, 20, 110, 70} is passed as 10, 20, 100, 50. The
    // control id travels in the menu argument, which for a child window means its id.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, CWnd::SafeHwnd(pParentWnd),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    // The initializers follow the field order of CREATESTRUCT, which has height before width and y
    // before x.
    CREATESTRUCT cs{lpParam, AfxGetInstanceHandle(),     nIDorHMenu,     hWndParent,    nHeight,  nWidth, y,
                    x,       static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    // An override may change cs, so the creation below reads cs and not the parameters. On refusal
    // PostNcDestroy still runs, which gives an object that frees itself there its chance; no
    // member may be touched after it.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // This function does not call Attach. The object is announced here for the duration of
    // ::CreateWindowEx instead, and callers such as GetDesktopWindow count on m_hWnd being set
    // when CreateEx returns.
    afxwin::PendingWindow() = this;
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    afxwin::PendingWindow() = nullptr;
    // Reads just the local handle, because an object that deletes itself in PostNcDestroy may be
    // gone if creation broke off.
    return hWnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == nullptr)
        cs.lpszClass = "AfxWnd";
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd != nullptr && ::DestroyWindow(m_hWnd);
}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows without a permanent object get the default treatment, even if a temporary exists for
    // them.
    CWnd* window = FromHandlePermanent(hWnd);
    return window != nullptr ? window->WindowProc(message, wParam, lParam)
                             : ::DefWindowProc(hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // FALSE from OnWndMsg means that nobody took the message; a handler that wants the default
    // behaviour as well calls Default itself.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        // A command that is taken answers 1; one that is not goes on to the default procedure.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (!OnNotify(wParam, lParam, &result))
            return FALSE;
        *pResult = result;
        return TRUE;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        // A control that colours itself (ON_WM_CTLCOLOR_REFLECT) answers before its parent.
        LRESULT brush = 0;
        // For these messages lParam is the control's handle. A zero brush counts as no answer, and
        // the message then goes to this window's own map.
        if (ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, &brush) && brush != 0) {
            *pResult = brush;
            return TRUE;
        }
    }
    if (message == afxwin::DragListMessage() && lParam != 0) {
        // A drag list's notification goes back to the list first, as a control's.
        const auto* info = reinterpret_cast<const DRAGLISTINFO*>(lParam);
        // Here any taken reflection ends the message, whatever its result, because the list writes
        // straight into pResult.
        if (ReflectToChild(info->hWnd, message, wParam, lParam, pResult))
            return TRUE;
    }
    // Everything else is looked up in the message map, and the entry's function gets the raw
    // parameters to unpack for its handler.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message);
    if (entry == nullptr)
        return FALSE;
    *pResult = entry->pfn(this, AFX_MSGCALL{message, wParam, lParam, 0, nullptr, nullptr});
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed control keeps its original behaviour through the procedure saved by
    // SubclassWindow.
    if (m_pfnSuper != nullptr)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the command id, the high word the code: 0x00010064 is command 100 from an
    // accelerator.
    const UINT id = LOWORD(wParam);
    if (lParam != 0) { // a control's notification: the control's own map first
        if (ReflectToChild(reinterpret_cast<HWND>(lParam), WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
        return OnCmdMsg(id, HIWORD(wParam), nullptr, nullptr);
    }
    // Menus (code 0) and accelerators (code 1): only enabled commands run.
    CCmdUI state;
    state.m_nID = id;
    // Asks the update handlers afresh, since the state shown in the menu may be out of date and an
    // accelerator shows none at all.
    OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    // A disabled command is reported as handled, so that it does not reach the default procedure.
    // Without an update handler m_bEnableChanged stays unset and the command runs.
    if (state.m_bEnableChanged && !state.m_bEnabled)
        return TRUE;
    return OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The sender must still be a window, as its handle is used for the reflection below.
    if (header == nullptr || !::IsWindow(header->hwndFrom))
        return FALSE;
    if (ReflectToChild(header->hwndFrom, WM_NOTIFY, 0, lParam, pResult))
        return TRUE;
    // The handler gets the header and the place for its result together, since OnCmdMsg has a
    // single pointer for extra data.
    AFX_NOTIFY notify{pResult, header};
    // The notification code goes in the low word and WM_NOTIFY in the high word, which keeps it
    // apart from command codes: NM_CLICK (-2) becomes 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(header->code, WM_NOTIFY)), &notify,
                    nullptr);
}

BOOL CWnd::ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Only a window with its own CWnd has a map of its own to reflect to.
    CWnd* child = FromHandlePermanent(hWndChild);
    LRESULT ignored = 0;
    // OnCommand passes no result pointer; the local then takes what a handler writes, so handlers
    // need no null test.
    return child != nullptr && child->OnChildNotify(message, wParam, lParam, pResult != nullptr ? pResult : &ignored);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Adding WM_REFLECT_BASE separates a message the control gets back about itself from the same
// message sent by one of its own children. Reflected commands and notifications use id 0, because
// a control's map entries for itself need no id.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND)
        return OnCmdMsg(0, static_cast<int>(MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND)), nullptr, nullptr);
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify{pResult, header};
        return OnCmdMsg(0, static_cast<int>(MAKELONG(header->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify, nullptr);
    }
    // Messages other than commands and notifications are found in the map by their shifted number.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + message);
    if (entry == nullptr)
        return FALSE;
    *pResult = entry->pfn(this, AFX_MSGCALL{WM_REFLECT_BASE + message, wParam, lParam, 0, nullptr, nullptr});
    return TRUE;
}

// An owner-drawn control draws itself when its class says how (DrawItem); else the default.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // The handler's unpacked arguments are not enough to reflect the message, so its original
    // parameters are fetched from the message in progress.
    const MSG* current = GetCurrentMessage();
    LRESULT result = 0;
    if (lpDrawItemStruct == nullptr || current == nullptr ||
        !ReflectToChild(lpDrawItemStruct->hwndItem, WM_DRAWITEM, current->wParam, current->lParam, &result))
        Default();
}

// The record names no window, only the control's id: the control is this window's child of that id.
void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    const MSG* current = GetCurrentMessage();
    LRESULT result = 0;
    // An id without a matching child gives null, and the message takes the default path.
    HWND control = lpMeasureItemStruct != nullptr ? ::GetDlgItem(m_hWnd, nIDCtl) : nullptr;
    if (control == nullptr || current == nullptr ||
        !ReflectToChild(control, WM_MEASUREITEM, current->wParam, current->lParam, &result))
        Default();
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Passes on the message now being dispatched with its original parameters, so a handler that
// changes its own arguments does not affect the default. Outside a dispatch the result is 0.
LRESULT CWnd::Default() {
    const MSG* current = afxwin::MessageDispatch::Current();
    return current != nullptr ? DefWindowProc(current->message, current->wParam, current->lParam) : 0;
}

const MSG* CWnd::GetCurrentMessage() {
    return afxwin::MessageDispatch::Current();
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
    for (HWND child : afxwin::WindowTable::Instance().Children(m_hWnd)) {
        ::SendMessage(child, message, wParam, lParam);
        // The child may have destroyed itself while handling the message; FromHandle would then
        // return null.
        if (bDeep && ::IsWindow(child))
            FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

int CWnd::GetClassName(LPSTR buffer, int maxCount) const {
    return ::GetClassName(m_hWnd, buffer, maxCount);
}

CString CWnd::GetClassName() const {
    WindowRecord* record = FindWindowRecord(m_hWnd);
    return record != nullptr ? record->windowClass->name : CString();
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(GetWindowLongPtr(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(GetWindowLongPtr(m_hWnd, GWL_EXSTYLE));
}

namespace {

// The window or one of its parents is being destroyed.
bool InDestruction(const WindowRecord* record) {
    // Climbs from the window through its parents. The bound of 64 levels ends the walk even if the
    // parent links ever formed a ring.
    for (int depth = 0; record != nullptr && depth < 64; ++depth, record = FindWindowRecord(record->parent))
        if (record->destroying)
            return true;
    return false;
}

BOOL ModifyBits(HWND hWnd, int index, DWORD remove, DWORD add, UINT flags) {
    DWORD style = static_cast<DWORD>(GetWindowLongPtr(hWnd, index));
    // Removal comes first, so a bit named in both masks ends up set: style 6 with remove 2 and add
    // 1 gives 5.
    DWORD changed = (style & ~remove) | add;
    // FALSE means that nothing had to change and no redraw was asked for; it does not signal an
    // error.
    if (style == changed)
        return FALSE;
    SetWindowLongPtr(hWnd, index, static_cast<LONG_PTR>(changed));
    // Position, size, order and activation stay as they are; the call just delivers the caller's
    // flags, such as SWP_FRAMECHANGED.
    if (flags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyBits(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyBits(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID) {
    // The return value is the id the control had before.
    return static_cast<int>(SetWindowLongPtr(m_hWnd, GWLP_ID, nID));
}

CWnd* CWnd::GetDlgItem(int nID) const {
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    WindowRecord* record = FindWindowRecord(m_hWnd);
    WindowRecord* parent = FindWindowRecord(CWnd::SafeHwnd(pWndNewParent));
    if (record == nullptr)
        return nullptr;
    // Has to be read before the table is changed below, or it would be the new parent.
    CWnd* previous = GetParent();
    // A child that leaves a parent which is being destroyed (a page letting go of its sheet in
    // its WM_DESTROY) goes out of sight with it instead of coming up as a window of its own.
    const bool visible = !record->widget->isHidden() && !InDestruction(record);
    // The visibility test above walks the old parent chain, so the table may change only after it.
    afxwin::WindowTable::Instance().SetParent(*record, parent != nullptr ? parent->handle : nullptr);
    // The widget goes under the new parent's paint surface, or becomes a top-level widget without
    // one.
    record->widget->setParent(parent != nullptr ? parent->host->PaintSurface() : nullptr);
    // Qt hides a widget when its parent changes, so the earlier visibility is set again here.
    record->widget->setVisible(visible);
    return previous;
}

CWnd* CWnd::GetOwner() const {
    WindowRecord* record = FindWindowRecord(m_hWnd);
    if (record == nullptr)
        return nullptr;
    // Without an owner of its own a window answers with its parent; SetOwner(nullptr) returns to
    // that.
    return record->owner != nullptr ? FromHandle(record->owner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd) {
    if (WindowRecord* record = FindWindowRecord(m_hWnd))
        record->owner = CWnd::SafeHwnd(pOwnerWnd);
}

// Climbs while the current window is a child. A button on a page in a frame gives the frame, while
// a pop-up gives itself even when another window owns it.
CWnd* CWnd::GetTopLevelParent() const {
    HWND top = m_hWnd;
    for (WindowRecord* record = FindWindowRecord(top); record != nullptr && (record->style & WS_CHILD);
         record = FindWindowRecord(top))
        top = record->parent;
    return FromHandle(top);
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
    WindowRecord* record = FindWindowRecord(m_hWnd);
    if (record == nullptr)
        return nullptr;
    // This is the recorded owner alone, without the fallback to the parent that GetOwner has.
    if (nCmd == GW_OWNER)
        return FromHandle(record->owner);
    if (nCmd == GW_CHILD) {
        auto children = afxwin::WindowTable::Instance().Children(m_hWnd);
        return children.empty() ? nullptr : FromHandle(children.front());
    }
    // Child windows are ordered among their parent's children, all others among the top-level
    // windows.
    auto siblings = record->style & WS_CHILD ? afxwin::WindowTable::Instance().Children(record->parent)
                                             : afxwin::WindowTable::Instance().TopLevel();
    // The switch relies on the window being in its sibling list; first and last may then be the
    // window itself, while next and previous give null at the ends.
    auto self = std::find(siblings.begin(), siblings.end(), m_hWnd);
    switch (nCmd) {
    case GW_HWNDFIRST:
        return FromHandle(siblings.front());
    case GW_HWNDLAST:
        return FromHandle(siblings.back());
    case GW_HWNDNEXT:
        return self + 1 < siblings.end() ? FromHandle(*(self + 1)) : nullptr;
    case GW_HWNDPREV:
        return self != siblings.begin() ? FromHandle(*(self - 1)) : nullptr;
    default:
        return nullptr;
    }
}

BOOL CWnd::IsChild(const CWnd* pWnd) const {
    // The comparison starts with the parent, so a window is not its own child. The walk stops at
    // the first window without WS_CHILD, so an owned pop-up does not count either.
    for (WindowRecord* record = FindWindowRecord(CWnd::SafeHwnd(pWnd)); record != nullptr && (record->style & WS_CHILD);
         record = FindWindowRecord(record->parent))
        if (record->parent == m_hWnd)
            return TRUE;
    return FALSE;
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    // Searches depth first: everything below the first child is tried before the second child, so
    // with duplicate ids a deeply nested match can come before a direct child.
    for (HWND child : afxwin::WindowTable::Instance().Children(m_hWnd)) {
        if (::GetDlgCtrlID(child) == nID)
            return bOnlyPerm ? FromHandlePermanent(child) : FromHandle(child);
        if (CWnd* found = FromHandle(child)->GetDescendantWindow(nID, bOnlyPerm))
            return found;
    }
    return nullptr;
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // The z-order places (wndTop, wndBottom …) are handles, passed as they are.
    HWND after = pWndInsertAfter != nullptr ? reinterpret_cast<const CWnd*>(pWndInsertAfter)->m_hWnd : nullptr;
    // A null pWndInsertAfter is the value of HWND_TOP, so callers that want to keep the order must
    // pass SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::SetWindowPos(m_hWnd, nullptr, x, y, nWidth, nHeight,
                   SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    ::MapWindowPoints(nullptr, m_hWnd, lpPoint, 1);
}

// A RECT is laid out as two points, left-top and right-bottom, so it is mapped as an array of two.
void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    ::MapWindowPoints(m_hWnd, nullptr, lpPoint, 1);
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, CWnd::SafeHwnd(pwndTo), lpPoint, nCount);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, CWnd::SafeHwnd(pwndTo), reinterpret_cast<LPPOINT>(lpRect), 2);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
    WindowRecord* record = FindWindowRecord(m_hWnd);
    if (record == nullptr || lpwndpl == nullptr)
        return FALSE;
    QWidget* widget = record->widget;
    // Qt keeps a normal geometry for top-level widgets; a child uses its present one, as does a
    // window whose normal geometry is not valid yet.
    QRect normal = widget->isWindow() ? widget->normalGeometry() : widget->geometry();
    if (!normal.isValid())
        normal = widget->geometry();
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    lpwndpl->flags = 0;
    // The state the window has or will have when shown again: a hidden window is still "normal".
    lpwndpl->showCmd = widget->isMinimized()         ? SW_SHOWMINIMIZED
                       : afxwin::IsMaximized(m_hWnd) ? SW_SHOWMAXIMIZED
                                                     : SW_SHOWNORMAL;
    // The value -1 says that no minimized or maximized position is set.
    lpwndpl->ptMinPosition = POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    // Right and bottom are computed from the size, because QRect::right() is one less than a RECT
    // needs: left 10 and width 100 must give 110, not 109.
    lpwndpl->rcNormalPosition =
        RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) {
    if (lpwndpl == nullptr || !::IsWindow(m_hWnd))
        return FALSE;
    if (IsZoomed() || IsIconic())
        ShowWindow(SW_RESTORE); // the normal rectangle is the restored window's, so restore first
    // The rectangle is set before the final show command, so that a window shown maximized has it
    // as the place to return to.
    MoveWindow(&lpwndpl->rcNormalPosition);
    ShowWindow(static_cast<int>(lpwndpl->showCmd));
    return TRUE;
}

// A top-level window centres on its owner while the owner is in view (on the screen otherwise)
// and stays on the screen, as the class library keeps it.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect area;
    CRect screen;
    // The desktop window covers the primary screen, so that is the screen meant below.
    GetDesktopWindow()->GetWindowRect(&screen);
    CWnd* owner = pAlternateOwner != nullptr ? pAlternateOwner : GetOwner();
    const bool child = (GetStyle() & WS_CHILD) != 0;
    // A child is centred in its parent's client area, whose coordinates are also the ones its
    // position is given in.
    if (child)
        GetParent()->GetClientRect(&area);
    else if (owner != nullptr && owner->IsWindowVisible() && !owner->IsIconic())
        owner->GetWindowRect(&area);
    else
        area = screen;
    CRect self;
    GetWindowRect(&self);
    // Half of the spare room goes on each side: an area from 100 to 500 and a window 200 wide give
    // x = 200. A window larger than the area gets a negative offset.
    CPoint place(area.left + (area.Width() - self.Width()) / 2, area.top + (area.Height() - self.Height()) / 2);
    if (!child) {
        // The left edge is applied last, so a window wider than the screen keeps its left side in
        // view. On a screen from 0 to 1920 a window 300 wide wanted at 1700 lands at 1620.
        place.x = std::max(screen.left, std::min(place.x, screen.right - self.Width()));
        place.y = std::max(screen.top, std::min(place.y, screen.bottom - self.Height()));
    }
    ::SetWindowPos(m_hWnd, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsIconic() const {
    WindowRecord* record = FindWindowRecord(m_hWnd);
    return record != nullptr && record->widget->isMinimized();
}

BOOL CWnd::IsZoomed() const {
    WindowRecord* record = FindWindowRecord(m_hWnd);
    return record != nullptr && afxwin::IsMaximized(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

// The text travels as a message, so a control or a subclass can handle it in its own way; the
// getters below do the same.
void CWnd::SetWindowText(LPCSTR lpszString) {
    ::SendMessage(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString));
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
    // A negative count is raised to 0, since the cast to an unsigned WPARAM would turn it into a
    // huge buffer size.
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(std::max(nMaxCount, 0)),
                                          reinterpret_cast<LPARAM>(lpszStringBuf)));
}

void CWnd::GetWindowText(CString& rString) const {
    int length = GetWindowTextLength();
    // One more byte than the text holds the terminator: "OK" has length 2 and gets a buffer of 3.
    // The string is then built from the count really copied.
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    int copied = GetWindowText(buffer.data(), length + 1);
    rString = CString(buffer.data(), copied);
}

int CWnd::GetWindowTextLength() const {
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString) {
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    // Emptied first, so a missing control leaves an empty string and the result 0 instead of old
    // text.
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID))
        item->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)));
}

void CWnd::Invalidate(BOOL bErase) {
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::ValidateRect(LPCRECT) {}

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

// The order matters: the client area and the frame are marked first, and RDW_UPDATENOW then paints
// what has just been marked. RDW_ERASE and RDW_FRAME have an effect only together with
// RDW_INVALIDATE.
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT flags) {
    if (flags & RDW_INVALIDATE)
        ::InvalidateRect(m_hWnd, lpRectUpdate, (flags & RDW_ERASE) != 0);
    if ((flags & RDW_INVALIDATE) && (flags & RDW_FRAME))
        afxwin::WindowNonClient::InvalidateFrame(m_hWnd, (flags & RDW_UPDATENOW) != 0);
    if (flags & RDW_UPDATENOW)
        ::UpdateWindow(m_hWnd);
    return ::IsWindow(m_hWnd);
}

void CWnd::SetRedraw(BOOL bRedraw) {
    ::SendMessage(m_hWnd, WM_SETREDRAW, bRedraw, 0);
}

BOOL CWnd::LockWindowUpdate() {
    return ::LockWindowUpdate(m_hWnd);
}

void CWnd::UnlockWindowUpdate() {
    ::LockWindowUpdate(nullptr);
}

// Hand the result back through ReleaseDC on this same window.
CDC* CWnd::GetDC() {
    return afxwin::OpenWindowDC(m_hWnd);
}

CDC* CWnd::GetWindowDC() {
    // The device context is allocated for the caller, who has to give it back.
    return ::IsWindow(m_hWnd) ? new CWindowDC(this) : nullptr;
}

int CWnd::ReleaseDC(CDC* pDC) {
    return afxwin::CloseWindowDC(m_hWnd, pDC);
}

BOOL CWnd::OpenClipboard() {
    return ::OpenClipboard(m_hWnd);
}

// Returns the window that had the capture before, or null; the object may be a temporary one.
CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}

CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetActiveWindow() {
    // Activation belongs to top-level windows, so a child activates the window it sits in.
    return FromHandle(afxwin::SetActiveWindowRecord(GetTopLevelParent()->GetSafeHwnd()));
}

CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}

BOOL CWnd::SetForegroundWindow() {
    // SetActiveWindow returns the previously active window, which can be null even on success; the
    // second test then asks whether this one is active now.
    return SetActiveWindow() != nullptr || ::GetActiveWindow() == GetTopLevelParent()->GetSafeHwnd();
}

void CWnd::DragAcceptFiles(BOOL bAccept) {
    // Exactly one of the two masks carries the flag, so the call either sets or clears it.
    ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0);
}

CWnd* CWnd::GetForegroundWindow() {
    return GetActiveWindow();
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}

HMENU CWnd::GetMenuHandle() const {
    WindowRecord* record = FindWindowRecord(m_hWnd);
    // A child has no menu: the creation argument that carries the menu is its control id, which
    // must not be handed out as a handle.
    return record != nullptr && !(record->style & WS_CHILD) ? record->menu : nullptr;
}

BOOL CWnd::SetMenu(HMENU hMenu) {
    return ::SetMenu(m_hWnd, hMenu);
}

void CWnd::DrawMenuBar() {}

void CWnd::MapDialogRect(LPRECT lpRect) const {
    // Dialog units depend on the font, so the window is asked for the one it uses now.
    afxwin::MapDialogRectForFont(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)), lpRect);
}

CWnd* CWnd::GetDesktopWindow() {
    // Made once on the first call and never deleted, so the pointer stays good for the whole run.
    // The window is a pop-up that is not shown here; it takes the primary screen's geometry at
    // that moment and does not follow later changes.
    static CWnd* desktop = [] {
        auto* window = new CWnd;
        window->CreateEx(0, "AfxWnd", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr);
        QScreen* screen = QGuiApplication::primaryScreen();
        // Without a screen the window keeps its empty rectangle.
        if (screen != nullptr)
            FindWindowRecord(window->m_hWnd)->widget->setGeometry(screen->geometry());
        return window;
    }();
    return desktop;
}

// Default handlers: each passes its message on to the default procedure.
int CWnd::OnCreate(LPCREATESTRUCT) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
// The steps must keep this order. Default still needs the handle and the super procedure, Detach
// then breaks the link to the dying window, and PostNcDestroy comes last because an override may
// delete the object.
void CWnd::OnNcDestroy() {
    Default();
    Detach();
    PostNcDestroy();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    // The default procedure's answer tells the sender whether the background has been erased, so
    // it is passed back.
    return static_cast<BOOL>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    Default();
}
void CWnd::OnNcPaint() {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
// The default sends WM_SIZE and WM_MOVE for what changed.
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}

// Before a pop-up menu shows, its items ask the update handlers whether they are enabled and
// checked; items without any handler are disabled, as the class library's frames do.
void CWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    Default();
    // The system menu's items are not program commands and have no update handlers, so asking
    // would disable them.
    if (bSysMenu || pPopupMenu == nullptr)
        return;
    UpdateMenuItems(pPopupMenu->m_hMenu);
}

void CWnd::UpdateMenuItems(HMENU menu) {
    CCmdUI state;
    state.m_hMenu = menu;
    state.m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(menu));
    // Walks by position, because CCmdUI changes the item at m_nIndex of m_hMenu. Every position is
    // visited, but only real commands are asked about.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        UINT id = ::GetMenuItemID(menu, static_cast<int>(state.m_nIndex));
        if (id == 0 || id == static_cast<UINT>(-1))
            continue; // separators and sub-menus
        state.m_nID = id;
        // The handlers are looked up from this window on; TRUE asks for an item without a handler
        // to be disabled.
        state.DoUpdate(this, TRUE);
    }
}

BOOL CWnd::CreateCaret(int nWidth, int nHeight) {
    return ::CreateCaret(m_hWnd, nullptr, nWidth, nHeight);
}

void CWnd::ShowCaret() {
    ::ShowCaret(m_hWnd);
}

void CWnd::HideCaret() {
    ::HideCaret(m_hWnd);
}

void CWnd::SetCaretPos(POINT point) {
    ::SetCaretPos(point.x, point.y);
}

CPoint CWnd::GetCaretPos() {
    // Zeroed first, so the result is defined even if the call fills in nothing.
    POINT point{0, 0};
    ::GetCaretPos(&point);
    return CPoint(point);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch) {
    // This record is shared by all the bars. Each one cuts its strip off rect and adds its own
    // move to hDWP, so the order of the children decides who gets space first.
    AFX_SIZEPARENTPARAMS layout{nullptr, {0, 0, 0, 0}, {0, 0}, bStretch};
    if (lpRectClient != nullptr)
        layout.rect = *lpRectClient;
    else
        GetClientRect(&layout.rect);
    // A query leaves hDWP null, so there is no batch to add moves to. The 8 is just a first
    // estimate of the number of windows; the batch grows when needed.
    if (nFlags != reposQuery)
        layout.hDWP = ::BeginDeferWindowPos(8);
    HWND leftOver = nullptr;
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        const auto id = static_cast<UINT>(child->GetDlgCtrlID());
        // Tested before the range, so the window that takes the rest is not asked to cut off a
        // strip, even if its id lies between the first and the last.
        if (id == nIDLeftOver)
            leftOver = child->m_hWnd;
        else if (id >= nIDFirst && id <= nIDLast)
            child->SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    // The query's answer is the area the bars left free, and no window is moved.
    if (nFlags == reposQuery) {
        if (lpRectParam != nullptr)
            *lpRectParam = layout.rect;
        return;
    }
    // Here lpRectParam holds four margins, not a rectangle: margins of 2 turn {0, 30, 400, 300}
    // into {2, 32, 398, 298}.
    if (nFlags == reposExtra && lpRectParam != nullptr) {
        layout.rect.left += lpRectParam->left;
        layout.rect.top += lpRectParam->top;
        layout.rect.right -= lpRectParam->right;
        layout.rect.bottom -= lpRectParam->bottom;
    }
    // The rest of the area goes to this window: after a bar 30 high at the top of a 400 by 300
    // client area it gets position 0, 30 and size 400 by 270.
    if (leftOver != nullptr && layout.hDWP != nullptr)
        layout.hDWP = ::DeferWindowPos(layout.hDWP, leftOver, nullptr, layout.rect.left, layout.rect.top,
                                       layout.rect.right - layout.rect.left, layout.rect.bottom - layout.rect.top,
                                       SWP_NOZORDER | SWP_NOACTIVATE);
    // Tested again because DeferWindowPos returns null on failure, and the batch must not be ended
    // then. Otherwise all collected moves take effect together.
    if (layout.hDWP != nullptr)
        ::EndDeferWindowPos(layout.hDWP);
}
