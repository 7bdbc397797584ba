// The grid's report engine: a window that shows items (rows) with one cell per shown sub-item
// (column) under a flat header, with an optional template row for new entries, selection with
// the parent's veto, sorting, finding, in-place editing and a notification for every user action.
//
// Indices: an item is a position in the item array; a row is a display position (the row order
// maps rows to items); a sub-item is a column definition; a column is a display position among
// the shown sub-items. -1 as item or row is the template item, -2 is none.
#pragma once

#include "afxwin/controls/CImageList.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CFont.h"
#include "controls/grid/engine/CReportTipCtrl.h"
#include "afxwin/window/MoreMessageCodes.h"
#include "controls/grid/engine/ReportCtrlDefs.h"
#include "controls/grid/widgets/CFlatHeaderCtrl.h"
#include "controls/grid/widgets/CFlatHeaderMenuHost.h"

#include <array>
#include <list>
#include <map>
#include <vector>

class CDC;
class CReportSubItemListCtrl;
class CReportCtrlOwnerView;

// A column is described in three places that must agree: m_arraySubItems holds the definition, the
// header item of a shown column carries the definition's index in its lParam, and m_arrayOrder
// lists header item indices by display position. Inserting or deleting a definition therefore
// renumbers the header items as well as the cells of the template and of the stored items.
class CReportCtrl : public CWnd {
    friend class CReportTipCtrl;

public:
    // One cell: its attributes (-1: none or the column's default) and its text. Cells are kept as
    // records, so a text may hold any character.
    struct structCELL {
        int iImage = -1;
        int iCheck = -1;
        int iTextColor = -1;
        int iBkColor = -1;
        int nAlign = -1;
        bool bText = false;
        CString strText;
        // An empty text counts as data because bText is asked, not the string's length, and a
        // check value of 0 counts too, since only negative values stand for none. A cell with
        // iCheck 0 and nothing else set returns true.
        bool HoldsData() const {
            return bText || iImage >= 0 || iCheck >= 0 || iTextColor >= 0 || iBkColor >= 0 || nAlign >= 0;
        }
    };
    // The definition outlives showing and hiding, so iWidth is remembered while the column is
    // hidden. The low 16 bits of nFormat go to the header as its format and the next 8 as its
    // style byte. An iMaxWidth of -1 means no upper limit, and iImage is kept as 0 unless
    // HDF_IMAGE is set.
    struct structSUBITEM {
        UINT nFormat = 0;
        int iWidth = -1;
        int iMinWidth = 0;
        int iMaxWidth = -1;
        int iImage = 0;
        CString strText;
    };
    // cells runs parallel to m_arraySubItems: cell n belongs to definition n, whether or not that
    // column is shown. Inserting a definition puts a blank cell at its index, and deleting one
    // tolerates an item whose cells are fewer.
    struct structITEM {
        std::vector<structCELL> cells;
        int iReserved = -1;
        UINT nState = 0;
        int nPreview = 0;
        DWORD lParam = 0;
    };

    CReportCtrl();
    ~CReportCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL GetRedraw() const { return m_bRedraw; }
    // The view that compares items and hosts the header's menu.
    void SetOwnerView(CReportCtrlOwnerView* pView);
    CReportCtrlOwnerView* GetOwnerView() const { return m_pOwnerView; }
    BOOL SetAttribute(int nAttribute, LPARAM lParam);
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    static char Separator() { return s_chSeparator; }

    // Items.
    int GetItemCount() const;
    BOOL GetItem(LPRCITEM lpItem);
    BOOL SetItem(const RCITEM* lpItem);
    int GetItemText(int iItem, int iSubItem, LPSTR lpszText, int iLen);
    CString GetItemText(int iItem, int iSubItem);
    BOOL SetItemText(int iItem, int iSubItem, LPCSTR lpszText);
    int GetItemImage(int iItem, int iSubItem);
    BOOL SetItemImage(int iItem, int iSubItem, int iImage);
    int GetItemCheck(int iItem, int iSubItem);
    BOOL SetItemCheck(int iItem, int iSubItem, int iCheck);
    DWORD GetItemData(int iItem);
    BOOL SetItemData(int iItem, DWORD dwData);
    int InsertItem(const RCITEM* lpItem);
    int InsertItem(int iItem, LPCSTR lpszText, int iImage = -1, int iCheck = -1, int iTextColor = -1);
    int AddItem(LPCSTR lpszText, int iImage = -1, int iCheck = -1, int iTextColor = -1);
    BOOL DeleteItem(int iItem);
    BOOL DeleteAllItems();
    void SetItemCount(int iCount);
    int GetItemFromRow(int iRow);
    int GetRowFromItem(int iItem);
    // Hands out the live array, so a caller that wants to change the order must work on a copy and
    // pass it to SetRowOrder.
    const std::vector<int>& GetRowOrder() const { return m_arrayRows; }
    BOOL SetRowOrder(const std::vector<int>& order);
    BOOL MoveRowUp(int iRow);
    BOOL MoveRowDown(int iRow);

