// What the send-data and system-monitoring editors share: one drop-down list of the message
// lines over which the device sends ("Kein", "E-Mail", "TCP/IP", "Telefon"), stored as the
// instruction's protocol code. The two editors differ only in their template and instruction
// class. A stored code that is none of the four shows no selection and stays as it is.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOBaseInstruction;

class CVARDOMessageLineDlg : public CVARDOInstructionEditorDlg {
public:
    bool UpdateEditField();
    bool ReadEditField();

    // The code of the chosen line (empty before the first load).
    CString m_strProtocol;

protected:
    CVARDOMessageLineDlg(UINT nIDTemplate, CWnd* pParent, const char* className);

    // The entry's instruction of the editor's class, or null after logging the failure.
    virtual CVARDOBaseInstruction* EntryLineInstruction() = 0;

    BOOL Initialize() override;
    void OnOK() override;
    void OnEditchangeComboProtocol();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();

    CStringArray m_labels;
    CStringArray m_codes;
    CVARDOBaseInstruction* m_pLineInstruction = nullptr;
};
