// "Programm Eigenschaften" (template 308): one program of a copy of the device's program
// collection, its name and priority and, as a tree or an editable table, the ID, name, type and
// unit of each of its instructions, optionally of one command type only. The caller reads the
// two change flags after OK and takes over what changed.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"
#include "app/ui/controls/CVARDOProgramTreeCtrl.h"

class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOProgramPropertyDlg : public CVARDOResizableDlg {
public:
    // The copy stays the caller's; the dialog neither frees nor replaces it.
    CVARDOProgramPropertyDlg(CWnd* pParent, const CString& programId, CVARDOWorkTableCollection* programs);

    CVARDOWorkTableCollection* GetCollection() const { return m_pPrograms; }
    CVARDOAssistantCtrl& GetListCtrl() { return m_list; }
    CVARDOProgramTreeCtrl& GetTreeCtrl() { return m_tree; }

    // Set by the caller before DoModal, read after OK.
    CString m_strName;
    CString m_strPosition;
    CString m_strPriority;
    // DEF_ name of the listed command type; empty for all.
    CString m_strTypeFilter;
    // Only ever go from FALSE to TRUE.
    BOOL m_bNameOrPriorityChanged = FALSE;
    BOOL m_bEntriesChanged = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnCheckTable();
    void OnCheckAll();
    void OnSelchangeComboType();
    void OnSelchangePriority();
    void OnChangeName();
    void OnButtonHelp();
    LRESULT PopulateComboList(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndLabelEdit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL InitializeDialog();
    void FillPriorities();
    void ShowIdRange();
    bool BuildColumns();
    void ResizeColumns(int width);
    BOOL FillListCtrl();
    // The visible view, table or tree, with the instructions of the current filter.
    void RefillView();
    bool EditCell(int row, int column, const CString& text);
    // Each setter finds the row's instruction itself; false after a logged failure or a refusal.
    bool SetTableIdForItem(int row, const CString& text);
    bool SetNameForItem(int row, const CString& name);
    bool SetTypeForItem(int row, const CString& typeName);
    bool SetUnitForItem(int row, const CString& unit);
    // The instruction of the row's unique ID; null after logging under `setter`.
    CVARDOWorkTableEntry* ItemEntry(int row, const char* setter);

    CString m_strProgramId;
    CVARDOWorkTableCollection* m_pPrograms;
    CVARDOWorkTable* m_pProgram = nullptr;
    CStringArray m_typeNames;
    CStringArray m_typeKeys;
    CStringArray m_priorities;
    BOOL m_bColumnsBuilt = FALSE;
    CButton m_checkAll;
    CButton m_checkTable;
    CComboBox m_comboType;
    CComboBox m_comboPriority;
    CStatic m_treePlace;
    CVARDOProgramTreeCtrl m_tree;
    CVARDOAssistantCtrl m_list;
};
