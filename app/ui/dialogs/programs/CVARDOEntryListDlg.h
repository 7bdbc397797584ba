// The dialogs whose program-entry list takes the place of a frame (CVARDOEntryListLayout): the
// frame, the list, and the list's columns kept at their shares while the dialog is sized, once
// they are built.
#pragma once

#include "afxwin/controls/CStatic.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/dialogs/programs/CVARDOEntryListLayout.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

#include <vector>

class CMapStringToString;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOEntryListDlg : public CVARDOResizableDlg {
public:
    // A list's columns, the shares they divide its width into, and the margin its width loses
    // when they are inserted and when they are sized again.
    struct ListColumns {
        const CVARDOEntryListLayout::Column* columns;
        int count;
        int shares;
        int insertMargin;
        int resizeMargin;
    };

    CVARDOAssistantCtrl& GetListCtrl() { return m_list; }

protected:
    using CVARDOResizableDlg::CVARDOResizableDlg;

    void OnSize(UINT nType, int cx, int cy);
    // WM_CREATE of a dialog whose list has a border: the base's, then the list as child
    // `listId`; -1 when either fails or throws (logged under "`owner`::OnCreate").
    int CreateBorderedList(const char* owner, LPCREATESTRUCT lpCreateStruct, UINT listId);
    // The list's columns, and its rows.
    virtual bool InitListCtrl() = 0;
    virtual bool FillListCtrl() = 0;
    // Every column its share of the list's width again.
    virtual bool ResizeListCtrl() = 0;
    // The list as OnInitDialog builds it: InitListCtrl, then, unless `fillFailure` is null,
    // FillListCtrl; false at the first that fails, logged "<owner>::OnInitDialog - Failed to
    // initialise list control" or "<owner>::OnInitDialog - <fillFailure>".
    bool SetUpList(const char* owner, const char* fillFailure);
    // The columns inserted, after which a resize shares the width among them; false when that
    // throws, logged under `where`.
    bool InsertListColumns(const char* where, const ListColumns& table);
    bool ResizeListColumns(const char* where, const ListColumns& table);
    // The list without rows and in-place editors.
    void ClearList();
    // A program entry's row: its number (row + 1), table ID, name, the properties button "...",
    // its type's display text, `detail` and its unit; the item carries the entry's unique ID.
    // The cells go in through the plain list: the assistant's own SetItemText repaints each cell
    // at once, so a caller filling many rows repaints the list once at the end instead.
    void AddEntryRow(int row, const CVARDOWorkTableEntry& entry, const CString& detail);
    // The entries of `referring` (unique ID -> name) that `programs` still holds, in the map's
    // own order.
    static std::vector<const CVARDOWorkTableEntry*> ReferencedEntries(const CMapStringToString& referring,
                                                                      const CVARDOWorkTableCollection& programs);

    CStatic m_listPlace;
    CVARDOAssistantCtrl m_list;
    // Set once the columns are inserted: a resize before has none to share the width.
    bool m_bColumnsBuilt = false;

    DECLARE_MESSAGE_MAP()
};
