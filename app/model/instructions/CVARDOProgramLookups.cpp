#include "app/model/instructions/CVARDOProgramLookups.h"

namespace {

CVARDOProgramLookups* gLookups = nullptr;

} // namespace

void CVARDOProgramLookups::Set(CVARDOProgramLookups* lookups) {
    gLookups = lookups;
}

CVARDOProgramLookups* CVARDOProgramLookups::Get() {
    return gLookups;
}

BYTE CVARDOProgramLookups::UnitCode(const CString& unit) {
    return gLookups != nullptr ? gLookups->GetUnitCodeFromString(unit) : kNoUnitCode;
}
