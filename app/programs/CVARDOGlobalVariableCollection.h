// The device's global variables, keyed by their ID (element GLOBAL_VARIABLES, written and not
// read back by the device). A new collection holds the program's fixed set: the eight date and
// time parts (65001 to 65008), the two error states (65011, 65012) and the twenty time programs
// (65020 to 65039), named in the language active when it is created.
#pragma once

#include "app/programs/CVARDOGlobalVariable.h"
#include "app/programs/CVARDOVariableCollection.h"

class CVARDOGlobalVariableCollection : public CVARDOVariableCollection<CVARDOGlobalVariable> {
public:
    CVARDOGlobalVariableCollection();

    // A new ID, the names of the fixed set, and the fixed set in place of every variable.
    bool Initialize();

    void SetId(CString id) { CVARDOXml::Store(m_id, id); }

    bool AddAllGlobalTimeVariable();
    bool AddAllGlobalErrorVariables();
    bool AddAllGlobalTimeProgramVariables();
};
