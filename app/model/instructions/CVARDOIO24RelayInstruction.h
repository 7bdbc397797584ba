// The switch of a relay of a VE24 input/output module (type 197). The owning entry's ADDRESS is never a reference of
// it.
#pragma once

#include "app/model/instructions/CVARDOThresholdSwitchInstruction.h"

class CVARDOIO24RelayInstruction : public CVARDOThresholdSwitchInstruction {
public:
    CVARDOIO24RelayInstruction();

    bool Initialize();
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOIO24RelayInstruction& other);
};
