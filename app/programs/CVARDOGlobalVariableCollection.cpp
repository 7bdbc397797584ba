#include "app/programs/CVARDOGlobalVariableCollection.h"

#include "app/core/Vocabulary.h"

#include "zukcommon/CUniqueId.h"

#include <iterator>

namespace {

zuk::CUniqueId gGlobalVariableCollectionIds(0.4);

struct NamedVariable {
    int id;
    UINT stringId;
};

// The date and time parts, in the order of their IDs.
constexpr NamedVariable kTimeNames[] = {
    {65001, 33385}, {65002, 33384}, {65003, 33177}, {65004, 33178},
    {65005, 33179}, {65006, 33180}, {65007, 33665}, {65008, 33666},
};
constexpr UINT kErrorStatesText = 33592;
constexpr int kFirstErrorState = 65011;
constexpr int kErrorStates = 2;

// The name the fixed set gives the variable `id` in the active language: a date or time part's,
// an error state's; none for a time program. Every device's collection names its set anew.
CString FixedName(int id) {
    for (const NamedVariable& named : kTimeNames) {
        if (named.id == id)
            return vardo::LoadText(named.stringId);
    }
    CString name;
    if (id >= kFirstErrorState && id < kFirstErrorState + kErrorStates)
        name.Format("%s_%i", vardo::LoadText(kErrorStatesText).GetString(), id - kFirstErrorState + 1);
    return name;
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
        return AddRange(static_cast<int>(std::size(kTimeNames)), kTimeNames[0].id, 1,
                        "AddAllGlobalTimeVariable - Failed to add time variable with ID: ");
    });
}

bool CVARDOGlobalVariableCollection::AddAllGlobalErrorVariables() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::AddAllGlobalErrorVariables", false, [&] {
        return AddRange(kErrorStates, kFirstErrorState, 9,
                        "AddAllGlobalErrorVariables - Failed to add error variable with ID: ");
    });
}

bool CVARDOGlobalVariableCollection::AddAllGlobalTimeProgramVariables() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::AddAllGlobalTimeProgramVariables", false, [&] {
        return AddRange(20, 65020, 11, "AddAllGlobalTimeProgramVariables - Failed to add error variable with ID: ");
    });
}

bool CVARDOGlobalVariableCollection::AddRange(int count, int firstId, int firstIndex, const char* failure) {
    for (int i = 0; i < count; ++i) {
        auto variable = std::make_unique<CVARDOGlobalVariable>();
        const CString id = vardo::DecimalText(firstId + i);
        variable->SetId(id);
        variable->SetIndex(vardo::DecimalText(firstIndex + i));
        variable->SetName(FixedName(firstId + i));
        if (!AddVariable(variable.get())) {
            vardo::LogFailure("CVARDOGlobalVariableCollection::" + CString(failure) + id);
            return false;
        }
        variable.release();
    }
    return true;
}
