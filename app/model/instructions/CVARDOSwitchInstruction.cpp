#include "app/model/instructions/CVARDOSwitchInstruction.h"

#include "app/model/instructions/CVARDOEntryAddress.h"

namespace {

// The relay entries 0 and 1 are no table ids.
constexpr long kLastRelayAddress = 1;

} // namespace

CVARDOSwitchInstruction::CVARDOSwitchInstruction() {
    Initialize();
}

bool CVARDOSwitchInstruction::Initialize() {
    return vardo::Guarded("CVARDOSwitchInstruction::Initialize", false, [&] {
        SetDefaults(true);
        return true;
    });
}

bool CVARDOSwitchInstruction::GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) {
    return vardo::Guarded("CVARDOSwitchInstruction::GetAllReferences", false, [&] {
        ReportReferences(references);
        CVARDOEntryAddress::ReportAbove(entry, references, kLastRelayAddress);
        return true;
    });
}

void CVARDOSwitchInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId,
                                                                     CString newId) {
    ReplaceReferences(oldId, newId);
    if (CVARDONumberReader::ToLong(entry.GetAddress()) > kLastRelayAddress)
        CVARDOEntryAddress::Replace(entry, oldId, newId);
}

CVARDOInstruction* CVARDOSwitchInstruction::Clone() const {
    auto* clone = new CVARDOSwitchInstruction;
    clone->CopyFrom(*this);
    return clone;
}

bool CVARDOSwitchInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return SendTo<ISwitchInstruction>(entry, firmwareVersion,
                                      "CVARDOSwitchInstruction::WriteToWorkTable - Failed to get switch instruction "
                                      "interface");
}

void CVARDOSwitchInstruction::CopyFrom(const CVARDOSwitchInstruction& other) {
    if (&other != this)
        CopyFields(other);
}
