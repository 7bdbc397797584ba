// The message instruction that sends data: only the line it goes out on.
#pragma once

#include "app/model/instructions/CVARDOBaseInstruction.h"

class CVARDOSendDataInstruction : public CVARDOBaseInstruction {
public:
    CVARDOSendDataInstruction();

    // Protocol "DEF_NOLINE".
    bool Initialize();
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
};
