// The editor of a heat/cold meter instruction (DEF_HEATCOLDMETER, template 307; with the
// virtual counter for DEF_HEATCOLDMETER_X): the data points of the flow and return temperatures,
// the heat capacity Cp with its table of factors, the instantaneous power or the power data
// point with the per-hour option, and the counter output. Each change is stored at once;
// loading writes nothing, and ReadEditField writes what the controls show.
#pragma once

#include "afx/CString.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOHCCounterInstruction;

class CVARDOHCCounterDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 307 };

    // Made at once as a child of `pParent`, the element page; `virtualCounter` is 1 for the
    // variant with the virtual counter.
    CVARDOHCCounterDlg(CWnd* pParent, int virtualCounter);

    bool UpdateEditField();
    bool ReadEditField();

    CString m_strFlowId;
    CString m_strReturnId;
    CString m_strFlowName;
    CString m_strReturnName;
    CString m_strCapacity;
    int m_nVirtualCounter = 0;
    int m_nPowerId = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnChangeEditFlowId();
    void OnChangeEditReturnId();
    void OnChangeEditCapacity();
    void OnChangeEditVirtualCounter();
    void OnCheckCounterOutput();
    void OnChangeEditPowerId();
    void OnCheckPerHour();
    void OnCheckCurrentPower();
    void OnButtonFlowChannelView();
    void OnButtonReturnChannelView();
    void OnButtonPowerChannelView();
    void OnButtonHelp();
    DECLARE_MESSAGE_MAP()

private:
    // One temperature: its ID and name edits and its two fields, with the ID and name as loaded
    // or chosen, kept for a data point that is no program entry.
    struct Temperature {
        int idEdit;
        int nameEdit;
        void (CVARDOHCCounterInstruction::*setId)(CString);
        void (CVARDOHCCounterInstruction::*setName)(CString);
        CString keptId;
        CString keptName;
    };

    bool InitValues();
    void UpdateControls();
    void StoreTemperature(Temperature& temperature);
    void ChooseTemperature(Temperature& temperature);
    bool Writes() const { return m_pCounterInstruction != nullptr && !m_bLoading; }

    int m_nVariant;
    Temperature m_flow;
    Temperature m_return;
    CVARDOTroviEdit m_editCapacity;
    CVARDOHCCounterInstruction* m_pCounterInstruction = nullptr;
    bool m_bLoading = false;
};
