/*
 * Runs a modal folder picker. SHBrowseForFolder puts a FolderBrowser on the stack, whose Run
 * builds the window, disables the owner and pumps Qt events until End clears m_running. The window
 * has a plain procedure and no CWnd of its own, so messages reach the object through a map from
 * window to browser. The caller's callback hears of initialisation and selection changes and can
 * steer the browser by sending BFFM messages back. The result is an item id list, here simply a
 * path in malloc's memory, which the caller has to free.
 */
#include "afxwin/dialogs/FolderBrowser.h"

#include "afxwin/controls/TreeCodes.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/dialogs/FolderTreeHost.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/Hooks.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WinUserCodes.h"
#include "win/WinBase.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

constexpr const char* kCaption = "Ordner suchen";

// The path field starts hidden and overlaps the foot of the tree: the tree spans 46 to 186
// vertically, the field 176 to 188. ShowPathField has to shorten the tree before the field can be
// used. The status line starts hidden too, and BuildWindow shows it for BIF_STATUSTEXT.
const afxwin::DialogItemResource kItems[] = {
    {"Static", "", IDC_BROWSE_TITLE, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 7, 7, 186, 20, nullptr, 0},
    {"Static", "", IDC_BROWSE_STATUS, WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 7, 30, 186, 12, nullptr, 0},
    {afxwin::FolderTreeHost::kClassName, "", IDC_BROWSE_TREE, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 7, 46,
     186, 140, nullptr, 0},
    {"Edit", "", IDC_BROWSE_EDIT, WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 176, 186, 12, nullptr, 0},
    {"Button", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 89, 194, 50, 14, nullptr, 0},
    {"Button", "Abbrechen", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 143, 194, 50, 14, nullptr, 0},
};

const afxwin::DialogResource kTemplate{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                       0,
                                       0,
                                       0,
                                       200,
                                       215,
                                       kCaption,
                                       "MS Shell Dlg",
                                       8,
                                       400,
                                       0,
                                       kItems,
                                       sizeof kItems / sizeof kItems[0]};

// The pointers are not owned. BuildWindow adds an entry and the destructor removes it, so an entry
// never outlives its browser.
std::map<HWND, afxwin::FolderBrowser*>& Browsers() {
    static std::map<HWND, afxwin::FolderBrowser*> browsers;
    return browsers;
}

// An item id list of the layer: the folder's path, zero-terminated, in the shell allocator's memory.
LPITEMIDLIST NewItemIdList(const std::string& path) {
    // One byte more than the path for its terminator: "/tmp" takes 5 bytes. It has to be malloc,
    // because ILFree and ShellAllocator::Free both release the list with free.
    char* memory = static_cast<char*>(std::malloc(path.size() + 1));
    if (memory == nullptr)
        return nullptr;
    std::memcpy(memory, path.c_str(), path.size() + 1);
    return reinterpret_cast<LPITEMIDLIST>(memory);
}

// Undoes the cast of NewItemIdList, so it holds only for lists made by this layer, not for the
// shell's real binary ones.
const char* PathOf(LPCITEMIDLIST pidl) {
    return reinterpret_cast<const char*>(pidl);
}

// A path from the caller (cp1252, '\\' or '/' between names) as the file system takes it.
QString FolderPath(LPCSTR path) {
    return QString::fromStdString(win::PosixPath(path));
}

// The innermost running browser. Run saves the previous one in m_outer and puts it back, which
// makes a stack of nested browsers; the keyboard hook gets no object passed and finds its browser
// here.
afxwin::FolderBrowser*& RunningBrowser() {
    static afxwin::FolderBrowser* running = nullptr;
    return running;
}

