// The device's network variables as last read from the device (element NETWORK_VARIABLES,
// written and not read back).
#pragma once

#include "app/model/CVARDOOpaqueRecord.h"

class CVARDONetworkVariableCollection : public CVARDOOpaqueRecord<CVARDONetworkVariableCollection> {
public:
    // The collection holds no variable yet; nothing to delete.
    void RemoveAllVariables() {}

private:
    friend class CVARDOXmlRecord<CVARDONetworkVariableCollection>;
    static constexpr const char* kClassName = "CVARDONetworkVariableCollection";
};
