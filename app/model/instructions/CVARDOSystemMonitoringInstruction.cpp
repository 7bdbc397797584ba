#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"

CVARDOSystemMonitoringInstruction::CVARDOSystemMonitoringInstruction()
    : CVARDOBaseInstruction("CVARDOSystemMonitoringInstruction") {
    Initialize();
}

bool CVARDOSystemMonitoringInstruction::Initialize() {
    return vardo::Guarded("CVARDOSystemMonitoringInstruction::Initialize", false, [&] {
        m_protocol = "DEF_NOLINE";
        return true;
    });
}

CVARDOInstruction* CVARDOSystemMonitoringInstruction::Clone() const {
    auto* clone = new CVARDOSystemMonitoringInstruction;
    clone->CopyFrom(*this);
    return clone;
}

bool CVARDOSystemMonitoringInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return SendLineType<IMsgOnWorkingInstruction>(
        entry, firmwareVersion,
        "CVARDOSystemMonitoringInstruction::WriteToWorkTable - Failed to msg on working instruction");
}