// The allocator of item id lists: malloc's memory, as NewItemIdList takes it.
class ShellAllocator final : public IMalloc {
public:
    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) override {
        if (ppvObject == nullptr)
            return E_POINTER;
        *ppvObject = riid == IID_IUnknown || riid == IID_IMalloc ? this : nullptr;
        return *ppvObject != nullptr ? S_OK : E_NOINTERFACE;
    }
    // Constant counts, as the one allocator is a static object that no Release may destroy. That
    // is also why QueryInterface hands out the pointer without counting.
    STDMETHOD_(ULONG, AddRef)() override { return 1; }
    STDMETHOD_(ULONG, Release)() override { return 1; }
    STDMETHOD_(void*, Alloc)(SIZE_T cb) override { return std::malloc(cb); }
    STDMETHOD_(void*, Realloc)(void* pv, SIZE_T cb) override { return std::realloc(pv, cb); }
    STDMETHOD_(void, Free)(void* pv) override { std::free(pv); }
    // malloc has no portable way to ask for a block's size or origin, so GetSize and DidAlloc
    // answer -1 instead of a real value.
    STDMETHOD_(SIZE_T, GetSize)(void*) override { return static_cast<SIZE_T>(-1); }
    STDMETHOD_(int, DidAlloc)(void*) override { return -1; }
    STDMETHOD_(void, HeapMinimize)() override {}
};

// Walks up the parents from the window; the container itself counts as held, and a null window
// gives false.
bool BrowserHolds(HWND container, HWND window) {
    for (; window != nullptr; window = ::GetParent(window))
        if (window == container)
            return true;
    return false;
}

void SetItemText(HWND dialog, int id, LPCSTR text) {
    if (CWnd* item = CWnd::FromHandle(::GetDlgItem(dialog, id)))
        item->SetWindowText(text != nullptr ? text : "");
}

} // namespace

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi) {
    if (lpbi == nullptr)
        return nullptr;
    // The destructor takes the window down when this function returns. Run has copied the chosen
    // path into its own memory by then, so the result does not depend on the window.
    afxwin::FolderBrowser browser(*lpbi);
    return browser.Run();
}

// The buffer must have room for MAX_PATH characters. It is emptied first, so a null list or a path
// that is too long leaves an empty string along with FALSE; the longest path that fits has
// MAX_PATH - 1 characters.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath) {
    if (pszPath == nullptr)
        return FALSE;
    pszPath[0] = '\0';
    if (pidl == nullptr)
        return FALSE;
    const std::size_t length = std::strlen(PathOf(pidl));
    if (length >= MAX_PATH)
        return FALSE;
    std::memcpy(pszPath, PathOf(pidl), length + 1);
    return TRUE;
}

// Null is allowed, since free ignores it; OnSelectionChanged relies on that when nothing is
// selected.
void ILFree(LPITEMIDLIST pidl) {
    std::free(pidl);
}

HRESULT SHGetMalloc(LPMALLOC* ppMalloc) {
    static ShellAllocator allocator;
    if (ppMalloc == nullptr)
        return E_INVALIDARG;
    *ppMalloc = &allocator;
    return S_OK;
}