    // Colour table, images, header.
    int InsertColor(int iIndex, COLORREF crColor);
    BOOL SetColor(int iIndex, COLORREF crColor);
    COLORREF GetColor(int iIndex) const;
    int GetColorCount() const { return static_cast<int>(m_arrColors.size()); }
    BOOL DeleteColor(int iIndex);
    void DeleteAllColors();
    BOOL SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }
    BOOL SetBackgroundImage(LPCSTR lpszResourceName);
    CFlatHeaderCtrl* GetHeaderCtrl() { return &m_wndHeader; }

    // Columns and layout.
    int InsertSubItem(int iSubItem, const RCSUBITEM* lpSubItem, BOOL bUpdateList = TRUE);
    BOOL SetSubItem(int iSubItem, const RCSUBITEM* lpSubItem, BOOL bUpdateList = TRUE);
    // The record comes back with a null lpszText; the heading is copied out through pText when one
    // is given, so no pointer into the definition leaves the control.
    BOOL GetSubItem(int iSubItem, RCSUBITEM* lpSubItem, CString* pText = nullptr) const;
    BOOL DeleteSubItem(int iSubItem);
    void DeleteAllSubItems();
    int GetSubItemCount() const { return static_cast<int>(m_arraySubItems.size()); }
    int GetSubItemWidth(int iSubItem) const;
    BOOL SetSubItemWidth(int iSubItem, int iWidth);
    // Returns the index of the new header item, which need not be iColumn, or -1 when the sub-item
    // does not exist, is already shown or the header refuses it.
    int ShowSubItem(int iSubItem, int iColumn);
    BOOL HideSubItem(int iSubItem);
    BOOL HideAllSubItems();
    // Not const, because the lookup rereads the order from the header after a drag has made it
    // stale.
    BOOL IsSubItemShown(int iSubItem) { return GetColumnOfSubItem(iSubItem) >= 0; }
    // Reads the order array without refreshing it. A drag changes the sequence but not the number
    // of columns, so the count holds even while m_bOrderDirty is set.
    int GetShownSubItemCount() const { return static_cast<int>(m_arrayOrder.size()); }
    int GetSubItemAtColumn(int iColumn);
    int GetColumnOfSubItem(int iSubItem);
    void UpdateColumnOrder();
    BOOL WriteProfile(LPCSTR lpszSection, LPCSTR lpszEntry);
    BOOL ReadProfile(LPCSTR lpszSection, LPCSTR lpszEntry);
    // The layout string of the profile, and its reading (FALSE for a damaged or foreign one).
    CString BuildLayoutString();
    BOOL ApplyLayoutString(const CString& layout);
    BOOL SetSubItemChooser(CReportSubItemListCtrl* pChooser);
    CReportSubItemListCtrl* GetSubItemChooser() const { return m_pSubItemChooser; }
    // Answers TRUE in every case; a cell that cannot be read measures as the default width by the
    // row height.
    BOOL MeasureCell(int iItem, int iSubItem, CRect& rect);
    void Layout(int cx, int cy);
    int GetRowHeight() const { return m_iRowHeight; }
    // Lasts until the next font change, which computes the height from the font again.
    void SetRowHeight(int iHeight);
    const CRect& ItemsArea() const { return m_rcItems; }
    const CRect& TemplateRowRect() const { return m_rcTemplateRow; }
    const CRect& HeaderRect() const { return m_rcHeader; }
    // Counts shown columns only; hidden ones keep a width but add nothing.
    int GetTotalWidth() const { return m_iTotalWidth; }

    // Drawing.
    void RedrawItem(int iItem, int iLast = -2);
    void RedrawRows(int iFirst, int iLast = -2, BOOL bUpdate = FALSE);
    // Line height (with the font's external leading) times the lines; -1 without a window.
    int MeasureTextHeight(CFont* pFont, int iLines = 1);
    // The height of the text wrapped at word breaks in the given rectangle's width, else in the
    // columns' total width; -1 without a window.
    int MeasureWrappedText(CFont* pFont, LPCSTR lpszText, LPCRECT lpRect = nullptr);
    void Paint(CDC* pDC);

    // Geometry, focus and selection.
    BOOL GetCellRect(int iRow, int iColumn, CRect& rect, int nPart = 0);
    BOOL GetItemRect(int iItem, int iSubItem, CRect& rect, UINT nCode = RCIR_BOUNDS);
    int GetVisibleRows(BOOL bComplete, int* pFirst = nullptr, int* pLast = nullptr, BOOL bBackwards = FALSE);
    int GetVisibleRowCount(BOOL bComplete = TRUE) { return GetVisibleRows(bComplete); }
    BOOL IsItemVisible(int iItem, BOOL bComplete = TRUE);
    int HitTest(RCHITTESTINFO& info);
    BOOL AdjustFocus(int iRow, int iColumn);
    int GetFocusRow() const { return m_iFocusRow; }
    int GetFocusColumn() const { return m_iFocusColumn; }
    void GetFocusCell(int& iRow, int& iColumn) const {
        iRow = m_iFocusRow;
        iColumn = m_iFocusColumn;
    }
    BOOL HasFocus() const { return m_bFocus; }
    void SetRowState(int iRow, UINT nState, UINT nMask);
    UINT GetRowState(int iRow);
    void SelectRows(int iFirst, int iLast, BOOL bSelect = TRUE, BOOL bKeepSelection = FALSE, BOOL bInvert = FALSE,
                    BOOL bNotify = TRUE);
    void SelectItem(int iItem, BOOL bKeepSelection = FALSE);
    void SelectItems(const int* pItems, int iCount, BOOL bKeepSelection = FALSE);
    void SelectMatchingItems(int iSubItem, LPCSTR lpszPattern, BOOL bKeepSelection = FALSE);
    void SelectItemsByData(int iSubItem, long lLimit, BOOL bKeepSelection = FALSE);
    void ClearSelection();
    void InvertSelection();
    void SelectAll();
    // The search begins at -2 because -1 is itself an item, the template.
    int GetFirstSelectedItem() { return GetNextSelectedItem(-2); }
    int GetNextSelectedItem(int iItem);
    const std::list<int>& GetSelectedList() const { return m_listSelected; }

    // Scrolling.
    void ScrollTo(int nBar, int nPos);
    int GetScrollPosEx(int nBar, BOOL bTrackPos = FALSE);
    BOOL EnsureVisible(int iItem, BOOL bComplete = TRUE);
    void EnsureColumnVisible(int iColumn);
    void ShowScrollBarEx(int nBar, BOOL bShow);
    virtual UINT GetWheelScrollLines();

    // Sorting, finding, notifications.
    BOOL SortItems(int iSubItem, BOOL bAscending);
    BOOL ReSort();
    BOOL SortAllColumns(BOOL bAscending);
    void SetCompareCallback(PFNRCCOMPARE pfn) { m_pfnCompare = pfn; }
    PFNRCCOMPARE GetCompareCallback() const { return m_pfnCompare; }
    int FindItem(const RCFINDINFO& info, int iSubItem, int iStart = -1);
    virtual LRESULT Notify(LPNMRCEDIT lpnmrce);
    virtual LRESULT Notify(NMHDR* lpnmhdr);

    // Editing.
    virtual BOOL BeginEdit(int iRow, int iColumn, UINT nKey);
    virtual void EndEdit(BOOL bCommit = TRUE, LPNMRCEDIT lpnmrce = nullptr);
    BOOL IsEditing() const { return m_hEditWnd != nullptr; }
    HWND GetEditWindow() const { return m_hEditWnd; }

    virtual void ReloadColors();
    COLORREF SysColorFace() const { return m_crButtonFace; }
    COLORREF SysColor3DLight() const { return m_cr3DLight; }
    COLORREF SysColor3DDarkShadow() const { return m_cr3DDkShadow; }
    COLORREF SysColor3DHighlight() const { return m_cr3DHighlight; }
    CFont* GetNormalFont() { return &m_fontNormal; }
    int Margin() const { return m_iMargin; }
    const CString& EmptyText() const { return m_strEmptyText; }

