// The device's network variables as last read from the device, keyed by the variable's ID
// (element NETWORK_VARIABLES). Written in INDEX order from "1" on, so a variable whose INDEX
// leaves a gap, or repeats one, is not written.
#pragma once

#include "app/model/CVARDOOwnedMap.h"
#include "app/programs/CVARDONetworkVariable.h"

class CVARDONetworkVariableCollection : public zuk::CXmlHandler {
public:
    CVARDONetworkVariableCollection();
    ~CVARDONetworkVariableCollection() override;
    CVARDONetworkVariableCollection(const CVARDONetworkVariableCollection&) = delete;
    CVARDONetworkVariableCollection& operator=(const CVARDONetworkVariableCollection&) = delete;

    bool Initialize();

    // A NETWORK_VARIABLE element with an ID becomes a variable that reads the element's
    // children; any other child is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetId() const { return CVARDOXml::Text(m_id); }

    // The collection takes ownership on success; a variable under the same ID is replaced.
    bool AddVariable(CVARDONetworkVariable* variable);
    bool RemoveAllVariables();
    // Exact ID.
    bool RemoveVariableWithId(CString id);
    CVARDONetworkVariable* GetVariableWithId(CString id) const;
    // The first variable whose INDEX text equals `index` without regard to case.
    CVARDONetworkVariable* GetVariableWitIndex(CString index) const;
    // The variable at `position` of the map's order, from 0.
    CVARDONetworkVariable* GetVariableAt(int& position) const;
    int GetCount() const { return m_variables.GetCount(); }

private:
    zuk::CXmlHandler* Child(const StartElementEvent& event);

    zuk::CXmlString m_id;
    CVARDOOwnedMap<CVARDONetworkVariable> m_variables;
};
