// The layout mix-in of resizable windows: each anchored child keeps, per corner, a percentage of
// the parent's client size and a margin in pixels, and all children move in one deferred batch
// when the client area changes. The background is erased around the children, not under them.
#pragma once

#include "afx/CArray.h"
#include "afx/CList.h"
#include "afx/CMap.h"
#include "afx/CRect.h"
#include "afx/CSize.h"
#include "win/WinTypes.h"

class CDC;
class CRgn;
class CWnd;

// Anchors: percentages of the parent's client width and height.
inline const CSize AnchorNone(-1, -1); // as bottom-right anchor: the same as the top-left one
inline const CSize AnchorTopLeft(0, 0);
inline const CSize AnchorTopCenter(50, 0);
inline const CSize AnchorTopRight(100, 0);
inline const CSize AnchorMiddleLeft(0, 50);
inline const CSize AnchorMiddleCenter(50, 50);
inline const CSize AnchorMiddleRight(100, 50);
inline const CSize AnchorBottomLeft(0, 100);
inline const CSize AnchorBottomCenter(50, 100);
inline const CSize AnchorBottomRight(100, 100);

class CVARDOResizableLayout {
public:
    struct LayoutInfo {
        HWND hWnd = nullptr; // null for a callback anchor
        UINT nCallbackID = 0;
        BOOL bAdjHScroll = FALSE; // a list box: its horizontal scrolling may need a repaint
        BOOL bNeedRefresh = FALSE;
        CSize sizeTypeTL;
        CSize sizeMarginTL;
        CSize sizeTypeBR;
        CSize sizeMarginBR;
    };

    CVARDOResizableLayout();
    virtual ~CVARDOResizableLayout();

    void AddAnchor(HWND hWnd, CSize sizeTypeTL, CSize sizeTypeBR = AnchorNone);
    void AddAnchor(UINT nID, CSize sizeTypeTL, CSize sizeTypeBR = AnchorNone);
    void AddAnchorCallback(UINT nCallbackID);
    void RemoveAllAnchors();
    void ArrangeLayout();

    void ClipChildren(CDC* pDC);
    void EnumAndClipChildWindow(HWND hWnd, CDC* pDC);
    void EraseBackground(CDC* pDC);
    void GetClippingRegion(CRgn* pRegion);
    void ClipChildWindow(const LayoutInfo& layout, CRgn* pRegion);
    void CalcNewChildPosition(const LayoutInfo& layout, const CRect& rectParent, CRect& rectChild, UINT& uFlags);
    BOOL GetAnchorPosition(HWND hWnd, const CRect& rectParent, CRect& rectChild, UINT* lpFlags = nullptr);
    BOOL GetAnchorPosition(UINT nID, const CRect& rectParent, CRect& rectChild, UINT* lpFlags = nullptr);

    virtual CWnd* GetResizableWindow() = 0;
    virtual BOOL LikesClipping(HWND hWnd);
    virtual BOOL NeedsRefresh(HWND hWnd);
    virtual void GetTotalClientRect(LPRECT lpRect);
    // Fills a callback anchor's record with a window, anchors and margins; FALSE skips it.
    virtual BOOL ResolveCallbackAnchor(LayoutInfo& layout);

private:
    // The new rectangle of a child for a parent of the given size, not yet offset.
    static CRect AnchoredRect(const LayoutInfo& layout, const CSize& parent);
    CRect ChildRectInClient(HWND hWnd);
    void EraseBackgroundInner(CDC* pDC);

    int m_iFirstCallback = 0;
    CList<LayoutInfo> m_listLayout;
    CArray<LayoutInfo> m_arrayLayout;
    CMap<HWND, HWND, POSITION, POSITION> m_mapLayout;
};
