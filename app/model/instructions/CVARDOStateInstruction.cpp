#include "app/model/instructions/CVARDOStateInstruction.h"

CVARDOInstruction* CVARDOStateInstruction::Clone() const {
    auto* clone = new CVARDOStateInstruction;
    clone->CopyFrom(*this);
    return clone;
}

bool CVARDOStateInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return SendInvert<IStateInstruction>(entry, firmwareVersion,
                                         "CVARDOStateInstruction::WriteToWorkTable - Failed to get state interface");
}

void CVARDOStateInstruction::CopyFrom(const CVARDOStateInstruction& other) {
    if (&other != this)
        CopyInvert(other);
}
