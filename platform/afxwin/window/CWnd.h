// A window: the object the system's code holds for a window of the window layer. The window
// itself lives in the layer's handle table; m_hWnd is its handle there, so a handle that
// outlives its window finds nothing (FromHandle answers null) and is never dereferenced.
//
// Messages reach a window through its window procedure: for windows with a CWnd that is the
// class library's procedure, which calls WindowProc → OnWndMsg → message map → handler; what a
// handler leaves goes to DefWindowProc (the procedure the window had before, normally its
// class's, which gives the widget's own behaviour).
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "afx/AfxResource.h"
#include "afxwin/window/CCmdTarget.h"
#include "afxwin/window/NonClientCodes.h"
#include "afxwin/window/WinHandles.h"
#include "com/Variant.h"

struct AFX_EVENTSINKMAP;
class CDC;
class CFont;
class CMenu;
class CRgn;
class CScrollBar;
struct TOOLINFOA;

struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};

struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// WM_SIZEPARENT: a frame's layout asks each bar to take its part of `rect` (and shrink it).
#define WM_SIZEPARENT 0x0361u
struct AFX_SIZEPARENTPARAMS {
    HDWP hDWP; // the deferred positions of the bars (null when only asked)
    RECT rect; // what is left of the parent's client area
    SIZE sizeTotal;
    BOOL bStretch;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    // Null for a null CWnd*, as the class library's callers rely on (see SafeHwnd).
    HWND GetSafeHwnd() const;
    static HWND SafeHwnd(const CWnd* window) { return window != nullptr ? window->m_hWnd : nullptr; }

    // The handle table.
    static CWnd* FromHandle(HWND hWnd);          // a temporary object for a window without one
    static void DeleteTempMap();                 // the idle pass: the temporary objects go
    static CWnd* FromHandlePermanent(HWND hWnd); // only the window's own CWnd
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    // Called when an existing window is subclassed, once the object holds its handle.
    virtual void PreSubclassWindow();

    // Creation and destruction.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();
    virtual void PostNcDestroy();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    LRESULT Default();
    static const MSG* GetCurrentMessage();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    // Class, styles, ids, relatives.
    int GetClassName(LPSTR buffer, int maxCount) const;
    CString GetClassName() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetDlgItem(int nID) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT nCmd) const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;

    // Geometry: window rectangles in screen coordinates, client rectangles from (0, 0).
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // State.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Painting.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL bRedraw = TRUE);
    // The window and its children paint nothing until UnlockWindowUpdate, which paints them
    // whole; one window at a time is locked (FALSE while another is).
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    BOOL OpenClipboard(); // the clipboard opened for this window

    // Input.
    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    // Marks the window as a target of files dropped from the desktop (WS_EX_ACCEPTFILES).
    void DragAcceptFiles(BOOL bAccept = TRUE);
    static CWnd* GetForegroundWindow();
    BOOL CreateCaret(int nWidth, int nHeight);
    void ShowCaret();
    void HideCaret();
    static void SetCaretPos(POINT point);
    static CPoint GetCaretPos();

    // Timers: WM_TIMER to this window, or `lpfnTimer` called, every `nElapse` ms of the layer's clock.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Menus.
    HMENU GetMenuHandle() const;
    BOOL SetMenu(HMENU hMenu);
    void DrawMenuBar();

    // Lays out the bars with ids nIDFirst…nIDLast along the client area and gives the window
    // nIDLeftOver what remains (reposQuery: only tells what would remain, in *lpRectParam).
    enum RepositionFlags { reposDefault = 0, reposQuery = 1, reposExtra = 2 };
    void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags = reposDefault,
                        LPRECT lpRectParam = nullptr, LPCRECT lpRectClient = nullptr, BOOL bStretch = TRUE);

    // The window's own scroll bars (SB_HORZ, SB_VERT; SB_CTL for a scroll bar control). Setting a
    // range shows the bar while there is something to scroll and hides it otherwise, or with
    // SIF_DISABLENOSCROLL disables it; the client area shrinks by the bars shown.
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const;
    // The last position the bar takes: its maximum less a page.
    int GetScrollLimit(int nBar) const;
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);
    // Moves the client area's pixels (and, without lpRect, its child windows) by the amounts and
    // invalidates what the move uncovers.
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);
    int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate, LPRECT lpRectUpdate,
                       UINT flags);

    // Named values kept with the window; names compare without case.
    BOOL SetProp(LPCSTR lpString, HANDLE hData);
    HANDLE GetProp(LPCSTR lpString) const;
    HANDLE RemoveProp(LPCSTR lpString);

    // The window's region (window coordinates): the window paints and is hit only inside it.
    // The window takes the region over; a null region gives the whole window back.
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw);
    int GetWindowRgn(HRGN hRgn) const;

    // Dialog units of this window's font (see MapDialogRect in the layer's font support).
    void MapDialogRect(LPRECT lpRect) const;

    static CWnd* GetDesktopWindow();

    // The tool under `point` (client coordinates) while tips are enabled for this window
    // (afxwin::EnableToolTips): its number, with the tool described in *pTI, or -1 for none. By
    // default the tool is the shown child window under the point, asked for its text.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const;

    // Hosted controls (their definitions live with the control container, afxwin/ole). The
    // control of class `clsid` is created through its server's registration, its window as a
    // child of `pParentWnd`; this CWnd then stands for it without owning its window. `pPersist`
    // holds its persisted properties (none: its defaults).
    BOOL CreateControl(REFCLSID clsid, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID, const BYTE* pPersist = nullptr, DWORD nPersistSize = 0);
    // Calls the control's member `dwDispID` through IDispatch. `pbParamInfo` is the VTS_* string
    // of the arguments that follow; the result is converted to `vtRet` into `pvRet` (VT_I4: LONG,
    // VT_BOOL: BOOL, VT_BSTR: CString, VT_VARIANT: VARIANT, VT_DISPATCH: LPDISPATCH the caller
    // releases). A failed call throws COleDispatchException when the control reported an
    // exception, else COleException.
    void InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...);
    void GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const;
    // The one value that follows is of `vtProp`'s C++ type, as InvokeHelper's arguments.
    void SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);
    // The hosted control's IUnknown (no reference added), or null for a window that hosts none.
    LPUNKNOWN GetControlUnknown() const;

    // The event sink map of a window that hosts controls (DECLARE_EVENTSINK_MAP).
    virtual const AFX_EVENTSINKMAP* GetEventSinkMap() const;

    // Where the procedure that DefWindowProc calls is kept (the one the window had before).
    virtual WNDPROC* GetSuperWndProcAddr();

    // The window procedure of windows with a CWnd.
    static LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // The end of every event sink map's chain of bases.
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap() { return nullptr; }

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this window's parent hands back to it (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM …):
    // TRUE when this window took it, so that the parent does not handle it as well.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Hands a child's notification to the child's own CWnd first; TRUE when the child took it.
    static BOOL ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Default handlers, for derived classes to call.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnTimer(UINT_PTR nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnNcPaint();
    UINT OnGetDlgCode();
    void OnEnable(BOOL bEnable);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);

    WNDPROC m_pfnSuper = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    void UpdateMenuItems(HMENU menu);
    friend class CWndTestAccess;
};