protected:
    virtual void DrawSubItem(CDC* pDC, CRect rect, RCITEM& item);
    virtual BOOL DrawBackground(CDC* pDC, CRect rect, COLORREF crColor);
    virtual int CompareItems(int iSubItem, int iItem1, int iItem2);
    virtual int CompareItemInfo(const RCITEM& item1, const RCITEM& item2);
    virtual BOOL CacheLookup(int iItem);
    virtual BOOL CacheAdd(int iItem);
    virtual void CacheRemove(int iItem);
    virtual structITEM& GetItemStruct(int iItem, int iSubItem, UINT nMask = 0);
    virtual void RequestItem(structITEM& item, int iItem, int iSubItem, UINT nMask);
    virtual void DrawRow(CDC* pDC, CRect rcRow, CRect rcClip, int iRow, RCITEM& item, BOOL bOdd);
    virtual int DrawImage(CDC* pDC, CRect rect, const RCITEM& item);
    virtual int DrawCheck(CDC* pDC, CRect rect, const RCITEM& item);
    virtual int DrawItemText(CDC* pDC, CRect rect, const RCITEM& item);
    virtual void QuickSort(int iSubItem, int iLow, int iHigh, BOOL bAscending);

    BOOL Initialize();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnNcPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanging(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    BOOL OnHeaderNotify(NMHDR* pnmh, LRESULT* pResult);
    BOOL OnEditEnd(LPNMRCEDIT lpnmrce, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int CellAttribute(int iItem, int iSubItem, int RCITEM::*field);
    BOOL SetCellAttribute(int iItem, int iSubItem, UINT nMask, int RCITEM::*field, int iValue);
    static const structCELL& ReadCell(const structITEM& item, int iSubItem);
    void ApplyFont(CFont* pFont, BOOL bRedraw);
    void LayoutAreas(int cx, int cy);
    void UpdateScrollBars();
    void MarkSelected(int iItem, BOOL bSelected);
    LRESULT NotifyItem(UINT code, int iItem, int iSubItem, UINT nState = 0, DWORD lParam = 0);
    LRESULT NotifyMouse(UINT code, UINT nKeys, const RCHITTESTINFO& hit);
    int FirstVisibleRow();
    int RowHeightOf(int iRow);
    int LastPageFirstRow();
    void MoveFocusRow(int iRow, UINT nKeys, BOOL bCtrl, BOOL bShift);
    void DrawCellButton(int nState);
    void HideCellButton();
    BOOL ColumnTakesFocus(int iColumn);
    void HideTip();

    CReportCtrlOwnerView* m_pOwnerView = nullptr;
    BOOL m_bHorzScrollBar = TRUE;
    BOOL m_bVertScrollBar = TRUE;
    int m_nButtonState = -1;
    int m_iButtonItem = -1;
    int m_iButtonSubItem = -1;
    CRect m_rcButton;
    BOOL m_bButtonCaptured = FALSE;
    BOOL m_bCreated = FALSE;
    BOOL m_bRedraw = TRUE;
    BOOL m_bDoubleBuffer = TRUE;
    int m_iMargin = 6;
    UINT m_nWheelLines = 3;
    DWORD m_dwStyle = 0;
    // A copy made from the caller's font description, so the control does not depend on the
    // lifetime of the font it was given.
    CFont m_fontNormal;
    // Derived from the same description as m_fontNormal with the weight set to FW_BOLD; ApplyFont
    // rebuilds it with each new font, or bold items would be measured in a different face.
    CFont m_fontBold;
    CImageList* m_pImageList = nullptr;
    CSize m_sizeImage{0, 0};
    // The 8 by 8 start value holds only until ApplyFont makes the box a square two pixels smaller
    // than the row height.
    CSize m_sizeCheck{8, 8};
    COLORREF m_crWindow = 0;
    COLORREF m_crHighlight = 0;
    COLORREF m_crHighlightNoFocus = 0;
    COLORREF m_crWindowText = 0;
    COLORREF m_crHighlightText = 0;
    COLORREF m_crTextNoFocus = 0;
    COLORREF m_crGrid = 0;
    COLORREF m_crButtonFace = 0;
    COLORREF m_cr3DLight = 0;
    COLORREF m_cr3DShadow = 0;
    COLORREF m_cr3DHighlight = 0;
    COLORREF m_cr3DDkShadow = 0;
    std::vector<COLORREF> m_arrColors;
    int m_nGridPenStyle = PS_SOLID;
    CString m_strEmptyText;
    // A Format pattern that receives the column's heading as its only argument, so it can hold one
    // string placeholder and no other.
    CString m_strSortTipFormat;
    // Header and template row together. With a header from 0 to 20, a row height of 16 and a
    // dialog frame of 3, this area ends at 20 + 16 + 2 * 3 = 42; the template row spans 20 to 42
    // and the items start at 42. Without a template row it equals m_rcHeader.
    CRect m_rcHeaderArea;
    CRect m_rcHeader;
    CRect m_rcTemplateRow;
    CRect m_rcItems;
    // Used where a definition or a request gives a negative width, and as the width of a cell that
    // cannot be measured.
    int m_iDefaultWidth = 200;
    int m_iRowHeight = 10;
    // The sum of the shown columns' widths, kept by adding differences rather than by recounting.
    // Each place that shows, hides or resizes a column has to account for its change exactly once,
    // or the error stays.
    int m_iTotalWidth = 0;
    int m_iRowCount = 0;
    std::vector<structSUBITEM> m_arraySubItems;
    std::vector<structITEM> m_arrayItems;
    BOOL m_bTemplateCached = FALSE;
    // Its cells are kept in step with the definitions even in a virtual list, where m_arrayItems
    // is left alone.
    structITEM m_itemTemplate;
    BOOL m_bCache = TRUE;
    struct CacheSlot {
        // -2 is the index for none, so a fresh slot matches no item; -1 would match the template.
        int iKey = -2;
        structITEM item;
    };
    std::array<CacheSlot, 128> m_cache;
    std::list<int> m_listSelected;
    // Set when a drag ends, since the header's new order cannot be read yet at that moment. The
    // lookups by column or sub-item refresh the order first when they find it set.
    BOOL m_bOrderDirty = FALSE;
    // Display position to header item index, not to sub-item. With header items 0, 1 and 2 naming
    // sub-items 4, 0 and 3, an order of 2, 0, 1 shows sub-items 3, 4, 0.
    std::vector<int> m_arrayOrder;
    BOOL m_bFocus = FALSE;
    int m_iFocusRow = -1;
    // A display position, so it has to be found again when columns are dragged; UpdateColumnOrder
    // then moves it along with the focused sub-item.
    int m_iFocusColumn = -1;
    int m_iAnchorRow = 0;
    std::vector<int> m_arrayRows;
    int m_iNotifiedRow = -1;
    int m_iNotifiedColumn = -1;
    BOOL m_bCharEdit = FALSE;
    BOOL m_bRowsDirty = FALSE;
    std::map<int, int> m_mapItemToRow;
    int m_iEditItem = -2;
    int m_iEditSubItem = -1;
    HWND m_hEditWnd = nullptr;
    PFNRCCOMPARE m_pfnCompare = nullptr;
    // Its m_hWnd stays null until the header window exists; inserting and deleting definitions,
    // reading the order and the layout all test for that first.
    CFlatHeaderCtrl m_wndHeader;
    CReportTipCtrl m_wndTip;
    // May be null. When set, it is told to update its list after definitions or the shown columns
    // change.
    CReportSubItemListCtrl* m_pSubItemChooser = nullptr;
    CBitmap m_bmpBackground;
    CSize m_sizeBackground{0, 0};
    DWORD m_dwNotifyMask = 0xFFFFFFFFu;
    // Nesting depth of Layout, which runs again from inside itself when a scroll bar changes the
    // client size.
    int m_iLayoutDepth = 0;

    static char s_chSeparator;
};

// What the engine asks of the view that owns it: the comparison of two items by a column's data,
// and the columns of the header's menu.
class CReportCtrlOwnerView : public CFlatHeaderMenuHost {
public:
    virtual ~CReportCtrlOwnerView() = default;
    virtual int CompareItems(int iSubItem, int iItem1, int iItem2) = 0;
};
