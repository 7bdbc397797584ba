#include "app/programs/CVARDOGlobalVariableCollection.h"

#include "app/core/Vocabulary.h"

#include "zukcommon/CUniqueId.h"

#include <array>
#include <iterator>
#include <span>

namespace {

zuk::CUniqueId gGlobalVariableCollectionIds(0.4);

// A variable of the fixed set: its ID, its INDEX text and how its name is made.
struct FixedVariable {
    CString id;
    CString index;
    // The text of the name in the active language; 0 for none.
    UINT stringId = 0;
    // What follows that text: an error state's number.
    const char* suffix = "";
};

// The date and time parts' texts, in the order of their IDs from 65001.
constexpr UINT kTimeNames[] = {33385, 33384, 33177, 33178, 33179, 33180, 33665, 33666};
constexpr std::size_t kTimeParts = std::size(kTimeNames);
constexpr UINT kErrorStatesText = 33592;
constexpr std::size_t kErrorStates = 2;
constexpr std::size_t kTimePrograms = 20;
constexpr std::size_t kFixedCount = kTimeParts + kErrorStates + kTimePrograms;

FixedVariable Fixed(int id, int index, UINT stringId = 0, const char* suffix = "") {
    return {vardo::DecimalText(id), vardo::DecimalText(index), stringId, suffix};
}

// The fixed set in ID order, its texts formatted once for every device's collection: the date
// and time parts (65001 on, INDEX 1 on), the error states (65011 on, INDEX 9 on) and the time
// programs (65020 on, INDEX 11 on).
const std::array<FixedVariable, kFixedCount>& FixedSet() {
    static const std::array<FixedVariable, kFixedCount> set = [] {
        std::array<FixedVariable, kFixedCount> made;
        std::size_t at = 0;
        for (std::size_t i = 0; i < kTimeParts; ++i, ++at)
            made[at] = Fixed(65001 + static_cast<int>(i), 1 + static_cast<int>(i), kTimeNames[i]);
        made[at++] = Fixed(65011, 9, kErrorStatesText, "_1");
        made[at++] = Fixed(65012, 10, kErrorStatesText, "_2");
        for (std::size_t i = 0; i < kTimePrograms; ++i, ++at)
            made[at] = Fixed(65020 + static_cast<int>(i), 11 + static_cast<int>(i));
        return made;
    }();
    return set;
}

std::span<const FixedVariable> FixedRange(std::size_t first, std::size_t count) {
    return std::span<const FixedVariable>(FixedSet()).subspan(first, count);
}

// The name the fixed set gives a variable in the active language: every device's collection
// names its set anew.
CString FixedName(const FixedVariable& fixed) {
    if (fixed.stringId == 0)
        return CString();
    return vardo::LoadText(fixed.stringId) + fixed.suffix;
}

// The variables of `range` of the fixed set, named as it names them; false after logging
// `failure` and the ID at the first that `collection` refuses.
bool AddRange(CVARDOGlobalVariableCollection& collection, std::span<const FixedVariable> range, const char* failure) {
    for (const FixedVariable& fixed : range) {
        auto variable = std::make_unique<CVARDOGlobalVariable>();
        variable->SetId(fixed.id);
        variable->SetIndex(fixed.index);
        variable->SetName(FixedName(fixed));
        if (!collection.AddVariable(variable.get())) {
            vardo::LogFailure("CVARDOGlobalVariableCollection::" + CString(failure) + fixed.id);
            return false;
        }
        variable.release();
    }
    return true;
}

} // namespace

CVARDOGlobalVariableCollection::CVARDOGlobalVariableCollection()
    : CVARDOVariableCollection("CVARDOGlobalVariableCollection", "GLOBAL_VARIABLE") {
    Initialize();
}

bool CVARDOGlobalVariableCollection::Initialize() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::Initialize", false, [&] {
        m_id = gGlobalVariableCollectionIds.CreateId();
        const char* failure = nullptr;
        if (!RemoveAllVariables() || !AddAllGlobalTimeVariable())
            failure = "Failed to add all time variables";
        else if (!AddAllGlobalErrorVariables())
            failure = "Failed to add all error variables";
        else if (!AddAllGlobalTimeProgramVariables())
            failure = "Failed to add all global time programs";
        if (failure != nullptr)
            vardo::LogFailure(CString("CVARDOGlobalVariableCollection::Initialize - ") + failure);
        return failure == nullptr;
    });
}

bool CVARDOGlobalVariableCollection::AddAllGlobalTimeVariable() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::AddAllGlobalTimeVariable", false, [&] {
        return AddRange(*this, FixedRange(0, kTimeParts),
                        "AddAllGlobalTimeVariable - Failed to add time variable with ID: ");
    });
}

bool CVARDOGlobalVariableCollection::AddAllGlobalErrorVariables() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::AddAllGlobalErrorVariables", false, [&] {
        return AddRange(*this, FixedRange(kTimeParts, kErrorStates),
                        "AddAllGlobalErrorVariables - Failed to add error variable with ID: ");
    });
}

bool CVARDOGlobalVariableCollection::AddAllGlobalTimeProgramVariables() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::AddAllGlobalTimeProgramVariables", false, [&] {
        return AddRange(*this, FixedRange(kTimeParts + kErrorStates, kTimePrograms),
                        "AddAllGlobalTimeProgramVariables - Failed to add error variable with ID: ");
    });
}