// Win32's free functions on window handles.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hWnd);
BOOL IsWindow(HWND hWnd);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
UINT RegisterWindowMessage(LPCSTR name);
using ATOM = WORD;
// Registers a class of the system's own: windows created by its name get its procedure, style,
// cursor and background; 0 when the name is taken.
ATOM RegisterClass(const WNDCLASS* wndClass);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wndClass);
LONG_PTR GetWindowLongPtr(HWND hWnd, int index);
LONG_PTR SetWindowLongPtr(HWND hWnd, int index, LONG_PTR value);
#define GetWindowLong(hWnd, index) static_cast<LONG>(GetWindowLongPtr(hWnd, index))
#define SetWindowLong(hWnd, index, value) static_cast<LONG>(SetWindowLongPtr(hWnd, index, value))
int GetClassName(HWND hWnd, LPSTR buffer, int maxCount);
HWND GetParent(HWND hWnd);
HWND GetDlgItem(HWND hDlg, int id);
int GetDlgCtrlID(HWND hWnd);
BOOL SetProp(HWND hWnd, LPCSTR name, HANDLE data);
HANDLE GetProp(HWND hWnd, LPCSTR name);
HANDLE RemoveProp(HWND hWnd, LPCSTR name);
BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
HDWP BeginDeferWindowPos(int numWindows);
HDWP DeferWindowPos(HDWP hWinPosInfo, HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL EndDeferWindowPos(HDWP hWinPosInfo);
BOOL GetWindowRect(HWND hWnd, LPRECT rect);
BOOL GetClientRect(HWND hWnd, LPRECT rect);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL EnableWindow(HWND hWnd, BOOL enable);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
HWND SetFocus(HWND hWnd);
HWND GetFocus();
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND GetActiveWindow();
// The pop-up owned by the window that was active last, or the window itself when there is none
// (or it was hidden, disabled or destroyed since); null for a handle that is no window.
HWND GetLastActivePopup(HWND hWnd);
// Raises the window above its siblings; a top-level window is also activated.
BOOL BringWindowToTop(HWND hWnd);
UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hWnd, UINT_PTR id);
BOOL InvalidateRect(HWND hWnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hWnd);
// Locks `hWnd` against painting, or with null unlocks the locked window and paints it whole.
BOOL LockWindowUpdate(HWND hWnd);
// The window rectangle that gives `rect` as client area. The desktop draws the frame and caption
// of a top-level window outside the rectangle the layer reports, so only a menu bar adds to it.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL redraw);
// Copies the window's region into hRgn: its kind (SIMPLEREGION …), or RGN_ERROR without one.
int GetWindowRgn(HWND hWnd, HRGN hRgn);
int SetScrollInfo(HWND hWnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw);
BOOL GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi);
int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL redraw);
int GetScrollPos(HWND hWnd, int nBar);
BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL redraw);
BOOL GetScrollRange(HWND hWnd, int nBar, int* lpMinPos, int* lpMaxPos);
BOOL ShowScrollBar(HWND hWnd, int nBar, BOOL show);
BOOL EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows);
BOOL ScrollWindow(HWND hWnd, int dx, int dy, const RECT* lpRect, const RECT* lpClipRect);
int ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                   LPRECT prcUpdate, UINT flags);

