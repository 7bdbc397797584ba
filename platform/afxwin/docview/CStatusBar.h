// A status bar ("msctls_statusbar32" over a QStatusBar): panes by indicator id, the first one
// stretching and showing the frame's messages, the others as wide as their indicator's
// text; pane texts, styles, widths, icons and tooltips; child windows placed on a pane's
// rectangle (GetItemRect). Indicators update on idle through their update handlers. Panes of
// style SBT_OWNERDRAW are painted by DrawItem, which a subclass overrides; a subclass's OnPaint
// draws over the bar after Default(). The last pane ends at the bar's right edge, or, when the
// bar has a size grip (its frame can be sized) and the frame is not maximised, before the grip's room.
#pragma once

#include "afxwin/controls/CStatusBarCtrl.h"
#include "afxwin/docview/CControlBar.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/window/OwnerDraw.h"

#include <memory>

#define SBPS_NORMAL 0x0000u
#define SBPS_NOBORDERS 0x0100u
#define SBPS_POPOUT 0x0200u
#define SBPS_DISABLED 0x04000000u
#define SBPS_STRETCH 0x08000000u
// A pane its bar's DrawItem paints (inside the pane's borders) instead of its text and icon.
#define SBT_OWNERDRAW 0x1000u
// The bar keeps room for a size grip in its right corner; given when the parent has WS_THICKFRAME.
#define SBARS_SIZEGRIP 0x0100u

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    CString GetPaneText(int nIndex) const;
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);
    BOOL SetPaneIcon(int nIndex, HICON hIcon);
    BOOL SetTipText(int nIndex, LPCSTR lpszTipText);
    CString GetTipText(int nIndex) const;
    // The same window as a common control (SB_SETMINHEIGHT, SB_GETRECT, SB_SETICON, SB_GETICON).
    CStatusBarCtrl& GetStatusBarCtrl() const;

    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;

    // Paints an owner-drawn pane: itemID is its index, rcItem its inside in the bar's client
    // coordinates, itemState ODS_DISABLED for a pane of style SBPS_DISABLED, itemData its text.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    // The window text is the first pane's text (the frame's message line).
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMinHeight(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRect(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetIcon(WPARAM wParam, LPARAM lParam);
    // Maximising and restoring the frame take the grip's room away and give it back.
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    struct Impl;
    void Rebuild();
    void RemoveLabels();
    void ReserveGrip();
    void ApplyPane(int nIndex);
    void PaintOwnerDrawn(int nIndex, class QLabel& label);

    std::unique_ptr<Impl> m_impl;
    mutable CStatusBarCtrl m_ctrl; // the same window, reached without a second owner in the table
};
