#include "app/model/instructions/CVARDOIO24RelayInstruction.h"

CVARDOIO24RelayInstruction::CVARDOIO24RelayInstruction() {
    Initialize();
}

bool CVARDOIO24RelayInstruction::Initialize() {
    SetDefaults(false);
    return true;
}

bool CVARDOIO24RelayInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    return vardo::Guarded("CVARDOIO24RelayInstruction::GetAllReferences", false, [&] {
        ReportReferences(references);
        return true;
    });
}

void CVARDOIO24RelayInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId,
                                                                        CString newId) {
    ReplaceReferences(oldId, newId);
}

CVARDOInstruction* CVARDOIO24RelayInstruction::Clone() const {
    auto* clone = new CVARDOIO24RelayInstruction;
    clone->CopyFrom(*this);
    return clone;
}

bool CVARDOIO24RelayInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return SendTo<IIO24SwitchInstruction>(entry, firmwareVersion,
                                          "CVARDOIO24RelayInstruction::WriteToWorkTable - Failed to get VE24 Switch "
                                          "Instruction interface");
}

void CVARDOIO24RelayInstruction::CopyFrom(const CVARDOIO24RelayInstruction& other) {
    if (&other != this)
        CopyFields(other);
}
