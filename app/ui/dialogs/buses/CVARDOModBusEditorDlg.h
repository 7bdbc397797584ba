// What the Modbus RTU and Modbus TCP editors share beside their own request fields: the working
// set of the value list, loaded from copies of their instruction's records and written back only
// once the user has accepted a request without a data point, and the data point button.
#pragma once

#include "app/model/instructions/CVARDOModBusValueList.h"
#include "app/ui/dialogs/buses/CVARDOModBusBase.h"
#include "app/ui/dialogs/buses/CVARDOModBusChecks.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOModBusEditorDlg : public CVARDOInstructionEditorDlg, public CVARDOModBusBase {
public:
    void OnButtonSignalChannelView();

protected:
    CVARDOModBusEditorDlg(UINT nIDTemplate, CWnd* pParent, const char* className);

    const char* BaseFailureText() const override { return "Failed to initialize base dialog"; }
    // The working set made of copies of `list`'s records.
    bool TakeValueList(const CVARDOModBusValueList& list);
    // The working set into `instruction`, after the reference warning when `asksReference`;
    // false for Cancel or a copy that cannot be made ("<class>::ReadEditField - Failed to set
    // values config").
    template <class Instruction> bool WriteValueList(Instruction& instruction, bool asksReference) {
        if (asksReference && !CVARDOModBusChecks::ConfirmReference(*this))
            return false;
        if (!PutValuesConfig(instruction, CVARDOModBusChecks::ValueCloner{m_pView})) {
            LogEditorFailure("ReadEditField", "Failed to set values config");
            return false;
        }
        return true;
    }
};
