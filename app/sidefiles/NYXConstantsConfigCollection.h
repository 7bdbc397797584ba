// The device's constants (element CONSTANTS of the device's configuration, and the constants
// file .cst), in ascending ID order.
#pragma once

#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXIdKeyedCollection.h"

class NYXConstantsConfigCollection : public NYXIdKeyedCollection<NYXConstantsConfigCollection, NYXConstantsConfig> {
public:
    static constexpr const char* kClassName = "NYXConstantsConfigCollection";
    static constexpr const char* kRootTag = "CONSTANTS";
    static constexpr const char* kEntryTag = "CONSTANT";
};
