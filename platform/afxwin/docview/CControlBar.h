// A bar along a side of its frame (tool bar, status bar): takes its part of the frame's
// client area in the frame's layout (WM_SIZEPARENT), updates its items' state on idle, and
// hands the notifications of its children to its owner.
#pragma once

#include "afxwin/window/CWnd.h"

class CCmdUI;
class CFrameWnd;

// Bar styles (kept beside the window style).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_SIZE_DYNAMIC 0x0040L
#define CBRS_SIZE_FIXED 0x0080L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ALL 0x0040FFFFL
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    void EnableDocking(DWORD dwDockStyle);
    CFrameWnd* GetDockingFrame() const;
    CFrameWnd* GetParentFrame() const;
    BOOL IsVisible() const;

    // The bar's size along its side: its height for a horizontal bar, its width for a vertical one.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Asks the update handlers of `pTarget`'s routing for the state of the bar's items. The
    // idle pass gives the frame; a bar in a dialog or property page, which no frame's idle pass
    // reaches, is driven by its window with itself as the target.
    virtual void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) = 0;

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;
    // The bar this one was docked after in the same row of a top or bottom edge (the frame's
    // DockControlBar with a rectangle inside that bar); null when the bar has a row of its own.
    CControlBar* m_pDockRowLeader = nullptr;

protected:
    // Creates the bar's window of `lpszClass` in `pParentWnd`, which owns it: the creation
    // style's CBRS_* part is the bar's style, the rest and `dwCtrlStyle` the window's.
    BOOL CreateBar(LPCSTR lpszClass, CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    void LeaveDockSite();
    // The row leader when it is shown on the same edge and was placed earlier in this layout
    // pass; null otherwise.
    CControlBar* PlacedRowLeader(const AFX_SIZEPARENTPARAMS* layout) const;
    // Whether a shown bar on the same edge is docked after this one.
    bool HasShownRowFollower() const;
    // The width the bar's items need.
    int NaturalWidth() const;

    // Where the last layout pass (`m_pLastLayout`) put the bar, in its parent's client area.
    CRect m_rectLaidOut;
    const AFX_SIZEPARENTPARAMS* m_pLastLayout = nullptr;
};
