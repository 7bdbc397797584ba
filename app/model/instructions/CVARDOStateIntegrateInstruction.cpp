#include "app/model/instructions/CVARDOStateIntegrateInstruction.h"

CVARDOInstruction* CVARDOStateIntegrateInstruction::Clone() const {
    auto* clone = new CVARDOStateIntegrateInstruction;
    clone->CopyFrom(*this);
    return clone;
}

bool CVARDOStateIntegrateInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return SendInvert<IStateIntegrateInstruction>(
        entry, firmwareVersion,
        "CVARDOStateIntegrateInstruction::WriteToWorkTable - Failed to get state integrate interface");
}

void CVARDOStateIntegrateInstruction::CopyFrom(const CVARDOStateIntegrateInstruction& other) {
    if (&other != this)
        CopyInvert(other);
}
