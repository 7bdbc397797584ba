/*
 * Runs a frame window from creation to deletion, with its view, control bars, title and message
 * line. LoadFrame leads through Create to OnCreate, which makes the client view and lays out the
 * bars around it; InitialUpdateFrame then picks the active view. That view gets commands and focus
 * first, and its document supplies the title and decides whether the frame may close. Layout,
 * docking and the saved bar state work on one list of control bars. Destroying the window also
 * deletes the object, so nothing may use a frame after that.
 */
#include "afxwin/docview/CFrameWnd.h"

#include "afxwin/docview/CControlBar.h"
#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CDocument.h"
#include "afxwin/docview/CView.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/docview/FrameworkStrings.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/WindowTable.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {

constexpr int kUseDefault = static_cast<int>(0x80000000u);

// The part of a "prompt\ntip" or "title\ndocument\n…" string before its first line break.
CString FirstPart(const CString& text) {
    // "Open a file\nOpen" gives "Open a file"; a text without a line break comes back whole.
    const int lineBreak = text.Find('\n');
    return lineBreak < 0 ? text : text.Left(lineBreak);
}

// Saving and loading both build their section names here, so the two agree: "Main" and 2 give
// "Main-Bar2".
CString BarSection(LPCSTR profileName, int index) {
    CString section;
    section.Format("%s-Bar%d", profileName, index);
    return section;
}

} // namespace

const CRect CFrameWnd::rectDefault(kUseDefault, kUseDefault, 0, 0);

CFrameWnd::CFrameWnd() = default;

// The context help's wait for a click: the whole program's input goes through it until the
// user has chosen a window, or ended the wait.
class CFrameHelpMode final : public QObject {
public:
    explicit CFrameHelpMode(CFrameWnd& frame) : m_frame(frame) {
        QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
        // Installed on the application object, so the filter sees an event before the widget it is
        // meant for. The destructor undoes both steps; each override cursor needs its own restore.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~CFrameHelpMode() override {
        QCoreApplication::instance()->removeEventFilter(this);
        QGuiApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_frame.EndHelpMode();
            return true;
        }
        // Releases and double clicks are swallowed along with presses, so the widgets under the
        // mouse do not act on them during the wait. Other events, such as painting and mouse
        // moves, go through.
        if (event->type() != QEvent::MouseButtonPress)
            return event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick;
        // A press of another button chooses nothing: it ends the wait without opening help.
        const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const HWND chosen = left ? WindowUnder(qobject_cast<QWidget*>(watched)) : nullptr;
        // Taken out of the member first, because EndHelpMode destroys this object and m_frame with
        // it.
        CFrameWnd& frame = m_frame;
        frame.EndHelpMode(); // deletes this
        if (chosen != nullptr && (chosen == frame.m_hWnd || frame.IsChild(CWnd::FromHandle(chosen)))) {
            // A child with a positive control id is its own help context. The frame itself, or a
            // child whose id is 0 or -1, falls back to the frame's m_nIDHelp.
            const int id = chosen != frame.m_hWnd ? ::GetDlgCtrlID(chosen) : 0;
            frame.WinHelp(id > 0 ? static_cast<DWORD_PTR>(id) : frame.m_nIDHelp, HELP_CONTEXT);
        }
        return true;
    }

private:
    static HWND WindowUnder(QWidget* widget) {
        // Climbs from the widget to the nearest ancestor that has a window record, since an inner
        // widget may have none of its own.
        for (; widget != nullptr; widget = widget->parentWidget())
            if (afxwin::WindowRecord* record = afxwin::WindowTable::Instance().FromWidget(widget))
                return record->handle;
        return nullptr;
    }

    CFrameWnd& m_frame;
};

void CFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(dwData, nCmd);
}

void CFrameWnd::OnHelpFinder() {
    WinHelp(0, HELP_FINDER);
}

void CFrameWnd::OnHelp() {
    WinHelp(m_nIDHelp, HELP_CONTEXT);
}

void CFrameWnd::OnContextHelp() {
    // A second request during the wait changes nothing, so there is one filter and one override
    // cursor per frame.
    if (!m_pHelpMode)
        m_pHelpMode = std::make_unique<CFrameHelpMode>(*this);
}

void CFrameWnd::EndHelpMode() {
    m_pHelpMode.reset();
}

CFrameWnd::~CFrameWnd() {
    // A bar may outlive its frame; clearing the back pointer keeps it from reaching a deleted dock
    // site.
    for (CControlBar* bar : m_listControlBars)
        bar->m_pDockSite = nullptr;
}

