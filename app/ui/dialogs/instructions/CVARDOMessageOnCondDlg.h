// The editor of a message-on-condition instruction (DEF_MESSAGEONCOND, template 404): the data
// point whose value is watched, the comparison and the threshold, the message line, the
// severity, the working-order flag "W" and the message text. Each change is stored at once;
// loading writes nothing, and ReadEditField writes what the controls show.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOMessageOnCondInstruction;

class CVARDOMessageOnCondDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 404 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOMessageOnCondDlg(CWnd* pParent);

    bool UpdateEditField();
    bool ReadEditField();
    // The page's check of such an entry never fails here.
    bool TestProperty() { return true; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnEditchangeComboProtocol();
    void OnChangeEditId();
    void OnButtonChannelView();
    void OnEditchangeComboType();
    void OnEditchangeComboOperator();
    void OnChangeEditThreshold();
    void OnCheckWorkingOrder();
    void OnChangeEditText();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();
    bool Writes() const { return m_pMessageInstruction != nullptr && !m_bLoading; }

    CString m_strId;
    CString m_strName;
    CString m_strProtocol;
    CString m_strType;
    CString m_strThreshold;
    CString m_strOperator;
    CString m_strText;
    // The ID and name as loaded or chosen, kept for a data point that the view does not know.
    CString m_strKeptId;
    CString m_strKeptName;
    CStringArray m_severityLabels;
    CStringArray m_operatorLabels;
    CStringArray m_protocolLabels;
    CStringArray m_protocolCodes;
    CVARDOTroviEdit m_editThreshold;
    CVARDOMessageOnCondInstruction* m_pMessageInstruction = nullptr;
    bool m_bLoading = false;
};