namespace afxwin {

// The structure is copied, but its pointers still lead to the caller's memory: the title, the
// callback's data and the display name buffer that End writes to must stay valid while the browser
// runs.
FolderBrowser::FolderBrowser(const BROWSEINFO& info) : m_info(info) {}

FolderBrowser::~FolderBrowser() {
    if (m_hWnd == nullptr)
        return;
    // The entry goes first, so that messages sent during DestroyWindow find no browser and fall
    // through to DefWindowProc instead of reaching an object being destroyed.
    Browsers().erase(m_hWnd);
    ::DestroyWindow(m_hWnd);
}

FolderBrowser* FolderBrowser::Of(HWND hWnd) {
    const auto found = Browsers().find(hWnd);
    return found != Browsers().end() ? found->second : nullptr;
}

// The window is built as a dialog and then left without a CWnd and with the browser's own
// procedure (whose default is the system's), as the system's browser is; so a caller can
// subclass it.
bool FolderBrowser::BuildWindow() {
    // Without an owner the browser stands over the main window, as the layer's dialogs do.
    CWnd* owner = CWnd::FromHandle(m_info.hwndOwner != nullptr ? m_info.hwndOwner : CWnd::SafeHwnd(AfxGetMainWnd()));
    // Run disables the owner, so it has to be the top-level window: disabling a child alone would
    // leave the rest of its window usable.
    if (owner != nullptr)
        owner = owner->GetTopLevelParent() != nullptr ? owner->GetTopLevelParent() : owner;
    CWnd builder;
    if (!DialogBuilder::Create(builder, kTemplate, owner, false))
        return false;
    // Detached before the local CWnd goes out of scope, so that the window outlives it.
    m_hWnd = builder.Detach();
    m_owner = owner != nullptr ? owner->m_hWnd : nullptr;
    // Entered before the procedure is replaced, so that BrowserProc finds this browser from its
    // first message on.
    Browsers()[m_hWnd] = this;
    ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FolderBrowser::BrowserProc));
    SetItemText(m_hWnd, IDC_BROWSE_TITLE, m_info.lpszTitle);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_BROWSE_STATUS), (m_info.ulFlags & BIF_STATUSTEXT) ? SW_SHOW : SW_HIDE);
    if (m_info.ulFlags & BIF_EDITBOX)
        ShowPathField();
    if (CWnd* self = CWnd::FromHandle(m_hWnd))
        self->CenterWindow();
    return true;
}

LPITEMIDLIST FolderBrowser::Run() {
    if (!BuildWindow())
        return nullptr;
    // Only an owner that was enabled is disabled and later enabled again. One already disabled,
    // for example by an outer modal dialog, stays that way.
    const bool disableOwner = m_owner != nullptr && ::IsWindowEnabled(m_owner);
    if (disableOwner)
        ::EnableWindow(m_owner, FALSE);
    // Set before Initialise, because the callback may already end the browser there and End does
    // nothing while this is false. In that case the window is not shown and the loop is skipped.
    m_running = true;
    m_outer = RunningBrowser();
    RunningBrowser() = this;
    m_keyboard = ::SetWindowsHookEx(WH_KEYBOARD, &FolderBrowser::KeyboardHook, nullptr, ::GetCurrentThreadId());
    Initialise();
    if (m_running && ::IsWindow(m_hWnd)) {
        ::ShowWindow(m_hWnd, SW_SHOW);
        Answer();
        RunLoop();
    }
    ::UnhookWindowsHookEx(m_keyboard);
    RunningBrowser() = m_outer;
    if (disableOwner && ::IsWindow(m_owner))
        ::EnableWindow(m_owner, TRUE);
    // m_result starts as IDCANCEL, so a window that vanishes without End also counts as cancelled.
    return m_result == IDOK ? Chosen() : nullptr;
}

// The browser starts on the root folder; the caller's callback may choose another. It hears of
// the selection only after it was told the browser is initialised.
void FolderBrowser::Initialise() {
    // m_initialised is still false here, so OnMessage drops the tree's notices for this selection
    // and for one the callback makes. The call at the end then reports whatever is selected once.
    Select(QDir::rootPath());
    Callback(BFFM_INITIALIZED, 0);
    m_initialised = true;
    OnSelectionChanged();
}

// Where a test's answerer answers or drives the browser. An answer without driving is the
// user's OK (for the caller's subclass to handle) or Cancel; a browser still open after it is
// cancelled, so that nobody waits for it.
void FolderBrowser::Answer() {
    INT_PTR answer = 0;
    const ModalRequest request{ModalKind::FolderDialog, kCaption, m_info.lpszTitle != nullptr ? m_info.lpszTitle : "",
                               m_info.ulFlags, m_hWnd};
    // Without an answer RunLoop waits for the user. After kDriven it does so too, unless the
    // driver has already ended the browser.
    if (!ModalPoint::Answer(request, &answer) || answer == ModalPoint::kDriven)
        return;
    if (answer == IDOK)
        ::SendMessage(m_hWnd, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDOK)));
    // An OK that went through has cleared m_running in End, so this catches a subclass that kept
    // the OK and any answer other than OK.
    if (m_running)
        End(IDCANCEL);
}

