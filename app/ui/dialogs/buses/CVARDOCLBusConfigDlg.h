// The editor of a CL-Bus instruction (DEF_CLBUS, template 597): the meter's address and password,
// the voltage and current transformer ratios, the serial port settings, and the buttons to the
// OBIS selection and the read-out mode. It works on its own copy of the instruction, which goes
// into the entry only once the values have passed CheckData.
#pragma once

#include "afxwin/controls/CComboBox.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/ui/dialogs/buses/CVARDOListField.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOCLBusConfigDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 597 };
    // A list item: its text (null: the text of `textId`) and the number the instruction stores.
    struct Item {
        const char* text;
        UINT textId;
        unsigned data;
    };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOCLBusConfigDlg(CWnd* pParent);

    bool UpdateEditField();
    bool ReadEditField();
    BOOL TestProperty();
    // Every check runs; with `show` the failures are logged and told in one message.
    bool CheckData(bool show);

    // The editor's copy, which the two buttons change.
    const CVARDOCLBusInstruction& GetCopy() const { return m_copy; }

    void OnBnClickedButtonClbusObis();
    void OnBnClickedButtonClbusExtendedSettings();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    const char* BaseFailureText() const override { return "Failed to initialize base dialog"; }
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    // The serial port settings: port, baud rate, data bits and parity.
    using ListField = CVARDOListField<CVARDOCLBusConfigDlg, Item, CVARDOCLBusInstruction>;
    static const ListField kListFields[];

    void LoadControls();
    void StoreControls();

    CComboBox m_comboPort;
    CComboBox m_comboBaud;
    CComboBox m_comboDataBits;
    CComboBox m_comboParity;
    bool m_bReady = false;
    CVARDOCLBusInstruction* m_pInstruction = nullptr;
    CVARDOCLBusInstruction m_copy;
};
