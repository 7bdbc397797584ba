// The editor of an M-Bus read instruction (DEF_READ_MBUS, template 219): how the device reaches
// the meter (primary or secondary addressing, address, manufacturer, version, medium), the
// request's page, the baud rate, the port and whether the readings take the M-Bus
// synchronisation's time stamp. Every change in a control goes into the instruction at once.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/dialogs/CVARDOInstructionEditorDlg.h"

#include <span>

class CVARDOMbusInstruction;

class CVARDOMBusDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 219 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOMBusDlg(CWnd* pParent);
    ~CVARDOMBusDlg() override;

    bool UpdateEditField();
    bool ReadEditField();

    // The medium names by list position: the empty entry, then "Oil" to "A/D Converter".
    static std::span<const char* const> MediumNames();
    // The code text a medium position stands for: "0xff" for the empty entry, otherwise the
    // position in hexadecimal ("0x10" for "Cold water": stored workspaces carry these codes).
    static CString MediumCodeText(int position);
    // The list position a stored code text stands for, -1 when no entry shows it.
    static int MediumPosition(const CString& codeText);
    // "7B", "5B".
    static std::span<const char* const> Pages();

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
    // The addressing mode into the radio pair and the enabling of the secondary fields.
    void ShowAddressing(bool secondary);
    CString TextOf(int id) const;
    void StoreText(int id, void (CVARDOMbusInstruction::*set)(CString));
    void StoreChoice(const CComboBox& combo, std::span<const char* const> texts,
                     void (CVARDOMbusInstruction::*set)(CString));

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