// The message-map thunks whose handlers take the layer's own types.
class CMenu;
namespace afxwin::detail {

CDC* DCFromHandle(HDC hDC);
CMenu* MenuFromHandle(HMENU hMenu);

template <auto M> LRESULT Thunk_create(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, int(LPCREATESTRUCT)>, "OnCreate must be int (LPCREATESTRUCT)");
    return (Target<M>(t)->*M)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
}
template <auto M> LRESULT Thunk_mouse(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(UINT, CPoint)>, "mouse handlers must be void (UINT, CPoint)");
    (Target<M>(t)->*M)(static_cast<UINT>(c.wParam), CPoint(LoSigned(c.lParam), HiSigned(c.lParam)));
    return 0;
}
template <auto M> LRESULT Thunk_focus(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(CWnd*)>, "focus handlers must be void (CWnd*)");
    (Target<M>(t)->*M)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));
    return 0;
}
template <auto M> LRESULT Thunk_erasebkgnd(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, BOOL(CDC*)>, "OnEraseBkgnd must be BOOL (CDC*)");
    return (Target<M>(t)->*M)(DCFromHandle(reinterpret_cast<HDC>(c.wParam)));
}
template <auto M> LRESULT Thunk_nchittest(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, LRESULT(CPoint)>, "OnNcHitTest must be LRESULT (CPoint)");
    return (Target<M>(t)->*M)(CPoint(LoSigned(c.lParam), HiSigned(c.lParam)));
}
template <auto M> LRESULT Thunk_nccalcsize(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(BOOL, NCCALCSIZE_PARAMS*)>,
                  "OnNcCalcSize must be void (BOOL, NCCALCSIZE_PARAMS*)");
    (Target<M>(t)->*M)(static_cast<BOOL>(c.wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(c.lParam));
    return 0;
}
template <auto M> LRESULT Thunk_initmenupopup(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(CMenu*, UINT, BOOL)>, "OnInitMenuPopup must be void (CMenu*, UINT, BOOL)");
    (Target<M>(t)->*M)(MenuFromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam));
    return 0;
}

// The scroll bar handler's third parameter is the control's class, complete where the map is.
template <class> struct ScrollBarParameter;
template <class C, class B> struct ScrollBarParameter<void (C::*)(UINT, UINT, B*)> { using type = B; };
template <auto M> LRESULT Thunk_scroll(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(UINT, UINT, CScrollBar*)>,
                  "scroll handlers must be void (UINT, UINT, CScrollBar*)");
    using Bar = typename ScrollBarParameter<decltype(M)>::type;
    CWnd* bar = CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam));
    (Target<M>(t)->*M)(LOWORD(c.wParam), HIWORD(c.wParam), static_cast<Bar*>(bar));
    return 0;
}
template <auto M> LRESULT Thunk_mousewheel(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, BOOL(UINT, short, CPoint)>, "OnMouseWheel must be BOOL (UINT, short, CPoint)");
    return (Target<M>(t)->*M)(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)),
                              CPoint(LoSigned(c.lParam), HiSigned(c.lParam)));
}
// The window the menu is asked for, and the point on the screen (-1, -1 from the keyboard).
template <auto M> LRESULT Thunk_contextmenu(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(CWnd*, CPoint)>, "OnContextMenu must be void (CWnd*, CPoint)");
    (Target<M>(t)->*M)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)),
                       CPoint(LoSigned(c.lParam), HiSigned(c.lParam)));
    return 0;
}
template <auto M> LRESULT Thunk_getminmaxinfo(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(MINMAXINFO*)>, "OnGetMinMaxInfo must be void (MINMAXINFO*)");
    (Target<M>(t)->*M)(reinterpret_cast<MINMAXINFO*>(c.lParam));
    return 0;
}
template <auto M> LRESULT Thunk_windowposchanged(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(WINDOWPOS*)>, "OnWindowPosChanged must be void (WINDOWPOS*)");
    (Target<M>(t)->*M)(reinterpret_cast<WINDOWPOS*>(c.lParam));
    return 0;
}

template <auto M> LRESULT Thunk_drawitem(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(int, LPDRAWITEMSTRUCT)>, "OnDrawItem must be void (int, LPDRAWITEMSTRUCT)");
    (Target<M>(t)->*M)(static_cast<int>(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
    return TRUE;
}
template <auto M> LRESULT Thunk_measureitem(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(int, LPMEASUREITEMSTRUCT)>,
                  "OnMeasureItem must be void (int, LPMEASUREITEMSTRUCT)");
    (Target<M>(t)->*M)(static_cast<int>(c.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam));
    return TRUE;
}

} // namespace afxwin::detail
