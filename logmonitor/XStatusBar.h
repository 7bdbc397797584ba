// A status bar whose panes show texts, numbers, bitmaps or progress bars in colours of their
// own for their "on" (enabled) and "off" (SBPS_DISABLED) state, optionally scrolling or tiled.
// It paints every pane itself; mouse messages go on to its owner.
#pragma once

#include "XPaneInfo.h"
#include "afx/CMap.h"
#include "afxwin/docview/CStatusBar.h"

#include <memory>
#include <vector>

class XStatusBar : public CStatusBar {
public:
    static constexpr UINT_PTR kAnimationTimer = 20000;
    static constexpr UINT kAnimationPeriod = 100;

    XStatusBar();
    ~XStatusBar() override;

    // Creates the bar at the bottom of `pParent` with the indicators, pane 0 of style
    // `nPane0Style`; on failure tells "Unable to create Statusbar." and returns FALSE.
    BOOL Create(CWnd* pParent, const UINT* lpIDArray, int nIDCount, UINT nPane0Style = SBPS_STRETCH);
    // The class library's indicators, each pane with default settings.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    // -1 as a colour gives the default.
    void SetFgColor(int nIndex, COLORREF crOn, COLORREF crOff = static_cast<COLORREF>(-1));
    void SetBkColor(int nIndex, COLORREF crOn, COLORREF crOff = static_cast<COLORREF>(-1));
    void SetText(int nIndex, LPCSTR lpszOn, LPCSTR lpszOff);
    void SetNumber(int nIndex, int nOn, int nOff);
    void SetFont(int nIndex, LPCSTR lpszFace, int nPointSize);
    void SetMode(int nIndex, DWORD dwMode);
    void SetStyle(int nIndex, UINT nStyle);
    void SetWidth(int nIndex, int cxWidth);
    UINT GetID(int nIndex) const;
    UINT GetStyle(int nIndex) const;
    int GetWidth(int nIndex) const;
    void SavePane(int nIndex);
    void RestorePane(int nIndex);
    int HitTest(CPoint point) const;

    const XPaneInfo* PaneInfo(int nIndex) const;
    bool AnimationRunning() const { return m_animationTimer != 0; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    // The bar and its panes, then the size grip over the bar's corner.
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    XPaneInfo* Pane(int nIndex);
    void Changed();
    void DrawText(CDC& dc, XPaneInfo& pane, const CString& text, CRect rect);
    void DrawBitmap(CDC& dc, XPaneInfo& pane, const CString& name, CRect rect);
    void DrawProgress(XPaneInfo& pane, CRect rect);
    void DrawSizeGrip(CDC& dc);
    void UpdateAnimation();

    std::vector<std::unique_ptr<XPaneInfo>> m_panes;
    std::vector<bool> m_animated;
    CMap<int, int, XPaneInfo*, XPaneInfo*> m_saved;
    CWnd* m_pOwner = nullptr;
    UINT_PTR m_animationTimer = 0;
    bool m_drawingOn = false;
};
