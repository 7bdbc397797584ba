// Reading a digital state input of the device (type 3).
#pragma once

#include "app/model/instructions/CVARDOInvertedInputInstruction.h"

class CVARDOStateInstruction : public CVARDOInvertedInputInstruction {
public:
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOStateInstruction& other);
};
