// The editor of a peak-load optimisation instruction (DEF_PEAKLOADOPTIMIZER, template 332): the
// counter input, the priority, how the consumer is switched off (at once, cycled in the
// measuring cycle, or on and off with its three times), the target power and the release data
// point. Each change is stored at once; loading writes nothing, and ReadEditField writes what
// the controls show. The element page sets the priority range and the power unit by the
// entry's cycles.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOPeakOptInstruction;

class CVARDOPeakOptimizationDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 332 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOPeakOptimizationDlg(CWnd* pParent);

    bool UpdateEditField();
    bool ReadEditField();
    // The priorities "1" to `count`; the stored priority stays selected where it is among them.
    bool SetPriorityCount(int count);
    // The target power's unit label, "[" + unit + "]".
    bool SetPowerUnit(const CString& unit);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnEditchangeComboInput();
    void OnEditchangeComboPriority();
    void OnRadioDirectlyOff();
    void OnRadioSynchronize();
    void OnRadioOnOff();
    void OnChangeEditTarget();
    void OnChangeEditTargetNT();
    void OnChangeEditMinOnTime();
    void OnChangeEditMinOffTime();
    void OnChangeEditMaxOffTime();
    void OnChangeEditChannelId();
    void OnButtonChannelView();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    enum class Mode { DirectlyOff, Synchronize, OnOff };

    bool InitValues();
    // Checks the mode's radio, clears the others and enables the times in on/off mode only.
    void ShowMode(Mode mode);
    void SelectMode(Mode mode);
    static void FillNumbers(CStringArray& list, int first, int last);
    void FillCombo(int id, const CStringArray& list);
    void StoreComboText(int id, const CStringArray& list, void (CVARDOPeakOptInstruction::*set)(CString));
    void StoreEditText(int id, void (CVARDOPeakOptInstruction::*set)(CString));
    bool Writes() const { return m_pPeakInstruction != nullptr && !m_bLoading; }

    CStringArray m_priorities;
    CStringArray m_inputs;
    CString m_strPriority;
    // The release data point as loaded or chosen, kept for one the view does not know.
    CString m_strKeptId;
    CString m_strKeptName;
    CVARDOTroviEdit m_editTarget;
    CVARDOTroviEdit m_editTargetNT;
    CVARDOPeakOptInstruction* m_pPeakInstruction = nullptr;
    bool m_bLoading = false;
};
