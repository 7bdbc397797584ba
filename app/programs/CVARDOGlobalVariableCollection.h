// The device's global variables, keyed by their ID (element GLOBAL_VARIABLES, written and not
// read back by the device). A new collection holds the program's fixed set: the eight date and
// time parts (65001 to 65008), the two error states (65011, 65012) and the twenty time programs
// (65020 to 65039), named in the language active when it is created. Written in INDEX order
// from "1" on, so a variable whose INDEX leaves a gap, or repeats one, is not written.
#pragma once

#include "app/model/CVARDOOwnedMap.h"
#include "app/programs/CVARDOGlobalVariable.h"

#include "afx/CMapStringToString.h"

#include <memory>

class CVARDOGlobalVariableCollection : public zuk::CXmlHandler {
public:
    CVARDOGlobalVariableCollection();
    ~CVARDOGlobalVariableCollection() override;
    CVARDOGlobalVariableCollection(const CVARDOGlobalVariableCollection&) = delete;
    CVARDOGlobalVariableCollection& operator=(const CVARDOGlobalVariableCollection&) = delete;

    // A new ID, the names of the fixed set, and the fixed set in place of every variable.
    bool Initialize();

    // A GLOBAL_VARIABLE element with an ID becomes a variable that reads the element's
    // children, replacing one of the same ID; any other child is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }

    // The collection takes ownership on success; a variable under the same ID is replaced.
    bool AddVariable(CVARDOGlobalVariable* variable);
    bool RemoveAllVariables();
    // Exact ID.
    bool RemoveVariableWithId(CString id);
    CVARDOGlobalVariable* GetVariableWithId(CString id) const;
    // The first variable whose INDEX text equals `index` without regard to case.
    CVARDOGlobalVariable* GetVariableWitIndex(CString index) const;
    // The variable at `position` of the map's order, from 0.
    CVARDOGlobalVariable* GetVariableAt(int position) const;
    int GetCount() const { return m_variables.GetCount(); }

    bool AddAllGlobalTimeVariable();
    bool AddAllGlobalErrorVariables();
    bool AddAllGlobalTimeProgramVariables();

private:
    zuk::CXmlHandler* Child(const StartElementEvent& event);
    void FillNames();
    // `count` variables with the IDs from `firstId` and the INDEX texts from `firstIndex`, named
    // from the names table; false after logging `failure` and the ID at the first refused.
    bool AddRange(int count, int firstId, int firstIndex, const char* failure);

    zuk::CXmlString m_id;
    CMapStringToString m_names{10};
    CVARDOOwnedMap<CVARDOGlobalVariable> m_variables;
};
