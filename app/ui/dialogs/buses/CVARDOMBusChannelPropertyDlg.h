// One template entry of the M-Bus generator edited whole (template 315): name, cycle and value
// besides what the M-Bus editor shows. Every change goes into the instruction at once, so Cancel
// keeps what was typed; only the port is taken on OK. OK asks for an address and a cycle.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOMbusInstruction;

class CVARDOMBusChannelPropertyDlg : public CVARDOBaseDlg {
public:
    enum { IDD = 315 };

    explicit CVARDOMBusChannelPropertyDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // Set before DoModal; not owned.
    CVARDOMbusInstruction* m_pMbusInstruction = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRadioSecondary();
    void OnRadioPrimary();
    void OnChangeEditName();
    void OnChangeEditCycle();
    void OnChangeEditValue();
    void OnChangeEditAddress();
    void OnChangeEditManufacturer();
    void OnChangeEditVersion();
    void OnSelChangeComboPage();
    void OnSelChangeComboBaud();
    void OnSelChangeComboMedium();
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();
    void ShowValues();
    void ReadAllFields();
    // The message `stringId` with its OK button only.
    void Prompt(UINT stringId);

    CEdit m_editManufacturer;
    CComboBox m_comboPage;
    CComboBox m_comboBaud;
    CComboBox m_comboMedium;
    CComboBox m_comboPort;
};
