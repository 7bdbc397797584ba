// The editor of a VE24 module's analog output (DEF_VE24ANALOG, template 565): the output's kind
// (0...20mA or 0...10V) and the leading entry whose value it follows, by ID and name. Loading
// writes nothing into the instruction; every change reaches it at once.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOIO24AnalogInstruction;

class CVARDOIO24AnalogDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 565 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOIO24AnalogDlg(CWnd* pParent);

    BOOL UpdateEditField();
    BOOL ReadEditField();

    void OnSelChangeType();
    void OnChangeEditSignalId();
    void OnSelChangeEditSignalName();

    CString m_strType;
    CString m_strSignalId;
    CString m_strSignalName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();

    CComboBox m_comboType;
    CVARDOMultiCtrl m_signalNameCtrl;
    CVARDOIO24AnalogInstruction* m_pInstruction = nullptr;
    // The leading entry as loaded or chosen: its name stays while the ID does, also where it is
    // a variable that the program knows by no entry.
    CString m_keptId;
    CString m_keptName;
    bool m_bLoading = false;
};