// The search starts at the parent, so a frame never finds itself. OnSetMessageString depends on
// this when it forwards to the outer frame, as it would otherwise send the message to itself
// without end.
CFrameWnd* CFrameWnd::ParentFrameOf(const CWnd* window) {
    for (CWnd* parent = window != nullptr ? window->GetParent() : nullptr; parent != nullptr;
         parent = parent->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    return nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == nullptr)
        cs.lpszClass = "AfxFrameOrView";
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE; // "document - program", as single-document programs show it
    return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    // Kept apart from the window text, because OnUpdateFrameTitle builds each later title from it.
    // It is set before CreateEx so that handlers running during creation find it.
    m_strTitle = lpszWindowName != nullptr ? lpszWindowName : "";
    HMENU menu = nullptr;
    // The menu name must be a MAKEINTRESOURCE value: its pointer bits are used as the id, and a
    // textual name is not looked up.
    if (lpszMenuName != nullptr &&
        (menu = ::LoadMenu(AfxGetResourceHandle(), static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszMenuName)))) ==
            nullptr)
        return FALSE;
    // With the default marker in rect.left the width and height become defaults too. Subtracting
    // would overflow for rectDefault, whose right side is 0 and whose left is the smallest int.
    const int width = rect.left == kUseDefault ? kUseDefault : rect.right - rect.left;
    const int height = rect.left == kUseDefault ? kUseDefault : rect.bottom - rect.top;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, width, height,
                  CWnd::SafeHwnd(pParentWnd), menu, pContext)) {
        // No window has taken over the menu at this point, so it is released here.
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString strings;
    strings.LoadString(nIDResource);
    m_strTitle = FirstPart(strings);
    // Looked up beforehand because Create fails on a menu it cannot load, while a frame without a
    // menu resource is allowed.
    const bool hasMenu = FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource), RT_MENU) != nullptr;
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd,
                hasMenu ? MAKEINTRESOURCE(nIDResource) : nullptr, 0, pContext))
        return FALSE;
    SetWindowIcon(nIDResource);
    m_hAccelTable = LoadAccelerators(AfxGetResourceHandle(), nIDResource);
    // A frame made with a context gets this message from InitialUpdateFrame instead, once its
    // document is ready.
    if (pContext == nullptr)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    return TRUE;
}

void CFrameWnd::SetWindowIcon(UINT nIDResource) {
    HICON icon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    if (icon != nullptr && record != nullptr && record->widget)
        record->widget->setWindowIcon(afxwin::IconOf(icon));
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    // The client view comes before the layout, so that RecalcLayout already finds the pane it has
    // to size. Returning -1 makes the window's creation fail.
    if (!OnCreateClient(lpCreateStruct, context))
        return -1;
    RecalcLayout();
    // Posted rather than sent, so it is handled after creation, when a derived OnCreate has had
    // its chance to add a status bar.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE); // the message line starts with "ready"
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    // Having no view class is no failure: the frame is then created without a client view.
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return nullptr;
    auto* view = dynamic_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
    if (view == nullptr)
        return nullptr;
    // The empty rectangle is enough, since OnCreate lays the frame out right afterwards. The id
    // matters more: RecalcLayout and InitialUpdateFrame both find the view by AFX_IDW_PANE_FIRST.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr; // a view that fails deletes itself (PostNcDestroy)
    return view;
}

void CFrameWnd::RecalcLayout(BOOL) {
    // May be called before the window exists and then does nothing. Otherwise the bars among the
    // children take their edges, and the pane gets the room left over.
    if (m_hWnd != nullptr)
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
}

