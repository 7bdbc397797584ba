#include "app/model/instructions/CVARDOSendDataInstruction.h"

CVARDOSendDataInstruction::CVARDOSendDataInstruction() : CVARDOBaseInstruction("CVARDOSendDataInstruction") {
    Initialize();
}

bool CVARDOSendDataInstruction::Initialize() {
    return vardo::Guarded("CVARDOSendDataInstruction::Initialize", false, [&] {
        m_protocol = "DEF_NOLINE";
        return true;
    });
}

CVARDOInstruction* CVARDOSendDataInstruction::Clone() const {
    auto* clone = new CVARDOSendDataInstruction;
    clone->CopyFrom(*this);
    return clone;
}

bool CVARDOSendDataInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return SendLineType<IMsgOnDataInstruction>(
        entry, firmwareVersion, "CVARDOSendDataInstruction::WriteToWorkTable - Failed to msg on data interface");
}
