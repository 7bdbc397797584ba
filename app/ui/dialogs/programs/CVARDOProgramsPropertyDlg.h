// "Programme Eigenschaften" (template 361): all programs of the device as a tree, optionally of
// one command type, on a copy of the program collection that the caller takes over after OK.
// Its one operation gives every instruction a new ID so that the IDs run without gaps, around
// a reserved range that keeps its IDs; OK is possible only after such a run.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/framework/CVARDOResizableDlg.h"
#include "app/ui/controls/CVARDOProgramTreeCtrl.h"

class CVARDOWorkTableCollection;
class IVARDOProgramView;

class CVARDOProgramsPropertyDlg : public CVARDOResizableDlg {
public:
    // The copy stays the caller's.
    CVARDOProgramsPropertyDlg(CWnd* pParent, CVARDOWorkTableCollection* programs);

    CVARDOWorkTableCollection* GetCollection() const { return m_pPrograms; }

    // Whether "ID's ohne Lücken" is enabled after a change of "Von:" (`fromChanged`) or of
    // "Bis:", from the two texts and its state before.
    static BOOL IsRenumberingEnabled(bool fromChanged, const CString& from, const CString& to, BOOL before);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCheckAll();
    void OnSelchangeComboType();
    void OnChangeFrom();
    void OnChangeTo();
    void OnButtonIdCalculate();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL InitializeDialog();
    void ShowPrograms();
    // The confirmation of the renumbering, naming the reserved range when there is one.
    bool ConfirmRenumbering();

    CVARDOWorkTableCollection* m_pPrograms;
    CString m_strTypeFilter;
    CStringArray m_typeNames;
    CStringArray m_typeKeys;
    CButton m_checkAll;
    CComboBox m_comboType;
    CVARDOProgramTreeCtrl m_tree;
};
