#include "app/model/instructions/CVARDOInstructionLookup.h"

namespace {

CVARDOInstructionLookup* gCurrent = nullptr;

} // namespace

void CVARDOInstructionLookup::SetCurrent(CVARDOInstructionLookup* lookup) {
    gCurrent = lookup;
}

CVARDOInstructionLookup* CVARDOInstructionLookup::GetCurrent() {
    return gCurrent;
}

BYTE CVARDOInstructionLookup::UnitCode(const CString& unit) {
    return gCurrent != nullptr ? gCurrent->GetUnitCodeFromString(unit) : kNoUnitCode;
}
