// The extended settings of a PID controller (template 645), opened from the PID editor: the
// factors, the monitoring of the limits, the valve feedbacks and positions, the anti-seize
// program and the rest, edited on a copy of the instruction that the editor takes after OK. The
// dialog also applies the templates of PID_Templates.xml to the copy and saves the values it
// shows as a new template.
#pragma once

#include "afx/CString.h"
#include "afxwin/dialogs/CDialog.h"
#include "app/sidefiles/NYXPIDInstructionTemplates.h"

#include <memory>

class NYXPIDInstruction;

class NYXPIDExtendedSettingsDlg : public CDialog {
public:
    enum { IDD = 645 };

    // Edits a clone of `instruction`.
    explicit NYXPIDExtendedSettingsDlg(const NYXPIDInstruction& instruction, CWnd* pParent = nullptr);
    ~NYXPIDExtendedSettingsDlg() override;

    // The edited copy, handed over once after IDOK; null afterwards.
    NYXPIDInstruction* TakeInstruction() { return m_pCopy.release(); }
    // Whether a template was applied to the copy, so that the editor shows its limits again.
    BOOL IsTemplateApplied() const { return m_bTemplateApplied; }

    // The templates file the dialog writes: PID_Templates.xml in the user's data folder for the
    // program ($XDG_DATA_HOME/<program>), where an installed program may write.
    static CString GetTemplatesWritePath();
    // The file it reads: the user's file where one exists, else the one beside the program.
    static CString GetTemplatesReadPath();

    double m_dMaxDeviation = 0.0;
    double m_dTotalFactor = 0.0;
    double m_dPFactor = 0.0;
    double m_dIFactor = 0.0;
    double m_dDFactor = 0.0;
    int m_nStartOnDelay = 0;
    int m_nStartOffDelay = 0;
    int m_nPositionFeedbackId = 0;
    int m_nOpenSwitchFeedbackId = 0;
    int m_nCloseSwitchFeedbackId = 0;
    double m_dOffPos = 0.0;
    double m_dHysteresis = 0.0;
    double m_dOverrunPos = 0.0;
    int m_nAntiRustProtection = 0;
    int m_nAntiRustRunTime = 0;
    double m_dOffAndIdlePos = 0.0;
    double m_dSetPointChange = 0.0;
    int m_nTransferFunctionId = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChoosePositionFeedback();
    void OnChooseOpenSwitch();
    void OnChooseCloseSwitch();
    void OnChooseTransferFunction();
    void OnTemplateChanged();
    void OnApplyTemplate();
    void OnNewTemplate();
    DECLARE_MESSAGE_MAP()

private:
    // Members and controls from the instruction, with the enabling rules applied.
    void LoadValues(const NYXPIDInstruction& from);
    // The members and the controls' states into `to`.
    void WriteValues(NYXPIDInstruction& to) const;
    // The monitoring groups', the drive-to-off position's and the anti-seize times' enabling;
    // also what a click in those groups and a chosen anti-seize type do.
    void ApplyEnabling();
    // The code of the chosen anti-seize type, -1 for none.
    int ChosenAntiRustType() const;
    // The template chosen in the list, null for none.
    const NYXPIDInstruction* ChosenTemplate() const;
    void Choose(int& id);
    // A templates file that cannot be written is named in a message box.
    void SaveTemplates() const;

    std::unique_ptr<NYXPIDInstruction> m_pCopy;
    NYXPIDInstructionTemplates m_templates;
    BOOL m_bTemplateApplied = FALSE;
};
