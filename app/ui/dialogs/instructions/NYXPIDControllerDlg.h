// The editor of a PID controller instruction (DEF_PID_CONTROL, template 640): the controller
// type, which decides the fields that apply and the valve labels, the data points of set point,
// actual value, start/stop, valve and ancillary unit, and the set point's limits, the maximum
// deviation and the maximum actuating value or valve run time. The fields are exchanged with
// the controls by data exchange; ReadEditField writes them into the instruction.
#pragma once

#include "app/ui/dialogs/instructions/CVARDODataExchangeEditorDlg.h"

class NYXPIDInstruction;

class NYXPIDControllerDlg : public CVARDODataExchangeEditorDlg {
public:
    enum { IDD = 640 };

    // Made at once as a child of `pParent`, the element page.
    explicit NYXPIDControllerDlg(CWnd* pParent);

    BOOL UpdateEditField();
    BOOL ReadEditField() override;

    int m_nSetPointId = 0;
    int m_nActualValueId = 0;
    int m_nStartStopId = 0;
    int m_nValveOnId = 0;
    int m_nValveOffId = 0;
    int m_nAncillaryId = 0;
    double m_dMinSetPoint = 0.0;
    double m_dMaxSetPoint = 0.0;
    double m_dIntegralOffset = 0.0;
    double m_dOnPos = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnSelectType();
    void OnExtendedSettings();
    void Choose(int& id) override;
    DECLARE_MESSAGE_MAP()

private:
    // The code of the selected type (0 when none is selected).
    int SelectedType() const;
    // The fields and labels of the selected type.
    void ApplyType();
};
