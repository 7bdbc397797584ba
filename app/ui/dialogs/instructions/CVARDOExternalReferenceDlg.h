// "Beschreibung der externen ID's" (template 584): the references of one program entry that
// point outside its template. Describing (mode 1), each gets its name, type, unit and
// description in place; referencing (mode 0), each is mapped through the data-point chooser to a
// data point of the device, and the entry's instruction is rewritten to use it. The dialog works
// on the entry it is given, a copy whose fate the caller decides on IDOK.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "app/ui/dialogs/programs/CVARDOEntryListDlg.h"

class CVARDOReference;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOExternalReferenceDlg : public CVARDOEntryListDlg {
public:
    enum { IDD = 584 };
    static constexpr int kReferencing = 0;
    static constexpr int kDescribing = 1;

    CVARDOExternalReferenceDlg(CWnd* pParent, CVARDOWorkTableEntry* pEntry, int nMode);

    CVARDOWorkTableEntry* GetEntry() const { return m_pEntry; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnDestroy();
    void OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult);
    LRESULT PopulateComboList(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndLabelEdit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool Initialize();
    bool InitListCtrl() override;
    bool ResizeListCtrl() override;
    bool FillListCtrl() override;
    bool AddEntry(const CVARDOReference* reference);
    void AddTypeChoices(int row, CStringList& choices);
    void AddUnitChoices(int row, CStringList& choices);
    bool SetNameForItem(int row, const CString& text);
    bool SetCommandTypeForItem(int row, const CString& text);
    bool SetUnitForItem(int row, const CString& text);
    bool SetDescriptionForItem(int row, const CString& text);
    // The reference of the row, its value stored with `store`; `method` names the setter in the
    // log texts.
    bool StoreForItem(const char* method, int row, void (CVARDOReference::*store)(CString), const CString& value);
    bool IsAllDescribed() const;
    bool GetEntryPropertyAt(int row);
    void ChooseDataPoint(int row, CVARDOReference& reference, const CString& shownId);
    void ShowDataPointProperties(const CString& tableId);
    void EnableOk();

    int m_nMode;
    CVARDOWorkTableCollection* m_pPrograms = nullptr;
    CStringArray m_arrTypeNames;
    CStringArray m_arrDefTypeNames;
};
