#include "app/programs/CVARDOGlobalVariableCollection.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOIdCheck.h"

#include "zukcommon/CUniqueId.h"

namespace {

zuk::CUniqueId gGlobalVariableCollectionIds(0.4);

struct NamedVariable {
    const char* id;
    UINT stringId;
};

// The date and time parts, in the order of their IDs.
constexpr NamedVariable kTimeNames[] = {
    {"65001", 33385}, {"65002", 33384}, {"65003", 33177}, {"65004", 33178},
    {"65005", 33179}, {"65006", 33180}, {"65007", 33665}, {"65008", 33666},
};
constexpr UINT kErrorStatesText = 33592;

} // namespace

CVARDOGlobalVariableCollection::CVARDOGlobalVariableCollection() {
    Initialize();
}

CVARDOGlobalVariableCollection::~CVARDOGlobalVariableCollection() {
    RemoveAllVariables();
}

bool CVARDOGlobalVariableCollection::Initialize() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::Initialize", false, [&] {
        m_id = gGlobalVariableCollectionIds.CreateId();
        FillNames();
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

void CVARDOGlobalVariableCollection::FillNames() {
    m_names.RemoveAll();
    for (const NamedVariable& named : kTimeNames)
        m_names.SetAt(named.id, vardo::LoadText(named.stringId));
    const CString errorStates = vardo::LoadText(kErrorStatesText);
    for (int number : {1, 2}) {
        CString name;
        name.Format("%s_%i", errorStates.GetString(), number);
        m_names.SetAt(vardo::DecimalText(65010 + number), name);
    }
}

bool CVARDOGlobalVariableCollection::AddAllGlobalTimeVariable() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::AddAllGlobalTimeVariable", false, [&] {
        return AddRange(8, 65001, 1, "AddAllGlobalTimeVariable - Failed to add time variable with ID: ");
    });
}

bool CVARDOGlobalVariableCollection::AddAllGlobalErrorVariables() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::AddAllGlobalErrorVariables", false, [&] {
        return AddRange(2, 65011, 9, "AddAllGlobalErrorVariables - Failed to add error variable with ID: ");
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
        CString name;
        if (m_names.Lookup(id, name))
            variable->SetName(name);
        if (!AddVariable(variable.get())) {
            vardo::LogFailure("CVARDOGlobalVariableCollection::" + CString(failure) + id);
            return false;
        }
        variable.release();
    }
    return true;
}

zuk::CXmlHandler* CVARDOGlobalVariableCollection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOGlobalVariableCollection::startElement", zuk::gSwallowTagSet,
                          [&] { return Child(event); });
}

zuk::CXmlHandler* CVARDOGlobalVariableCollection::Child(const StartElementEvent& event) {
    if (getString(event) != "GLOBAL_VARIABLE")
        return zuk::gSwallowTagSet;
    const CString id = getAttribute("ID", event).c_str();
    if (id.IsEmpty())
        return zuk::gSwallowTagSet;
    auto variable = std::make_unique<CVARDOGlobalVariable>();
    variable->SetId(id);
    if (!AddVariable(variable.get()))
        return zuk::gSwallowTagSet;
    return variable.release();
}

bool CVARDOGlobalVariableCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOGlobalVariableCollection::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent);
        for (int index = 1; index <= GetCount(); ++index) {
            const CVARDOGlobalVariable* variable = GetVariableWitIndex(vardo::DecimalText(index));
            if (variable != nullptr && !variable->streamElement(stream, "GLOBAL_VARIABLE", indent + 1))
                return false;
        }
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}

bool CVARDOGlobalVariableCollection::AddVariable(CVARDOGlobalVariable* variable) {
    return vardo::Guarded("CVARDOGlobalVariableCollection::AddVariable", false, [&] {
        // The texts are those of the network variables, whose collection this one follows.
        if (!vardo::CanAddWithId("CVARDOGlobalVariableCollection::AddVariable", "network variable", variable))
            return false;
        m_variables.Put(variable->GetId(), variable);
        return true;
    });
}

bool CVARDOGlobalVariableCollection::RemoveAllVariables() {
    return vardo::Guarded("CVARDOGlobalVariableCollection::RemoveAllVariables", false, [&] {
        m_variables.RemoveAll();
        return true;
    });
}

bool CVARDOGlobalVariableCollection::RemoveVariableWithId(CString id) {
    return vardo::Guarded("CVARDOGlobalVariableCollection::RemoveVariableWithId", false,
                          [&] { return m_variables.Remove(id); });
}

CVARDOGlobalVariable* CVARDOGlobalVariableCollection::GetVariableWithId(CString id) const {
    return vardo::Guarded("CVARDOGlobalVariableCollection::GetVariableWithId",
                          static_cast<CVARDOGlobalVariable*>(nullptr), [&] { return m_variables.Get(id); });
}

CVARDOGlobalVariable* CVARDOGlobalVariableCollection::GetVariableWitIndex(CString index) const {
    return vardo::Guarded("CVARDOGlobalVariableCollection::GetVariableWitIndex",
                          static_cast<CVARDOGlobalVariable*>(nullptr), [&] {
                              return m_variables.FindIf([&](const CString&, CVARDOGlobalVariable* each) {
                                  return each->GetIndex().CompareNoCase(index) == 0;
                              });
                          });
}

CVARDOGlobalVariable* CVARDOGlobalVariableCollection::GetVariableAt(int position) const {
    return vardo::Guarded("CVARDOGlobalVariableCollection::GetVariableAt",
                          static_cast<CVARDOGlobalVariable*>(nullptr), [&] { return m_variables.At(position); });
}
