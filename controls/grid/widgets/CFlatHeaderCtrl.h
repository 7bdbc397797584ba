// The report engine's column header: a header control that paints its items flat with etched
// dividers and an etched sort arrow, keeps width limits and a sizing style beside every item,
// and drives its own divider and column drags (an image of the item follows the cursor while a
// two-arrow marker shows where it will land; a column dragged off the header is reported so that
// the engine may hide it).
#pragma once

#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/window/MoreMessageCodes.h"
#include "afxwin/gdi/CFont.h"

#include <vector>

class CDC;
class CMenu;
class CFlatHeaderMenuHost;
class CFHDragWnd;
class CFHDropWnd;

// Header item style bits of _HDITEMEX::style.
#define HDF_EX_AUTOWIDTH 0x0001u
#define HDF_EX_INCLUDESORT 0x0002u
#define HDF_EX_FIXEDWIDTH 0x0004u
#define HDF_EX_PERSISTENT 0x0010u

// Properties of SetProperty.
#define FH_PROPERTY_SPACING 1
#define FH_PROPERTY_ARROW 2
#define FH_PROPERTY_STATICBORDER 3
#define FH_PROPERTY_DONTDROPCURSOR 4
#define FH_PROPERTY_DROPTARGET 5
#define FH_PROPERTY_ENABLETOOLTIPS 6

// Commands of the pop-up menu: a column's entry is ID_HEADER_COLUMN + its number.
#define ID_HEADER_COLUMN 22000u
#define ID_HEADER_STORE 22497u
#define ID_HEADER_EXPORT 22498u
#define ID_HEADER_SHOWALL 22499u
#define ID_HEADER_RESET 22500u

// The strings of the pop-up menu's fixed entries.
#define IDS_HEADER_SHOWALL 32775
#define IDS_HEADER_RESET 32776
#define IDS_HEADER_EXPORT 32777
#define IDS_HEADER_STORE 32778

// The tool of every item: its tip text is the hot item's.
#define FH_TOOL_ID 0xFF37ED5Du

// Drop results of the last column drag.
#define FHDR_ONHEADER 0
#define FHDR_DROPTARGET 1
#define FHDR_PERSISTENT 2
#define FHDR_OFFHEADER (-1)

struct _HDITEMEX {
    UINT style = 0;
    int minWidth = 0;
    int maxWidth = -1;
    CString toolTip;
};
using HDITEMEX = _HDITEMEX;
using LPHDITEMEX = _HDITEMEX*;

class CFlatHeaderCtrl : public CHeaderCtrl {
public:
    explicit CFlatHeaderCtrl(CWnd* pOwner = nullptr);
    ~CFlatHeaderCtrl() override;

    CWnd* GetOwnerWnd() const { return m_pOwner; }
    // The window whose columns the right button's menu lists; none: no menu.
    void SetMenuHost(CFlatHeaderMenuHost* pHost) { m_pMenuHost = pHost; }
    CFlatHeaderMenuHost* GetMenuHost() const { return m_pMenuHost; }
    BOOL SetProperty(int nProperty, LPARAM lParam);
    BOOL GetItemEx(int nIndex, HDITEMEX* pItemEx) const;
    BOOL SetItemEx(int nIndex, const HDITEMEX* pItemEx);
    void SetSortColumn(int nColumn, BOOL bAscending);
    int GetSortColumn(BOOL* pbAscending = nullptr) const;
    int GetDropResult() const { return m_iDropResult; }
    COLORREF FaceColor() const { return m_crFace; }
    COLORREF HighlightColor() const { return m_cr3DHighLight; }
    COLORREF ShadowColor() const { return m_cr3DShadow; }
    COLORREF TextColor() const { return m_crText; }
    int Spacing() const { return m_iSpacing; }
    CFont* HeaderFont() { return &m_font; }

    // Draws one item's content into `rect` (already narrowed by the spacing).
    virtual void DrawItem(CDC* pDC, CRect rect, const HDITEM& hditem, BOOL bSort, BOOL bSortAscending);
    // The item under the point is a tool of its own, whose text the header gives.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const override;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void DrawCtrl(CDC* pDC);
    int DrawImage(CDC* pDC, CRect rect, const HDITEM& hditem, BOOL bRight);
    int DrawBitmap(CDC* pDC, CRect rect, const HDITEM& hditem, BOOL bRight);
    int DrawText(CDC* pDC, CRect rect, const HDITEM& hditem);
    int DrawArrow(CDC* pDC, CRect rect, BOOL bSortAscending, BOOL bRight);

    LRESULT OnInsertItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetHotDivider(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnCancelMode(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    // A choice of the pop-up menu.
    void OnPopupSelect(UINT nID);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnDestroy();
    void OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void HitTestPoint(CPoint point);
    void LoadColors();
    LRESULT NotifyParent(UINT code, int item, int button);
    void TrackDivider(CPoint point);
    void BeginColumnDrag();
    void DragColumn(CPoint point);
    void EndColumnDrag(BOOL bDrop);
    void MoveColumn(int item, int divider);
    void DestroyDragWindows();
    BOOL BuildPopupMenu(CMenu& menu);

    CWnd* m_pOwner;
    CFlatHeaderMenuHost* m_pMenuHost = nullptr;
    BOOL m_bDoubleBuffer = TRUE;
    int m_iSpacing = 6;
    CSize m_sizeImage{0, 0};
    CSize m_sizeArrow{8, 8};
    BOOL m_bStaticBorder = FALSE;
    UINT m_nDontDropCursor = 0;
    HWND m_hDropTarget = nullptr;
    CRect m_rcDropTarget;
    int m_iDropResult = 0;
    int m_iHotIndex = -1;
    int m_iHotOrder = 0;
    BOOL m_bHotItemResizable = FALSE;
    HDHITTESTINFO m_hdhtiHotItem{};
    HDITEM m_hditemHotItem{};
    char m_szHotItemText[81]{};
    HDITEMEX m_hditemexHotItem;
    int m_iPressed = -1; // the item whose body the left button holds
    BOOL m_bResizing = FALSE;
    int m_iResizeOffset = 0; // cursor x less the item's right edge when the divider was taken
    int m_iHotDivider = -1;
    COLORREF m_crHotDivider = RGB(255, 0, 0);
    CFHDropWnd* m_pDropWnd = nullptr;
    BOOL m_bDragging = FALSE;
    CFHDragWnd* m_pDragWnd = nullptr;
    UINT m_nClickFlags = 0;
    CPoint m_ptClickPoint;
    BOOL m_bSortAscending = FALSE;
    int m_iSortColumn = -1;
    std::vector<HDITEMEX> m_arrayHdrItemEx;
    COLORREF m_cr3DHighLight = 0;
    COLORREF m_cr3DShadow = 0;
    COLORREF m_crFace = 0;
    COLORREF m_crText = 0;
    CFont m_font;
    BOOL m_bToolTips = FALSE;
};
