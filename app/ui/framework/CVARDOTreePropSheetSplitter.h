// A splitter that lays sibling windows out as panes side by side (or stacked) with draggable
// bars between them. The panes' shares are weights in units of 1/32768 of the space the bars
// leave, so the panes keep their proportions when the splitter is resized; frozen panes keep
// their size in pixels instead, and no pane becomes smaller than its minimum while the space
// allows it. The pane windows stay the children of whoever made them; the splitter lies under
// them and paints only its bars.
#pragma once

#include "afxwin/window/CWnd.h"

#include <vector>

class CVARDOTreePropSheetSplitter : public CWnd {
public:
    static constexpr UINT kSideBySide = 1; // vertical bars; any other orientation stacks the panes
    static constexpr UINT kFirstPaneId = 0xE900;
    static constexpr int kWeightTotal = 32768;

    CVARDOTreePropSheetSplitter(int nPanes, UINT nOrientation, int nMinSize, int nBarThickness);
    CVARDOTreePropSheetSplitter(int nPanes, UINT nOrientation, const int* pMinSizes, int nBarThickness);

    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID);
    // Over the parent's whole client area.
    BOOL Create(CWnd* pParent, UINT nID);
    BOOL CreatePane(int nIndex, CWnd* pPaneWnd, DWORD dwStyle, DWORD dwExStyle, LPCSTR lpszClassName = nullptr);
    // Only takes the pane: the panes are set one by one and laid out together by the following
    // SetPaneSizes (or the next resize), so the window is laid out once and not once per pane.
    void SetPane(int nIndex, CWnd* pPaneWnd);
    CWnd* GetPane(int nIndex) const;
    void SetActivePane(int nIndex);
    // Weights in proportion to the sizes; a sum of 0 leaves them as they are.
    void SetPaneSizes(const int* sizes);
    void SetFrozenPanes(const bool* frozen);
    void ClearFrozenPanes();
    void SetLiveDrag(bool bLiveDrag) { m_bLiveDrag = bLiveDrag; }
    bool GetLiveDrag() const { return m_bLiveDrag; }
    void SetDraggable(bool bDraggable);
    bool IsDraggable() const { return m_bDraggable; }

    int GetPaneCount() const { return m_nPanes; }
    int GetPaneWeight(int nIndex) const;
    // Pane `nIndex`'s span in the parent's client coordinates.
    CRect GetPaneRect(int nIndex) const;
    // The bar after pane `nIndex`, in the parent's client coordinates.
    CRect GetBarRect(int nIndex) const;

    // (a × b + c / 2) / c, truncated toward zero; callers never pass c = 0.
    static int ScaleRounded(int a, int b, int c);

    virtual void RefreshRect(const RECT& rect);

protected:
    void RecalcLayout();
    void ResizePanes();

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanging(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Init(UINT nOrientation, int nBarThickness);
    bool SideBySide() const { return m_nOrientation == kSideBySide; }
    // The splitter's rectangle in its parent's client coordinates.
    CRect RectInParent() const;
    // The pane window to its span, without repainting.
    void MovePane(int nIndex);
    int SpaceFor(const CRect& rect) const;
    int SizeOf(int nIndex, int nSpace) const { return ScaleRounded(m_weights[nIndex], nSpace, kWeightTotal); }
    bool RedistributeFrozen(int nSpace);
    void KeepMinimumSizes(int nSpace);
    void InvertTracker();
    HCURSOR Cursor() const;

    int m_nPanes;
    UINT m_nOrientation = kSideBySide;
    int m_nBarThickness = 5;
    std::vector<CWnd*> m_panes;
    std::vector<int> m_weights;
    std::vector<int> m_positions; // one more than panes: pane i starts at i and ends a bar before i + 1
    std::vector<int> m_minSizes;
    std::vector<bool> m_frozen;
    bool m_bLiveDrag = false;
    bool m_bDraggable = true;
    int m_nTrackIndex = 0; // the pane that starts after the dragged bar; 0 when none is dragged
    int m_nTrackPosition = 0;
    int m_nTrackLength = 0;
    int m_nTrackDelta = 0;
};
