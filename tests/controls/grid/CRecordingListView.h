// A list view for the grid's tests: it keeps columns, rows and cells as a small engine would
// (items, a display order, a selection, widths and positions of sub-items, a colour table) and
// records the calls the control makes, so the control's rules are seen without the report
// engine.
#pragma once

#include "afxwin/docview/CView.h"
#include "controls/grid/ITroviListView.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CRecordingListView : public CView, public ITroviListView {
    DECLARE_DYNCREATE(CRecordingListView)
public:
    CRecordingListView();
    ~CRecordingListView() override;

    // The view the last test control made.
    static CRecordingListView* Last();

    CWnd* GetViewWnd() override { return this; }
    void SetControl(CTroviListXCtrl* control) override { m_control = control; }
    BOOL PreTranslateViewMessage(MSG*) override { return FALSE; }

    int GetColumnCount() override { return static_cast<int>(m_columns.size()); }
    CTroviColumn* GetColumn(int position) override;
    CTroviColumn* InsertColumn(int position, const CString& name, long width, long dataType, long columnType) override;
    BOOL DeleteColumn(int position) override;
    CTroviColumn* GetFocusedColumn() override { return GetColumn(focusedColumn); }
    BOOL SetFocusedColumn(int position) override;
    void FitColumnToText(int position, const CString& text) override;

    CTroviRow* GetRow(int row) override;
    CTroviRow* InsertRow(int row, BOOL selectNew) override;
    BOOL DeleteRow(int row, BOOL selectNext) override;
    BOOL DeleteAll() override;
    void RenumberRows() override;

    void SetReadOnly(BOOL readOnly) override { this->readOnly = readOnly; }
    BOOL LoadPalette(long palette) override;
    void SetProfileSection(const CString& section) override { profileSection = section; }

    int GetItemCount() override { return static_cast<int>(m_items.size()); }
    void ModifyEngineStyle(DWORD remove, DWORD add) override { styles = (styles & ~remove) | add; }
    void SetGridStyle(int style) override { gridStyle = style; }
    void SetEmptyText(const CString& text) override { emptyText = text; }
    void SetSortTipFormat(const CString& format) override { sortTipFormat = format; }
    void ShowScrollBarEx(int bar, BOOL show) override { scrollBars[bar] = show; }
    void ScrollTo(int bar, int position) override { scrolledTo[bar] = position; }
    int GetVisibleRows(BOOL) override { return visibleRows; }
    void SetEngineRedraw(BOOL redraw) override { this->redraw = redraw; }
    int GetFirstSelectedItem() override;
    int GetNextSelectedItem(int item) override;
    int GetSelectedCount() override { return static_cast<int>(selected.size()); }
    int GetRowFromItem(int item) override;
    int GetItemFromRow(int row) override;
    void ClearSelection() override { selected.clear(); }
    void EnsureVisible(int item, BOOL) override { ensuredVisible.push_back(item); }
    void SelectItem(int item, BOOL) override { selected.insert(item); }
    void SortItems(int subItem, BOOL ascending) override;
    BOOL GetItem(int item, int subItem, TroviCellItem& cell) override;
    BOOL SetItem(int item, int subItem, const TroviCellItem& cell) override;
    int GetSubItemWidth(int subItem) override;
    void SetSubItemWidth(int subItem, int width) override;
    void SetSubItem(int subItem, UINT format, int width, const CString& text) override;
    void SetHeaderText(int subItem, const CString& text) override;
    void ShowSubItem(int subItem, int columnPosition) override;
    void HideSubItem(int subItem) override;
    int GetColumnOfSubItem(int subItem) override;
    BOOL SetColor(int index, COLORREF color) override;
    BOOL GetColor(int index, COLORREF& color) override;

    void ShowToolBar(BOOL show) override { toolBarShown = show; }
    CToolBar* GetToolBar() override { return nullptr; }

    // What the tests read and set.
    struct Cell {
        CString text;
        int check = 0;
        int align = 0;
        int bkColor = -1;
        int textColor = -1;
    };
    // The cell of an engine item.
    Cell& CellOf(int item, int subItem) { return m_items.at(item).cells[subItem]; }
    // The sub-items in display order (hidden ones left out): the header's items.
    std::vector<int> order;
    std::map<int, int> widths;
    std::map<int, CString> headerTexts;
    std::map<int, UINT> formats;
    DWORD styles = 0;
    int gridStyle = -1;
    CString emptyText;
    CString sortTipFormat;
    std::map<int, BOOL> scrollBars;
    std::map<int, int> scrolledTo;
    int visibleRows = 5;
    BOOL redraw = TRUE;
    std::set<int> selected;
    std::vector<int> ensuredVisible;
    BOOL readOnly = FALSE;
    BOOL toolBarShown = FALSE;
    CString profileSection;
    int focusedColumn = -1;
    std::vector<COLORREF> colors;
    CTroviListXCtrl* m_control = nullptr;

protected:
    void OnDraw(CDC*) override {}

private:
    struct Item {
        CTroviRow* row;
        std::map<int, Cell> cells;
    };
    std::vector<CTroviColumn*> m_columns;
    // Engine items in insertion order; `m_rows` holds the display order as item numbers.
    std::vector<Item> m_items;
    std::vector<int> m_rows;
    long m_nextUnique = 0;
};