void FolderBrowser::RunLoop() {
    while (m_running && ::IsWindow(m_hWnd)) {
        // Sleeps until an event arrives, so both loop conditions are tested only after a wake-up;
        // End therefore wakes the dispatcher itself.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        CWinThread* thread = AfxGetThread();
        if (thread != nullptr && thread->QuitRequested())
            End(IDCANCEL);
    }
}

void FolderBrowser::End(INT_PTR result) {
    // The first result stands; later calls change nothing.
    if (!m_running)
        return;
    // Taken before the display name and before Run calls Chosen, as both prefer the typed path.
    // With "/data/new" typed, the display name becomes "new".
    if (result == IDOK)
        m_typed = TypedPath();
    if (result == IDOK && m_info.pszDisplayName != nullptr) {
        const std::string name = FromQString(QFileInfo(m_typed.isEmpty() ? Selected() : m_typed).fileName());
        std::strncpy(m_info.pszDisplayName, name.c_str(), MAX_PATH - 1);
        // strncpy writes no terminator when the name fills its limit.
        m_info.pszDisplayName[MAX_PATH - 1] = '\0';
    }
    m_result = result;
    // The window is only hidden below, not destroyed: End can run inside the window's own
    // procedure, and Run still reads the selection from the tree afterwards.
    m_running = false;
    ::ShowWindow(m_hWnd, SW_HIDE);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

int FolderBrowser::Callback(UINT message, LPARAM lParam) const {
    return m_info.lpfn != nullptr ? m_info.lpfn(m_hWnd, message, lParam, m_info.lParam) : 0;
}

// The tree gives the path field its room.
void FolderBrowser::ShowPathField() const {
    const HWND tree = ::GetDlgItem(m_hWnd, IDC_BROWSE_TREE);
    const HWND field = ::GetDlgItem(m_hWnd, IDC_BROWSE_EDIT);
    RECT treeRect{};
    RECT fieldRect{};
    ::GetWindowRect(tree, &treeRect);
    ::GetWindowRect(field, &fieldRect);
    // The tree ends half a field's height above the field. In the template's units that is 176 -
    // 46 - 12 / 2 = 124, so the tree ends at 170 and leaves a gap of 6.
    const int height = fieldRect.top - treeRect.top - (fieldRect.bottom - fieldRect.top) / 2;
    ::SetWindowPos(tree, nullptr, 0, 0, treeRect.right - treeRect.left, height, SWP_NOMOVE | SWP_NOZORDER);
    ::ShowWindow(field, SW_SHOW);
}

// A path typed into the field, made absolute below the selection; empty without the field or
// when it still shows the selection.
QString FolderBrowser::TypedPath() const {
    if (!(m_info.ulFlags & BIF_EDITBOX))
        return QString();
    CString text;
    if (CWnd* field = CWnd::FromHandle(::GetDlgItem(m_hWnd, IDC_BROWSE_EDIT)))
        field->GetWindowText(text);
    const QString typed = FolderPath(text).trimmed();
    const QString selected = Selected();
    // Both sides are cleaned before comparing, so "/home/a/" counts as the selection "/home/a".
    // The empty result makes End and Chosen fall back to the selection.
    if (typed.isEmpty() || QDir::cleanPath(typed) == QDir::cleanPath(selected))
        return QString();
    // With "/home/a" selected, typing "../b" gives "/home/b".
    return QDir::cleanPath(QDir::isAbsolutePath(typed) ? typed : selected + QLatin1Char('/') + typed);
}

void FolderBrowser::OnSelectionChanged() const {
    if (m_info.ulFlags & BIF_EDITBOX)
        SetItemText(m_hWnd, IDC_BROWSE_EDIT, FromQString(Selected()).c_str());
    // The list is lent to the callback for this one call and freed right after it, so a callback
    // that wants to keep the path has to copy it. m_typed is still empty while the browser runs,
    // so Chosen gives the tree's selection.
    LPITEMIDLIST selected = Chosen();
    Callback(BFFM_SELCHANGED, reinterpret_cast<LPARAM>(selected));
    ILFree(selected);
}

bool FolderBrowser::Select(const QString& path) const {
    FolderTreeHost* tree = FolderTreeHost::Of(::GetDlgItem(m_hWnd, IDC_BROWSE_TREE));
    return tree != nullptr && tree->Select(path);
}

QString FolderBrowser::Selected() const {
    FolderTreeHost* tree = FolderTreeHost::Of(::GetDlgItem(m_hWnd, IDC_BROWSE_TREE));
    return tree != nullptr ? tree->Selected() : QString();
}

// Each call makes a new list that the caller owns, or gives null when there is no path.
LPITEMIDLIST FolderBrowser::Chosen() const {
    const QString path = m_typed.isEmpty() ? Selected() : m_typed;
    return path.isEmpty() ? nullptr : NewItemIdList(FromQString(path));
}

// The dialog manager's keys for the focused control inside the running browser, before the
// control sees them; what it takes goes no further.
LRESULT FolderBrowser::KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
    FolderBrowser* browser = RunningBrowser();
    // Bit 31 of a keyboard hook's lParam is set when a key is released; only presses are handled.
    const bool pressed = (static_cast<DWORD>(lParam) & 0x80000000u) == 0;
    const bool dialogKey = wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE;
    if (code == HC_ACTION && pressed && dialogKey && browser != nullptr && browser->m_running) {
        const HWND focus = ::GetFocus();
        // The hook sees the keys of the whole thread, so those meant for windows outside the
        // browser are passed on.
        if (BrowserHolds(browser->m_hWnd, focus)) {
            // A keyboard hook gets no MSG, so one is put together for IsDialogMessage from the
            // focused window and the hook's own parameters.
            MSG message{focus, WM_KEYDOWN, wParam, lParam, 0, {0, 0}};
            if (::IsDialogMessage(browser->m_hWnd, &message))
                return 1;
        }
    }
    return ::CallNextHookEx(browser != nullptr ? browser->m_keyboard : nullptr, code, wParam, lParam);
}

