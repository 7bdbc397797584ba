// The grid control's list: a report view whose engine shows the rows, holding the column objects
// and one row object per engine item, and turning the engine's notifications, the bar's entry
// commands and the keyboard into the control's events.
//
// An item's data is its row object's unique number: the engine keeps 32 bits there, too few for
// a pointer, so the view finds the object through its own table.
#pragma once

#include "afxwin/controls/CImageList.h"
#include "controls/grid/ITroviListView.h"
#include "controls/grid/engine/CReportView.h"

#include <climits>
#include <unordered_map>
#include <vector>

class CCmdUI;
class CTroviColumn;
class CTroviRow;
struct NMRCEDIT;
struct NMRCITEM;

class CTroviListView : public CReportView, public ITroviListView, public CReportCtrlOwnerView {
    DECLARE_DYNCREATE(CTroviListView)
public:
    CTroviListView();
    ~CTroviListView() override;

    CTroviListXCtrl* GetControl() const { return m_pControl; }

    // ITroviListView.
    CWnd* GetViewWnd() override { return this; }
    // The frame, too, hears of the control.
    void SetControl(CTroviListXCtrl* control) override;
    BOOL PreTranslateViewMessage(MSG* message) override;
    int GetColumnCount() override { return static_cast<int>(m_columns.size()); }
    CTroviColumn* GetColumn(int position) override;
    CTroviColumn* InsertColumn(int position, const CString& name, long width, long dataType, long columnType) override;
    BOOL DeleteColumn(int position) override;
    CTroviColumn* GetFocusedColumn() override;
    BOOL SetFocusedColumn(int position) override;
    void FitColumnToText(int position, const CString& text) override;
    CTroviRow* GetRow(int row) override;
    CTroviRow* InsertRow(int row, BOOL selectNew) override;
    BOOL DeleteRow(int row, BOOL selectNext) override;
    BOOL DeleteAll() override;
    void RenumberRows() override;
    void SetReadOnly(BOOL readOnly) override;
    BOOL LoadPalette(long palette) override;
    void SetProfileSection(const CString& section) override { m_strProfileSection = section; }
    int GetItemCount() override { return GetReportCtrl().GetItemCount(); }
    void ModifyEngineStyle(DWORD remove, DWORD add) override { GetReportCtrl().ModifyStyle(remove, add); }
    void SetGridStyle(int style) override;
    void SetEmptyText(const CString& text) override;
    void SetSortTipFormat(const CString& format) override;
    void ShowScrollBarEx(int bar, BOOL show) override { GetReportCtrl().ShowScrollBarEx(bar, show); }
    void ScrollTo(int bar, int position) override { GetReportCtrl().ScrollTo(bar, position); }
    int GetVisibleRows(BOOL complete) override { return GetReportCtrl().GetVisibleRows(complete); }
    void SetEngineRedraw(BOOL redraw) override;
    int GetFirstSelectedItem() override { return GetReportCtrl().GetFirstSelectedItem(); }
    int GetNextSelectedItem(int item) override { return GetReportCtrl().GetNextSelectedItem(item); }
    int GetSelectedCount() override { return static_cast<int>(GetReportCtrl().GetSelectedList().size()); }
    int GetRowFromItem(int item) override { return GetReportCtrl().GetRowFromItem(item); }
    int GetItemFromRow(int row) override { return GetReportCtrl().GetItemFromRow(row); }
    void ClearSelection() override { GetReportCtrl().ClearSelection(); }
    void EnsureVisible(int item, BOOL complete) override { GetReportCtrl().EnsureVisible(item, complete); }
    void SelectItem(int item, BOOL keep) override { GetReportCtrl().SelectItem(item, keep); }
    void SortItems(int subItem, BOOL ascending) override { GetReportCtrl().SortItems(subItem, ascending); }
    BOOL GetItem(int item, int subItem, TroviCellItem& cell) override;
    BOOL SetItem(int item, int subItem, const TroviCellItem& cell) override;
    int GetSubItemWidth(int subItem) override { return GetReportCtrl().GetSubItemWidth(subItem); }
    void SetSubItemWidth(int subItem, int width) override { GetReportCtrl().SetSubItemWidth(subItem, width); }
    void SetSubItem(int subItem, UINT format, int width, const CString& text) override;
    void SetHeaderText(int subItem, const CString& text) override;
    void ShowSubItem(int subItem, int columnPosition) override { GetReportCtrl().ShowSubItem(subItem, columnPosition); }
    void HideSubItem(int subItem) override { GetReportCtrl().HideSubItem(subItem); }
    int GetColumnOfSubItem(int subItem) override { return GetReportCtrl().GetColumnOfSubItem(subItem); }
    BOOL SetColor(int index, COLORREF color) override { return GetReportCtrl().SetColor(index, color); }
    BOOL GetColor(int index, COLORREF& color) override;
    void ShowToolBar(BOOL show) override;
    CToolBar* GetToolBar() override;

