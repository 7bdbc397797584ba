// The field table of the unit's modem record, which the configuration's modem page and the
// assistant's page share: the baud rates the unit's modem line takes, "0" for the modem's own.
#pragma once

#include <span>

class CVARDOModemFields {
public:
    static std::span<const char* const> BaudRates();
};
