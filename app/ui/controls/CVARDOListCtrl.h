// The program's report list: every cell drawn by the control, with per-cell colours, bold text,
// an image, a check box and a "selected" highlight, per row an enabled flag, a type and an ID by
// which callers find rows again. A column can carry a check box in its header that reflects and
// toggles all check boxes of the column. An empty list says "Keine Einträge".
//
// All columns should exist before the first row: a row gets one cell record per column that
// exists when it is inserted. A cell of a column added later has no record, and every cell
// operation treats it as a cell of a row without records.
#pragma once

#include "app/ui/controls/CVARDOHeaderCtrl.h"
#include "app/ui/controls/CVARDOListCellData.h"
#include "app/ui/controls/CVARDOListColours.h"
#include "afx/CPoint.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CListCtrl.h"

class CVARDOListCtrl : public CListCtrl {
    DECLARE_DYNCREATE(CVARDOListCtrl)
public:
    CVARDOListCtrl();
    ~CVARDOListCtrl() override;

    int AddItem(int nItem, LPCSTR text, LPCSTR type, LPCSTR id);
    int AddItem(int nItem, LPCSTR text, COLORREF textColour, COLORREF backColour, LPCSTR type, LPCSTR id);
    int InsertItem(int nItem, LPCSTR text);
    int InsertItem(int nItem, LPCSTR text, COLORREF textColour, COLORREF backColour);
    int InsertItem(const LVITEM* pItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();

    BOOL SetItemText(int nItem, int nSubItem, LPCSTR text);
    // -1 as a colour: the default window text or window colour.
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR text, COLORREF textColour, COLORREF backColour);
    BOOL SetItemColor(int nItem, int nSubItem, COLORREF textColour, COLORREF backColour);
    BOOL SetBold(int nItem, int nSubItem, BOOL bold);
    BOOL GetBold(int nItem, int nSubItem) const;
    BOOL SetItemImage(int nItem, int nSubItem, int image);
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetCheckbox(int nItem, int nSubItem, int state);
    int GetCheckbox(int nItem, int nSubItem) const;
    BOOL SetEnabled(int nItem, BOOL enabled);
    BOOL GetEnabled(int nItem) const;
    BOOL SetSubItemSelectedState(int nItem, int nSubItem, BOOL selected);
    int GetSubItemSelectedState(int nItem, int nSubItem) const;
    BOOL SetHeaderCheckedState(int nSubItem, int state);
    int GetHeaderCheckedState(int nSubItem) const;
    BOOL IsHeaderChecked() const;
    int GetCheckedCount(int nSubItem) const;
    // The row's user data (column 0's record), not the list view's item parameter.
    BOOL SetItemData(int nItem, DWORD data);
    DWORD GetItemData(int nItem) const;
    void SetNewItemID(int nItem, LPCSTR id);
    CString GetItemID(int nItem) const;
    CString GetItemType(int nItem) const;
    BOOL IsAddItemWithId(LPCSTR id) const;
    BOOL UpdateItemsById(LPCSTR id, const CStringArray& texts);
    void UpdateSubItem(int nItem, int nSubItem);
    int GetColumnCount() const;
    BOOL SelectItem(int nItem);
    int GetSelectedItem() const;
    BOOL UnselectAllItems();

    // The rectangle of a cell; column 0 ends where column 1 begins.
    BOOL GetCellRect(int nItem, int nSubItem, CRect& rect);

    COLORREF m_selectedText = 0xFFFFFF;
    COLORREF m_selectedBack = 0xFF0000;
    CVARDOHeaderCtrl m_header;
    CImageList m_imageList;
    CPoint m_lastRightClick;
    int m_lastClickedRow = -1;
    int m_lastClickedColumn = -1;

protected:
    void PreSubclassWindow() override;
    // The row's records, null for an invalid row or a row without them.
    CVARDOListRowData* RowData(int nItem) const;
    // The cell's record, null when the row has none or none for this column.
    CVARDOListCellData* CellData(int nItem, int nSubItem) const;
    // The same, once the row and column have been checked against the list (IsValid).
    CVARDOListCellData* ValidCell(int nItem, int nSubItem) const;
    // The row under a client point (-1 none), and the column in it (-1 none).
    int RowAt(CPoint point) const;
    int ColumnAt(int nItem, CPoint point);
    BOOL IsValid(int nItem, int nSubItem) const;
    // An end-of-label-edit record with a text and a row: the text goes into its cell.
    void WriteEditedText(const NMHDR* pNMHDR);

    void GetDrawColors(int nItem, int nSubItem, COLORREF& text, COLORREF& back);
    void DrawCheckbox(CDC* pDC, int nItem, int nSubItem, CRect rect, COLORREF text, COLORREF back);
    int DrawImage(CDC* pDC, int nItem, int nSubItem, CRect rect, COLORREF back);
    void DrawText(CDC* pDC, int nItem, int nSubItem, CRect rect, COLORREF text, COLORREF back);
    // Where the rows begin: the bottom of the header, in client coordinates.
    int HeaderBottom();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    BOOL OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    void SubclassHeader();
    void ReadSystemColours();
    void FreeRow(int nItem);
    // After a check box of the column changed: the header box follows, when the column has one.
    void UpdateHeaderCheck(int nSubItem);

    BOOL m_headerSubclassed = FALSE;
    CVARDOListColours m_colours;
};