    // CReportCtrlOwnerView: the engine's comparison while sorting, and the header's menu.
    int CompareItems(int iSubItem, int iItem1, int iItem2) override;
    int GetMenuColumnCount() override { return GetColumnCount(); }
    MenuColumn GetMenuColumn(int column) override;
    CString MenuText(UINT nID) override;
    BOOL CanStoreColumns() override { return !m_strProfileSection.IsEmpty(); }
    BOOL CanExportList() override { return TRUE; }
    void ToggleColumn(int column) override;
    void ShowColumn(int column) override;
    void ResetColumn(int column) override;
    void StoreColumns() override;
    void ExportList() override;

    // Rows by the unique number every row object gets when it is made.
    CTroviRow* GetRowWithUniqueId(long id, long& row);
    BOOL DeleteRowWithUniqueId(long id, BOOL selectNext);
    // The copy's row, or -1.
    int CopyRow(int row);
    void ShowButtonBar(BOOL show);
    BOOL IsReadOnlyView() const { return m_bReadOnly; }
    BOOL IsEditorOpen() const { return m_pActiveEditor != nullptr; }

    // The entry commands of the bar, the keys and the engine.
    void OnEntryNew();
    void OnEntryDelete();
    void OnEntryCopy();
    void OnEntryUp();
    void OnEntryDown();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnInitialUpdate() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateEntryNew(CCmdUI* pCmdUI);
    void OnUpdateEntryDelete(CCmdUI* pCmdUI);
    void OnUpdateEntryUp(CCmdUI* pCmdUI);
    void OnUpdateEntryDown(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    struct NotifyHandler;
    static const NotifyHandler s_notifyHandlers[];

    // A string of the grid's module.
    static CString LoadModuleText(UINT nID);
    CTroviRow* RowOfItem(int item);
    void ReleaseRow(CTroviRow* row);
    void ReleaseAll();
    void ApplyColumnColors(int item, int subItem, const CTroviColumn& column);
    // The value a cell holds, by its column's type ("true"/"false" for check boxes).
    CString CellValueText(int item, int subItem, const CTroviColumn& column);
    int SelectedRow() const;
    int FirstEditableColumn();
    // The first required text column whose cell of `item` is empty, or -1.
    int FirstEmptyRequired(int item);
    void EditCell(int row, int subItem);

    // Events on the control; `veto` is the host's answer where the event has one.
    BOOL FireRow(DISPID event, long row);
    BOOL FireCell(DISPID event, long row, long column);
    BOOL FireValue(DISPID event, long row, long column, const VARIANT& value);
    void FireLong(DISPID event, long value);

    LRESULT OnItemClick(NMHDR* header);
    LRESULT OnItemRightClick(NMHDR* header);
    LRESULT OnBeginEdit(NMHDR* header);
    LRESULT OnEndEdit(NMHDR* header);
    LRESULT OnKeyDown(NMHDR* header);
    LRESULT OnDrawPreview(NMHDR* header);
    LRESULT OnHeaderClick(NMHDR* header);
    LRESULT OnSelection(NMHDR* header);
    LRESULT OnFocusChanged(NMHDR* header);
    LRESULT OnCellButton(NMHDR* header);
    LRESULT OnRvnVScroll(NMHDR* header);
    LRESULT OnRvnHScroll(NMHDR* header);
    LRESULT OnRvnEndsort(NMHDR* header);
    CWnd* CreateComboEditor(NMRCEDIT& edit, const CTroviColumn& column);
    CWnd* CreateTextEditor(NMRCEDIT& edit, const CTroviColumn& column);
    void ToggleCheck(const NMRCEDIT& edit);
    BOOL HandleTab();

    CImageList m_imageList; // bitmap 103, handed to the engine
    std::vector<CTroviColumn*> m_columns;
    CTroviListXCtrl* m_pControl = nullptr;
    CWnd* m_pActiveEditor = nullptr;
    BOOL m_bReadOnly = FALSE;
    CString m_strProfileSection;
    long m_nNextUniqueId = 0;
    // The first item whose row object may hold an old index, INT_MAX when none.
    int m_nRenumberFrom = INT_MAX;
    std::unordered_map<DWORD, CTroviRow*> m_rowsById;
};