void CFrameWnd::OnSize(UINT nType, int, int) {
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (pViewNew == old)
        return;
    // Changed before either view is told, so a handler that asks the frame sees the new view. The
    // old view hears of its deactivation first, then the new one of its activation.
    m_pViewActive = pViewNew;
    if (bNotify && old != nullptr)
        old->OnActivateView(FALSE, pViewNew, old);
    if (bNotify && pViewNew != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    // Stays null when a view was active already; only a view chosen here gets the OnActivateView
    // call below.
    CView* view = nullptr;
    if (m_pViewActive == nullptr) {
        view = dynamic_cast<CView*>(GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
        // Silent for now: the view should hear of its activation only after its initial update and
        // once the frame is shown. With bMakeVisible FALSE, neither the initial update nor the
        // activation call is made.
        if (view != nullptr)
            SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        ActivateFrame();
        if (view != nullptr)
            view->OnActivateView(TRUE, view, view);
    }
    if (pDoc != nullptr)
        OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // -1 lets the frame choose: a minimized one is restored, any other is shown as it is.
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
}

// The active view, then the frame, then the application: the command goes to the first that
// has a handler (the view passes it on to its document first).
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE means the key became a command and must not be dispatched again. A frame without an
    // accelerator table lets every message pass.
    return m_hAccelTable != nullptr && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
}

CWnd* CFrameWnd::GetMessageBar() {
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    CString text;
    afxwin::LoadFrameworkString(text, nID);
    rMessage = FirstPart(text);
}

void CFrameWnd::SetMessageText(LPCSTR lpszText) {
    // Sent, not posted, so the caller's text need only live until this call returns.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID) {
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

// wParam a string id (0: the idle message) or lParam the text itself.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    CWnd* bar = GetMessageBar();
    if (bar == nullptr) {
        // A frame inside another (the frame of a pane with its own tool bar) has no message line:
        // its bars' prompts go to the line of the frame that holds it.
        CFrameWnd* outer = ParentFrameOf(this);
        // Each frame without a message bar passes the message one frame outward, until one has a
        // bar or the outermost returns 0.
        return outer != nullptr ? outer->SendMessage(WM_SETMESSAGESTRING, wParam, lParam) : 0;
    }
    CString message;
    // The text wins over the id. A null text from SetMessageText arrives as 0 and 0 and so shows
    // the idle message, whereas "" clears the line.
    if (lParam != 0)
        message = reinterpret_cast<LPCSTR>(lParam);
    else
        GetMessageString(wParam != 0 ? static_cast<UINT>(wParam) : AFX_IDS_IDLEMESSAGE, message);
    bar->SetWindowText(message);
    return 0;
}

// The message line follows the menu: the highlighted command's prompt, nothing for a pop-up or
// a separator, and the idle message again once the menu has closed.
LRESULT CFrameWnd::OnMenuSelect(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT flags = HIWORD(wParam);
    // A closed menu arrives as flags 0xFFFF with no menu handle. This has to be tested first, as
    // 0xFFFF also contains the MF_POPUP and MF_SEPARATOR bits and would otherwise blank the line.
    if (flags == 0xFFFF && lParam == 0)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    else if (id == 0 || (flags & (MF_POPUP | MF_SEPARATOR)))
        SetMessageText("");
    else
        SetMessageText(id);
    return 0;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    return 0;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CDocument* document = GetActiveDocument();
    if (!bAddToTitle || !(GetStyle() & FWS_ADDTOTITLE) || document == nullptr) {
        SetWindowText(m_strTitle);
        return;
    }
    // With m_strTitle "Editor" and a document "map.txt", the prefix style gives "map.txt -
    // Editor", the other "Editor - map.txt". An unnamed document leaves plain "Editor".
    const CString& name = document->GetTitle();
    if (name.IsEmpty())
        SetWindowText(m_strTitle);
    else if (GetStyle() & FWS_PREFIXTITLE)
        SetWindowText(name + " - " + m_strTitle);
    else
        SetWindowText(m_strTitle + " - " + name);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    if (m_pViewActive != nullptr)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

// Closing asks the document whether it may go; the last frame ends the program.
void CFrameWnd::OnClose() {
    CDocument* document = GetActiveDocument();
    // Usually this is where the user is asked about unsaved changes; a refusal leaves the frame
    // and its document untouched.
    if (document != nullptr && !document->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        if (document == nullptr && !app->SaveAllModified())
            return; // the active document was asked already
        app->CloseAllDocuments(FALSE);
        // CloseAllDocuments can reach CDocument::OnCloseDocument, which destroys the frames of its
        // views, this one included. OnDestroy then clears m_pMainWnd and PostNcDestroy deletes the
        // frame, so the test reads only the application and no member of this object.
        if (app->m_pMainWnd == nullptr)
            return; // closing the document destroyed this frame with its views
        DestroyWindow();
        return;
    }
    if (document != nullptr)
        document->PreCloseFrame(this);
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    // The view's window goes down with the frame, so commands and focus must no longer be passed
    // to it.
    if (m_pViewActive != nullptr)
        m_pViewActive = nullptr;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        // The null also tells OnClose that this frame is already gone. The quit message ends the
        // message loop.
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    CWnd::OnDestroy();
}

// Frames are made by their class and go with their windows.
void CFrameWnd::PostNcDestroy() {
    // The object must therefore come from new or CreateObject, never from the stack or a member,
    // and callers must not touch it after DestroyWindow.
    delete this;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    for (CControlBar* bar : m_listControlBars)
        if (static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
            return bar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    if (pBar == nullptr)
        return;
    // SW_SHOWNA shows the bar without activating it. The layout follows, because a hidden bar
    // gives up its room and a shown one needs it back.
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    // The command id doubles as the bar's control id: a tool bar answers ID_VIEW_TOOLBAR only if
    // it was created with that id. FALSE lets the command travel on to other handlers.
    CControlBar* bar = GetControlBar(nID);
    if (bar == nullptr)
        return FALSE;
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (bar == nullptr) {
        // Without such a bar the frame leaves the menu item to the next handler on the route.
        pCmdUI->m_bContinueRouting = TRUE;
        return;
    }
    pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    // Only the side bits are kept. They limit later DockControlBar calls and move no bar that is
    // already placed.
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

// Bars dock along the frame's sides only; a bar goes to the side it names, if the frame and the
// bar allow it.
namespace {

// A dock bar's id names its edge; side bits pass as they are.
DWORD DockSideOf(UINT nDockBarID) {
    static constexpr std::pair<UINT, DWORD> kDockBars[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP},
                                                           {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
                                                           {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT},
                                                           {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM}};
    for (const auto& [id, side] : kDockBars)
        if (id == nDockBarID)
            return side;
    return nDockBarID;
}

} // namespace

// A rectangle that starts inside a bar on the same edge docks the bar into that bar's row,
// after it; any other rectangle, or none, gives the bar a row of its own.
CControlBar* CFrameWnd::DockRowLeaderAt(const CControlBar* pBar, LPCRECT lpRect) const {
    if (lpRect == nullptr)
        return nullptr;
    // Only the top left corner decides. It is compared with window rectangles, so lpRect must be
    // in screen coordinates.
    const CPoint corner(lpRect->left, lpRect->top);
    for (CControlBar* bar : m_listControlBars) {
        // Left out are the bar itself, bars without a window, and bars on another edge, whose row
        // this bar could not join.
        if (bar == pBar || !::IsWindow(bar->m_hWnd) ||
            (bar->GetBarStyle() & CBRS_ALIGN_ANY) != (pBar->GetBarStyle() & CBRS_ALIGN_ANY))
            continue;
        CRect placed;
        bar->GetWindowRect(&placed);
        // The right and bottom edges do not count: for a bar from 0 to 100 across, a corner at x =
        // 99 can hit and one at x = 100 cannot.
        if (placed.PtInRect(corner))
            return bar;
    }
    return nullptr;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    if (pBar == nullptr)
        return;
    DWORD side = nDockBarID != 0 ? DockSideOf(nDockBarID) : pBar->m_dwStyle & CBRS_ALIGN_ANY;
    // A side must be allowed by both frame and bar; a bar with no dock style of its own accepts
    // any. If nothing is left, the bar keeps its present side but is still given a row and laid
    // out.
    side &= m_dwDockStyle & (pBar->m_dwDockStyle != 0 ? pBar->m_dwDockStyle : CBRS_ALIGN_ANY);
    if (side != 0) {
        // Several sides may remain, yet a bar has one: top goes before bottom, then left, then
        // right. LEFT and BOTTOM together give BOTTOM.
        const DWORD first = side & CBRS_ALIGN_TOP      ? CBRS_ALIGN_TOP
                            : side & CBRS_ALIGN_BOTTOM ? CBRS_ALIGN_BOTTOM
                            : side & CBRS_ALIGN_LEFT   ? CBRS_ALIGN_LEFT
                                                       : CBRS_ALIGN_RIGHT;
        pBar->SetBarStyle((pBar->GetBarStyle() & ~CBRS_ALIGN_ANY) | first);
    }
    // Must follow the style change, since DockRowLeaderAt compares the bar's edge with those of
    // the others.
    pBar->m_pDockRowLeader = DockRowLeaderAt(pBar, lpRect);
    RecalcLayout();
}

void CFrameWnd::SaveBarState(LPCSTR lpszProfileName) const {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || lpszProfileName == nullptr)
        return;
    int index = 0;
    for (CControlBar* bar : m_listControlBars) {
        const CString section = BarSection(lpszProfileName, index++);
        app->WriteProfileInt(section, "BarID", bar->GetDlgCtrlID());
        app->WriteProfileInt(section, "Visible", bar->IsVisible() ? 1 : 0);
    }
    // Written last, when index equals the number of bars. Two bars under "Main" fill Main-Bar0 and
    // Main-Bar1, and Main-Summary holds 2. Ids and visibility are stored, docking sides are not.
    app->WriteProfileInt(CString(lpszProfileName) + "-Summary", "Bars", index);
}

void CFrameWnd::LoadBarState(LPCSTR lpszProfileName) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || lpszProfileName == nullptr)
        return;
    // With nothing saved the count is 0, and the bars stay as they are.
    const int count = static_cast<int>(app->GetProfileInt(CString(lpszProfileName) + "-Summary", "Bars", 0));
    for (int index = 0; index < count; ++index) {
        const CString section = BarSection(lpszProfileName, index);
        // Matched by id, not by place in the list, so bars may be created in another order. They
        // must exist before this call; a saved id without a bar is skipped.
        CControlBar* bar = GetControlBar(app->GetProfileInt(section, "BarID", 0));
        if (bar != nullptr)
            bar->ShowWindow(app->GetProfileInt(section, "Visible", 1) != 0 ? SW_SHOWNA : SW_HIDE);
    }
    // One layout after the loop serves all the bars shown or hidden in it.
    RecalcLayout();
}
