#include "app/programs/CVARDONetworkVariableCollection.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/CVARDOIdCheck.h"

#include "zukcommon/CUniqueId.h"

namespace {

zuk::CUniqueId gVariableCollectionIds(0.4);

} // namespace

CVARDONetworkVariableCollection::CVARDONetworkVariableCollection() {
    Initialize();
}

CVARDONetworkVariableCollection::~CVARDONetworkVariableCollection() {
    RemoveAllVariables();
}

bool CVARDONetworkVariableCollection::Initialize() {
    return vardo::Guarded("CVARDONetworkVariableCollection::Initialize", false, [&] {
        m_id = gVariableCollectionIds.CreateId();
        return true;
    });
}

zuk::CXmlHandler* CVARDONetworkVariableCollection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDONetworkVariableCollection::startElement", zuk::gSwallowTagSet,
                          [&] { return Child(event); });
}

zuk::CXmlHandler* CVARDONetworkVariableCollection::Child(const StartElementEvent& event) {
    if (getString(event) != "NETWORK_VARIABLE")
        return zuk::gSwallowTagSet;
    const CString id = getAttribute("ID", event).c_str();
    if (id.IsEmpty())
        return zuk::gSwallowTagSet;
    CVARDONetworkVariable* variable = new CVARDONetworkVariable;
    variable->SetId(id);
    AddVariable(variable);
    return variable;
}

bool CVARDONetworkVariableCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDONetworkVariableCollection::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent);
        for (int index = 1; index <= GetCount(); ++index) {
            const CVARDONetworkVariable* variable = GetVariableWitIndex(vardo::DecimalText(index));
            if (variable != nullptr && !variable->streamElement(stream, "NETWORK_VARIABLE", indent + 1))
                return false;
        }
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}

bool CVARDONetworkVariableCollection::AddVariable(CVARDONetworkVariable* variable) {
    return vardo::Guarded("CVARDONetworkVariableCollection::AddVariable", false, [&] {
        if (!vardo::CanAddWithId("CVARDONetworkVariableCollection::AddVariable", "network variable", variable))
            return false;
        m_variables.Put(variable->GetId(), variable);
        return true;
    });
}

bool CVARDONetworkVariableCollection::RemoveAllVariables() {
    return vardo::Guarded("CVARDONetworkVariableCollection::RemoveAllVariables", false, [&] {
        m_variables.RemoveAll();
        return true;
    });
}

bool CVARDONetworkVariableCollection::RemoveVariableWithId(CString id) {
    return vardo::Guarded("CVARDONetworkVariableCollection::RemoveVariableWithId", false,
                          [&] { return m_variables.Remove(id); });
}

CVARDONetworkVariable* CVARDONetworkVariableCollection::GetVariableWithId(CString id) const {
    return vardo::Guarded("CVARDONetworkVariableCollection::GetVariableWithId",
                          static_cast<CVARDONetworkVariable*>(nullptr), [&] { return m_variables.Get(id); });
}

CVARDONetworkVariable* CVARDONetworkVariableCollection::GetVariableWitIndex(CString index) const {
    return vardo::Guarded("CVARDONetworkVariableCollection::GetVariableWitIndex",
                          static_cast<CVARDONetworkVariable*>(nullptr), [&] {
                              return m_variables.FindIf([&](const CString&, CVARDONetworkVariable* each) {
                                  return each->GetIndex().CompareNoCase(index) == 0;
                              });
                          });
}

CVARDONetworkVariable* CVARDONetworkVariableCollection::GetVariableAt(int& position) const {
    return vardo::Guarded("CVARDONetworkVariableCollection::GetVariableAt",
                          static_cast<CVARDONetworkVariable*>(nullptr), [&] { return m_variables.At(position); });
}
