// The OBIS dictionaries of the data file by medium code (0 abstract objects, 1 electricity); the
// map owns them.
#pragma once

#include "app/sidefiles/OBISDefs.h"

#include <cstdint>
#include <map>
#include <memory>

class OBISDefsMap : public std::map<std::uint32_t, std::unique_ptr<OBISDefs>> {
public:
    // The dictionary of the medium, or none.
    OBISDefs* GetDefs(std::uint32_t medium) const {
        const auto found = find(medium);
        return found != end() ? found->second.get() : nullptr;
    }
};