LRESULT FolderBrowser::BrowserProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    FolderBrowser* browser = Of(hWnd);
    return browser != nullptr ? browser->OnMessage(message, wParam, lParam)
                              : ::DefWindowProc(hWnd, message, wParam, lParam);
}

LRESULT FolderBrowser::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case BFFM_SETSELECTION:
        // A nonzero wParam marks lParam as a path string, zero as an item id list; a null lParam
        // leaves the selection alone.
        if (lParam != 0)
            Select(FolderPath(wParam != 0 ? reinterpret_cast<LPCSTR>(lParam)
                                          : PathOf(reinterpret_cast<LPCITEMIDLIST>(lParam))));
        return 0;
    case BFFM_ENABLEOK:
        ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), lParam != 0);
        return 0;
    case BFFM_SETSTATUSTEXT:
        SetItemText(m_hWnd, IDC_BROWSE_STATUS, reinterpret_cast<LPCSTR>(lParam));
        return 0;
    case WM_NOTIFY:
        if (m_initialised && lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == TVN_SELCHANGED)
            OnSelectionChanged();
        return 0;
    case WM_COMMAND:
        // The buttons end the browser here, after a caller's subclass had its turn: one that does
        // not pass the message on keeps the browser open.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            End(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_CLOSE:
        // Not left to DefWindowProc, which would destroy the window while Run and the destructor
        // still use it.
        End(IDCANCEL);
        return 0;
    default:
        break;
    }
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

} // namespace afxwin
