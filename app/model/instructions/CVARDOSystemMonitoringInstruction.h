// The message instruction that reports on the device's working state: only the line it goes out on.
#pragma once

#include "app/model/instructions/CVARDOBaseInstruction.h"

class CVARDOSystemMonitoringInstruction : public CVARDOBaseInstruction {
public:
    CVARDOSystemMonitoringInstruction();

    // Protocol "DEF_NOLINE".
    bool Initialize();
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
};
