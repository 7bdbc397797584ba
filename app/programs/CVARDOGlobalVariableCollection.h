// The device's global variables as last read from the device (element GLOBAL_VARIABLES, written
// and not read back).
#pragma once

#include "app/model/CVARDOOpaqueRecord.h"

class CVARDOGlobalVariableCollection : public CVARDOOpaqueRecord<CVARDOGlobalVariableCollection> {
public:
    // The collection holds no variable yet; nothing to delete.
    void RemoveAllVariables() {}

private:
    friend class CVARDOXmlRecord<CVARDOGlobalVariableCollection>;
    static constexpr const char* kClassName = "CVARDOGlobalVariableCollection";
};
