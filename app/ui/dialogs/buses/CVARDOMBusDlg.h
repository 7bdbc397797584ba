// The editor of an M-Bus read instruction (DEF_READ_MBUS, template 219): how the device reaches
// the meter (primary or secondary addressing, address, manufacturer, version, medium), the
// request's page, the baud rate, the port and whether the readings take the M-Bus
// synchronisation's time stamp. Every change in a control goes into the instruction at once.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOMbusInstruction;

class CVARDOMBusDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 219 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOMBusDlg(CWnd* pParent);

    bool UpdateEditField();
    bool ReadEditField();

    void OnRadioSecondary();
    void OnRadioPrimary();
    void OnChangeEditMbusAddress();
    void OnChangeEditManufacturer();
    void OnChangeEditVersion();
    void OnEditChangeComboPage();
    void OnEditChangeComboBaud();
    void OnEditChangeComboMedium();
    void OnEditChangeComboPort();
    void OnCheckSynchronise();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();

    CVARDOMbusInstruction* m_pMbusInstruction = nullptr;
    bool m_bInitialised = false;
    // Fills the address edit with "0" when the window is made.
    UINT m_nAddress = 0;
    CEdit m_editManufacturer;
    CComboBox m_comboPage;
    CComboBox m_comboBaud;
    CComboBox m_comboMedium;
    CComboBox m_comboPort;
};
