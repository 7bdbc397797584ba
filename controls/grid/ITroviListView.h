// What the grid's control, column and row objects ask of the hosted list: the list view, its
// report engine and its frame with the button bar, as one abstract class. The list view
// implements it and forwards the engine's and the frame's operations; the control finds it as
// the hosted view. Items are engine items, rows display rows, sub-items column positions (all
// from 0); engine colours are table indexes (palette index + 4, -1 the engine's default).
#pragma once

#include "afx/CString.h"
#include "afxwin/window/WinHandles.h"

class CTroviColumn;
class CTroviListXCtrl;
class CTroviRow;
class CToolBar;
class CWnd;
struct MSG;

// One cell of the engine as the objects read and write it: the members named by `mask`.
struct TroviCellItem {
    enum Mask : UINT {
        Text = 0x1,      // the cell text
        Check = 0x2,     // the check box state (Bool columns)
        Align = 0x4,     // 1 left, 2 centre, 4 right
        BkColor = 0x8,   // background colour index
        TextColor = 0x10 // text colour index
    };
    UINT mask = 0;
    CString text;
    int check = 0;
    int align = 0;
    int bkColor = -1;
    int textColor = -1;
};

class ITroviListView {
public:
    // Engine styles the control's properties add and remove.
    enum Style : DWORD {
        Style_SingleSel = 0x1,
        Style_ShowSelAlways = 0x2,
        Style_HGrid = 0x10,
        Style_VGrid = 0x20,
        Style_NoHeader = 0x40,
        Style_DragHide = 0x100,
        Style_TemplateRow = 0x200,
    };
    // The engine's column format flags a column's header format is made of.
    enum Format : UINT {
        Format_Right = 0x1,
        Format_Center = 0x2,
        Format_HeaderText = 0x4000,
        Format_AutoWidth = 0x10000,
        Format_FixedWidth = 0x40000,
        Format_NoDragOff = 0x100000,
        Format_ReserveCheck = 0x2000000,
        Format_CellButton = 0x8000000,
    };
    // Scroll bars and scroll directions.
    enum Bar : int { Bar_Horizontal = 0, Bar_Vertical = 1 };

    virtual ~ITroviListView() = default;

    // The view's window.
    virtual CWnd* GetViewWnd() = 0;
    virtual void SetControl(CTroviListXCtrl* control) = 0;
    // The view's own key handling first; TRUE when it took the message.
    virtual BOOL PreTranslateViewMessage(MSG* message) = 0;

    // Columns: the view owns their objects and numbers them by position.
    virtual int GetColumnCount() = 0;
    virtual CTroviColumn* GetColumn(int position) = 0;
    // Null when the view refuses (position out of range).
    virtual CTroviColumn* InsertColumn(int position, const CString& name, long width, long dataType,
                                       long columnType) = 0;
    virtual BOOL DeleteColumn(int position) = 0;
    // The column of the focused cell, or null.
    virtual CTroviColumn* GetFocusedColumn() = 0;
    virtual BOOL SetFocusedColumn(int position) = 0;
    // Widens the column to fit `text` when it needs more room.
    virtual void FitColumnToText(int position, const CString& text) = 0;

    // Rows: the row object shown at a display row, or null.
    virtual CTroviRow* GetRow(int row) = 0;
    // An empty row at `row`, selected alone and scrolled into view when `selectNew`; null while
    // the grid has no column.
    virtual CTroviRow* InsertRow(int row, BOOL selectNew) = 0;
    virtual BOOL DeleteRow(int row, BOOL selectNext) = 0;
    virtual BOOL DeleteAll() = 0;
    // Stores every row object's engine item again.
    virtual void RenumberRows() = 0;

    // The view and every column read-only.
    virtual void SetReadOnly(BOOL readOnly) = 0;
    // Loads a palette into the engine's colour table; FALSE for an unknown palette.
    virtual BOOL LoadPalette(long palette) = 0;
    // The section under which the header's menu stores the columns.
    virtual void SetProfileSection(const CString& section) = 0;

    // The engine.
    virtual int GetItemCount() = 0;
    virtual void ModifyEngineStyle(DWORD remove, DWORD add) = 0;
    // The engine's grid line kind: 0 dotted, 1 dashed, 2 solid.
    virtual void SetGridStyle(int style) = 0;
    virtual void SetEmptyText(const CString& text) = 0;
    virtual void SetSortTipFormat(const CString& format) = 0;
    virtual void ShowScrollBarEx(int bar, BOOL show) = 0;
    virtual void ScrollTo(int bar, int position) = 0;
    // The rows that fit the client area (complete ones only when `complete`).
    virtual int GetVisibleRows(BOOL complete) = 0;
    virtual void SetEngineRedraw(BOOL redraw) = 0;
    // -1 when none (more).
    virtual int GetFirstSelectedItem() = 0;
    virtual int GetNextSelectedItem(int item) = 0;
    virtual int GetSelectedCount() = 0;
    virtual int GetRowFromItem(int item) = 0;
    virtual int GetItemFromRow(int row) = 0;
    virtual void ClearSelection() = 0;
    virtual void EnsureVisible(int item, BOOL complete) = 0;
    virtual void SelectItem(int item, BOOL keep) = 0;
    virtual void SortItems(int subItem, BOOL ascending) = 0;
    virtual BOOL GetItem(int item, int subItem, TroviCellItem& cell) = 0;
    virtual BOOL SetItem(int item, int subItem, const TroviCellItem& cell) = 0;
    virtual int GetSubItemWidth(int subItem) = 0;
    virtual void SetSubItemWidth(int subItem, int width) = 0;
    // Replaces the column definition (format, width, header text) and updates the chooser.
    virtual void SetSubItem(int subItem, UINT format, int width, const CString& text) = 0;
    // The text of the header item that shows `subItem`.
    virtual void SetHeaderText(int subItem, const CString& text) = 0;
    virtual void ShowSubItem(int subItem, int columnPosition) = 0;
    virtual void HideSubItem(int subItem) = 0;
    // The display position of a sub-item, -1 when hidden.
    virtual int GetColumnOfSubItem(int subItem) = 0;
    // Colour table entries (index = palette index + 4); FALSE outside the table.
    virtual BOOL SetColor(int index, COLORREF color) = 0;
    virtual BOOL GetColor(int index, COLORREF& color) = 0;

    // The frame's button bar.
    virtual void ShowToolBar(BOOL show) = 0;
    // The bar, or null while there is none.
    virtual CToolBar* GetToolBar() = 0;
};
