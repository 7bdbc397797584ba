// The editor of a Modbus TCP instruction (DEF_MODBUSTCP, template 692): the station's IP address,
// port and sub-address, the request's function, word count and parameter index, pre-command,
// hysteresis, byte order, data format and inversion, and the working copy of its value list.
// Most fields reach the instruction as they are typed; TestProperty checks the ranges.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/controls/CVARDOIPAddressCtrl.h"
#include "app/ui/dialogs/buses/CVARDOModBusEditorDlg.h"

class CVARDOModBusTCPInstruction;

class CVARDOModBusTCPDlg : public CVARDOModBusEditorDlg {
public:
    enum { IDD = 692 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOModBusTCPDlg(CWnd* pParent);

    bool UpdateEditField();
    // FALSE when the user cancels the reference warning or the value list cannot be written.
    bool ReadEditField();
    BOOL TestProperty();

    void OnSelChangeFunction();
    void OnChangeHysteresis();
    void OnChangeParamIndex();
    void OnChangeWordSize();
    void OnSelChangePreCommand();
    void OnChangePort();
    void OnChangeSubAddress();
    void OnCheckInverted();
    void OnSelChangeByteOrder();
    void OnSelChangeDataFormat();
    void OnButtonConfigData();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();
    bool InitValuesConfig();
    // Stores `set` of the value read when the instruction is there and the controls read.
    template <class Set> void StoreRead(Set&& set);
    void ShowFunction();
    void EnableFunctionControls();

    CVARDOModBusTCPInstruction* m_pInstruction = nullptr;
    // Set while UpdateEditField fills the controls, whose change handlers then store nothing.
    bool m_bLoading = false;
    long m_lSubAddress = 255;
    int m_nWordSize = 1;
    int m_nParamIndex = 0;
    int m_nPort = 502;
    double m_dHysteresis = 0.0;
    int m_nFunction = 3;
    int m_nInverted = 0;
    CString m_strIpAddress;
    CVARDOIPAddressCtrl m_ipAddress;
    CComboBox m_comboFunction;
    CComboBox m_comboPreCommand;
    CComboBox m_comboByteOrder;
    CComboBox m_comboDataFormat;
};
