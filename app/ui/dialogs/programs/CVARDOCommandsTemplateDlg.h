// "Anweisungsvorlage Eigenschaften" (template 580), the modeless window of an instruction
// template: program entries cut out of a device program with their references. Exporting
// (kExport), the user names the template and describes every reference that points outside it,
// and OK writes the template file through the view. Importing (kImport), the user gives every
// input an address and every outside reference the data point it is to point to, and OK inserts
// the template into the view's current program. The window changes the template in place; a
// failed write or insertion is told and keeps the window open.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/dialogs/programs/CVARDOEntryListDlg.h"

class CVARDOTemplate;
class CVARDOWorkTableEntry;
class IVARDOProgramView;

class CVARDOCommandsTemplateDlg : public CVARDOEntryListDlg {
public:
    enum { IDD = 580 };
    static constexpr int kImport = 0;
    static constexpr int kExport = 1;

    CVARDOCommandsTemplateDlg(IVARDOProgramView* view, CVARDOTemplate* commandsTemplate, int exportMode);

    CVARDOTemplate* GetTemplate() const { return m_pTemplate; }
    int GetExportMode() const { return m_nExportMode; }

    // When not empty at initialisation, the window's caption.
    CString m_strCaption;
    CString m_strName = "Anweisungsvorlage_NN";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnDestroy();
    void OnChangeEditName();
    void OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    bool InitListCtrl() override;
    bool ResizeListCtrl() override;
    bool FillListCtrl() override;
    bool AddEntry(CVARDOWorkTableEntry* entry);
    bool CheckExternalIDForEntryWithId(const CString& uniqueId);
    bool CheckExternalID();
    bool GetEntryPropertyAt(int row);
    bool GetEntryExternalIdAt(int row);
    // The row's column "Externe ID's" and the OK button after the row's entry changed.
    void ShowCompleteness(int row, const CString& uniqueId);
    bool IsImportedInput(const CVARDOWorkTableEntry& entry) const;
    // Export: the template written; import: inserted. False keeps the window open.
    bool ExportNamedTemplate();
    bool InsertIntoCurrentProgram();
    void Close();

    IVARDOProgramView* m_pOwnerView;
    CVARDOTemplate* m_pTemplate;
    int m_nExportMode;
    CStatic m_hint;
    CButton m_okButton;
    CButton m_cancelButton;
    CEdit m_nameEdit;
};
