// The editor of a field bus instruction (DEF_READ_FIELD, template 230): the port, baud rate,
// module type, command text, expected reply, pre-command, hysteresis, checksum and write mode,
// and the working copy of the values the module's answer gives. Most controls write into the
// instruction as they change; the value list (template 447) edits the working copy.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/dialogs/buses/CVARDOValueConfigSet.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

#include <memory>
#include <span>
#include <vector>

class CVARDOFieldInstruction;
class CVARDOFieldValueConfig;

class CVARDOFieldDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 230 };
    using ValueCopies = std::vector<std::unique_ptr<CVARDOFieldValueConfig>>;

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOFieldDlg(CWnd* pParent);
    ~CVARDOFieldDlg() override;

    bool UpdateEditField();
    bool ReadEditField();
    BOOL TestProperty();

    // The working copy of the value records, each under its key and owned here.
    BOOL AddValuesConfig(const CString& key, CVARDOFieldValueConfig* config);
    BOOL RemoveAllValuesConfig();
    // The record whose INDEX reads as `index`; null for none.
    CVARDOFieldValueConfig* GetValueConfigWithIndex(int index) const;
    int GetValuesConfigCount() const { return m_values.Count(); }
    // The working copy replaced by `copies`, each under its id.
    void TakeValuesConfig(ValueCopies copies);
    // The command text as the editor holds it, and the record size it gives: its length + 10 +
    // for each value its name's length + 6.
    const CString& GetCommandText() const { return m_strCommand; }
    int GetCommandLineSize() const;

    void OnSelChangePort();
    void OnSelChangeBaud();
    void OnSelChangeDeviceType();
    void OnSelChangePreCommand();
    void OnSelChangeExpectedResult();
    void OnCheckChecksum();
    void OnCheckWrite();
    void OnChangeCommand();
    void OnChangeHysteresis();
    void OnButtonConfigData();
    void OnButtonSignalChannelView();
    void OnButtonHelp();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool InitValues();
    bool InitValuesConfig();
    bool SetValuesConfig();
    void CheckFieldType();
    // `store` runs once the controls are filled and while an instruction is there.
    template <class Store> void StoreWhenReady(Store&& store);
    // The code of `codes` at the list's selection, stored with `set`; nothing without a selection.
    void StoreChoice(const CComboBox& combo, std::span<const char* const> codes,
                     void (CVARDOFieldInstruction::*set)(CString));

    CVARDOFieldInstruction* m_pInstruction = nullptr;
    bool m_bReady = false;
    bool m_bWrite = false;
    bool m_bSameCommandWarned = false;
    CString m_strCommand;
    CVARDOValueConfigSet<CVARDOFieldValueConfig> m_values;
    CComboBox m_comboPort;
    CComboBox m_comboBaud;
    CComboBox m_comboDeviceType;
    CComboBox m_comboPreCommand;
    CComboBox m_comboExpectedResult;
    CVARDOTroviEdit m_editHysteresis;
};
