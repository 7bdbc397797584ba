// The switch of a relay output of the device (type 100). The owning entry's ADDRESS counts as a reference above 1.
#pragma once

#include "app/model/instructions/CVARDOThresholdSwitchInstruction.h"

class CVARDOSwitchInstruction : public CVARDOThresholdSwitchInstruction {
public:
    CVARDOSwitchInstruction();

    bool Initialize();
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOSwitchInstruction& other);
};
