/*
 * Gives dialogs with a program-entry list their shared steps: creating the list, building its
 * columns, filling rows and sharing the width again on resize. The derived dialog supplies the
 * column table and the filling through the virtual methods, which SetUpList calls in order.
 * InsertListColumns sets m_bColumnsBuilt, and OnSize depends on it because WM_SIZE can arrive
 * before there are columns.
 */
#include "app/ui/dialogs/programs/CVARDOEntryListDlg.h"

#include "afx/CMapStringToString.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/framework/IVARDOApplication.h"

#include <iterator>

// Every entry list keeps its columns at their shares while it is sized.
BEGIN_MESSAGE_MAP(CVARDOEntryListDlg, CVARDOResizableDlg)
ON_WM_SIZE()
END_MESSAGE_MAP()

void CVARDOEntryListDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_bColumnsBuilt)
        ResizeListCtrl();
}

int CVARDOEntryListDlg::CreateBorderedList(const char* owner, LPCREATESTRUCT lpCreateStruct, UINT listId) {
    return vardo::Guarded(vardo::Where(owner, "OnCreate").GetString(), -1, [&]() -> int {
        if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
            return -1;
        // Created with an empty rectangle, so it stays invisible in effect until it is moved to
        // its place.
        m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, 0, 0), this, listId);
        return 0;
    });
}

bool CVARDOEntryListDlg::SetUpList(const char* owner, const char* fillFailure) {
    const CString where = vardo::Where(owner, "OnInitDialog") + " - ";
    if (!InitListCtrl()) {
        vardo::LogFailure(where + "Failed to initialise list control");
        return false;
    }
    // Columns come first because rows need them for their cells; a null fillFailure leaves the
    // filling to the caller.
    if (fillFailure != nullptr && !FillListCtrl()) {
        vardo::LogFailure(where + fillFailure);
        return false;
    }
    return true;
}

bool CVARDOEntryListDlg::InsertListColumns(const char* where, const ListColumns& table) {
    return vardo::Guarded(where, false, [&] {
        CVARDOEntryListLayout::InsertColumns(m_list, table.columns, table.count, table.shares, table.insertMargin);
        // Set after the insertion, so columns that failed with an exception are not resized later.
        m_bColumnsBuilt = true;
        return true;
    });
}

bool CVARDOEntryListDlg::ResizeListColumns(const char* where, const ListColumns& table) {
    return vardo::Guarded(where, false, [&] {
        CVARDOEntryListLayout::ResizeColumns(m_list, table.columns, table.count, table.shares, table.resizeMargin);
        return true;
    });
}

void CVARDOEntryListDlg::ClearList() {
    m_list.DeleteAllInstances();
    m_list.DeleteAllItems();
}

// Row 0 shows "1" in column 0, which AddItem fills; cells[0], the table ID, therefore goes to
// column 1 and the unit, cells[5], to column 6. Without an application object the type's raw name
// is shown.
void CVARDOEntryListDlg::AddEntryRow(int row, const CVARDOWorkTableEntry& entry, const CString& detail) {
    m_list.AddItem(row, vardo::DecimalText(row + 1), "COMMAND", entry.GetUniqueId());
    const CString cells[] = {
        entry.GetId(),
        entry.GetName(),
        "...",
        m_pApp != nullptr ? m_pApp->GetTypeFromDefinedCommandType(entry.GetTypeName()) : entry.GetTypeName(),
        detail,
        entry.GetUnit()};
    CListCtrl& list = m_list;
    for (int column = 1; column <= static_cast<int>(std::size(cells)); ++column)
        list.SetItemText(row, column, cells[column - 1]);
}

// Returns pointers to the collection's own entries, not copies, so they are usable only while
// those entries exist. IDs the collection no longer knows are skipped, and the result can be
// shorter than the map or empty.
std::vector<const CVARDOWorkTableEntry*>
CVARDOEntryListDlg::ReferencedEntries(const CMapStringToString& referring, const CVARDOWorkTableCollection& programs) {
    std::vector<const CVARDOWorkTableEntry*> entries;
    for (POSITION position = referring.GetStartPosition(); position != nullptr;) {
        CString uniqueId;
        CString name;
        // Advances position itself, which is why the loop header has no step; it becomes null
        // after the last pair.
        referring.GetNextAssoc(position, uniqueId, name);
        if (const CVARDOWorkTableEntry* entry = programs.getEntryWithId(uniqueId))
            entries.push_back(entry);
    }
    return entries;
}
