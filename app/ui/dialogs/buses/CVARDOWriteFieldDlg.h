// The editor of a field bus write (DEF_WRITE_FIELD, template 416): it shows the signal the write
// takes its value from, by ID and name. The template disables every control but the name, so in
// use it only shows; a typed ID or a data point from the chooser would change the signal.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOWriteFieldInstruction;

class CVARDOWriteFieldDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 416 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOWriteFieldDlg(CWnd* pParent);

    BOOL UpdateEditField();
    // The changes reached the instruction as they were made.
    BOOL ReadEditField() { return TRUE; }
    BOOL TestProperty() { return TRUE; }

    void OnChangeId();
    void OnButtonChoose();

    CString m_strID;
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();

    CEdit m_editId;
    CEdit m_editName;
    CButton m_buttonChoose;
    CVARDOWriteFieldInstruction* m_pInstruction = nullptr;
    // The signal as loaded or chosen: its name stays while the ID does, also where the program
    // knows no data point of that ID.
    CString m_keptId;
    CString m_keptName;
    bool m_bLoading = false;
};
