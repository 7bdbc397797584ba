// What the state and state-integral editors share: one check box, "Signal invertieren", bound to
// the INVERT flag of their instruction. Each editor checks its own instruction class and keeps
// its own UpdateEditField and ReadEditField, which the element page calls.
#pragma once

#include "afxwin/controls/CButton.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOInvertedInputInstruction;

class CVARDOSignalInvertDlg : public CVARDOInstructionEditorDlg {
public:
    // The click handler of the check box; writes nothing without an instruction.
    void OnCheckSignalInvert();

protected:
    CVARDOSignalInvertDlg(UINT nIDTemplate, CWnd* pParentWnd, const char* className);

    void DoDataExchange(CDataExchange* pDX) override;
    // UpdateEditField for an editor of `Instruction`: the device reference, InitValues (the entry
    // and the instruction's class, logging `wrongKindText`), then the flag into the box.
    template <class Instruction> bool UpdateInvert(const char* wrongKindText) {
        TakeConnectedDevice();
        return LoadInvert(TakeInstruction(EntryInstruction<Instruction>(wrongKindText)));
    }
    // ReadEditField: the box's state once more into the instruction.
    bool ReadInvert();
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    bool TakeInstruction(CVARDOInvertedInputInstruction* instruction);
    bool LoadInvert(bool initialised);

    int m_nInvert = 0;
    CButton m_checkInvert;
    CVARDOInvertedInputInstruction* m_pInvertedInstruction = nullptr;
};
