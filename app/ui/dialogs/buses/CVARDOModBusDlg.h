// The editor of a Modbus RTU instruction (DEF_READ_MODBUS, template 229): the slave's address,
// baud rate and parity, the function, word count and parameter index (shown decimal or
// hexadecimal), pre-command, hysteresis, inversion, the device's port, and the working copy of
// the value list. The choices reach the instruction at once, the numbers with TestProperty.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/dialogs/buses/CVARDOModBusEditorDlg.h"

class CVARDOModBusInstruction;

class CVARDOModBusDlg : public CVARDOModBusEditorDlg {
public:
    enum { IDD = 229 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOModBusDlg(CWnd* pParent);

    bool UpdateEditField();
    // FALSE when the user cancels the reference warning or the value list cannot be written.
    bool ReadEditField();
    BOOL TestProperty();

    void OnSelChangeFunction();
    void OnSelChangeBaud();
    void OnSelChangeParity();
    void OnSelChangePort();
    void OnSelChangePreCommand();
    void OnChangeHysteresis();
    void OnCheckInverted();
    void OnRadioDecimal();
    void OnRadioHex();
    void OnButtonConfigData();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    const char* InitializeFailureText() const override { return "Failed to initialize ModBus dialog"; }
    void OnOK() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();
    // The working set: copies of the instruction's value configurations.
    bool InitValuesConfig();
    // The address, word count and parameter index as the user wrote them; the decimal texts.
    void ReadNumbers(CString& address, CString& words, CString& index) const;
    // The three numeric fields rewritten by `convert` (each non-empty one).
    template <class Convert> void RewriteNumbers(Convert&& convert);
    void ShowNotation(bool hex);
    // The function code of the selected item, or of the stored text; 0 for none.
    int FunctionCode() const;

    CVARDOModBusInstruction* m_pInstruction = nullptr;
    bool m_bLoading = false;
    BOOL m_bHex = FALSE;
    CStringArray m_arrFunctions;
    CComboBox m_comboFunction;
    CComboBox m_comboBaud;
    CComboBox m_comboParity;
    CComboBox m_comboPort;
    CComboBox m_comboPreCommand;
    CVARDOTroviEdit m_editHysteresis;
};
