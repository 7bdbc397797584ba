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
