/*
 * Matches value type texts to server codes, and copies or checks configurations by walking the
 * positions 1 to Count().
 */
#include "app/model/instructions/CVARDOModBusValueList.h"

#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOInstruction.h"

namespace {

constexpr int kModBusValueTypes = 8;

} // namespace

int CVARDOModBusValueList::GetValueTypeFromText(const CString& type) {
    // The code is the place in the name table, so the first name that matches decides it.
    for (int code = 0; code < kModBusValueTypes; ++code) {
        if (type.CompareNoCase(CVARDOInstruction::GetValueTypeName(code)) == 0)
            return code;
    }
    return -1;
}

void CVARDOModBusValueList::CopyPositions(const CVARDOModBusValueList& source, const char* where) {
    // With three configurations at "1", "2" and "5", position 3 is logged as missing and "5" is
    // not copied.
    for (int position = 1; position <= source.Count(); ++position) {
        const CVARDOModBusValueConfig* from = source.AtPosition(position);
        if (from == nullptr) {
            LogMissing(where);
            continue;
        }
        // The constructor gives the copy its own id, so the source's id is not carried over.
        auto* copy = new CVARDOModBusValueConfig;
        copy->SetIndex(vardo::DecimalText(position));
        copy->SetName(from->GetName());
        copy->SetUnit(from->GetUnit());
        copy->SetType(from->GetType());
        copy->SetFactor(from->GetFactor());
        Add(copy);
    }
}

bool CVARDOModBusValueList::HasKnownTypes(const char* where) const {
    for (int position = 1; position <= Count(); ++position) {
        const CVARDOModBusValueConfig* config = AtPosition(position);
        // A missing position is passed over here, because Send reports it itself.
        if (config != nullptr && GetValueTypeFromText(config->GetType()) < 0) {
            vardo::LogFailure(CString(where) + " - Invalid value type \"" + config->GetType() + "\" at position " +
                              vardo::DecimalText(position));
            return false;
        }
    }
    return true;
}

void CVARDOModBusValueList::LogMissing(const char* where) {
    vardo::LogFailure(CString(where) + " - Failed to get ModBus value config entry");
}
