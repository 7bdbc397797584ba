// A frame: the top-level window over a QMainWindow that holds the menu bar, the control bars
// along its client area and the view (or a splitter of views) in what the bars leave. It
// routes commands to its active view (then the view's document) before itself and the
// application, and keeps its title, message line and bars' state.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/window/CWnd.h"

#include <memory>
#include <vector>

class CControlBar;
class CDocument;
class CView;
class CCmdUI;
struct CCreateContext;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault;

    // The frame with the menu, accelerators, icon and title ("title\n…" string) of resource id
    // nIDResource; the view comes from the context (OnCreateClient).
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID);
    // The bars take their sides of the client area; the pane (AFX_IDW_PANE_FIRST) the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    // The message pane of the status bar: a text, or a string resource's prompt (before "\n").
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    virtual CWnd* GetMessageBar();
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle != nullptr ? lpszTitle : ""; }
    CString GetTitle() const { return m_strTitle; }

    // Control bars.
    CControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void EnableDocking(DWORD dwDockStyle);
    // `lpRect` (screen) starting inside a bar on the same edge docks `pBar` after that bar in
    // its row; a vertical edge ignores it.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // Which bars are shown, under sections "<name>-Bar<n>" and "<name>-Summary" of the profile.
    void SaveBarState(LPCSTR lpszProfileName) const;
    void LoadBarState(LPCSTR lpszProfileName);

    // The frame a window lies in (its nearest frame parent), or null.
    static CFrameWnd* ParentFrameOf(const CWnd* window);

    // The help call of the frame's windows; the application's help by default.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd);
    // Whether the context help waits for the window the user clicks.
    bool IsInHelpMode() const { return m_pHelpMode != nullptr; }
    // The class library's help commands, for a derived frame's message map: the help's contents
    // (HELP_FINDER), help on the frame (its m_nIDHelp), and the context help, which waits for the
    // user's click on a window of the frame and asks help on that window's control id (the
    // frame's m_nIDHelp for a window without one); Escape or another button ends it unasked.
    void OnHelpFinder();
    void OnHelp();
    void OnContextHelp();

    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;
    BOOL m_bAutoMenuEnable = TRUE;
    DWORD m_dwDockStyle = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnDestroy();
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void PostNcDestroy() override;

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_listControlBars;
    friend class CControlBar;

    DECLARE_MESSAGE_MAP()

private:
    friend class CFrameHelpMode;
    void EndHelpMode();

    std::unique_ptr<class CFrameHelpMode> m_pHelpMode;

    void SetWindowIcon(UINT nIDResource);
    CControlBar* DockRowLeaderAt(const CControlBar* pBar, LPCRECT lpRect) const;
};
