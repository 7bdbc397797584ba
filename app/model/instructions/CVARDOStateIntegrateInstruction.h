// Integrating a digital state input over time on the device (type 5).
#pragma once

#include "app/model/instructions/CVARDOInvertedInputInstruction.h"

class CVARDOStateIntegrateInstruction : public CVARDOInvertedInputInstruction {
public:
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOStateIntegrateInstruction& other);
};
