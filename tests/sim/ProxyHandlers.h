// A proxy server in front of devices, as far as its log-in goes: the greeting (6000) with the
// user name enciphered under the proxy key, a challenge (6001) of three words enciphered under
// the user's password, and the answer (6002) with the device number, answered with the code the
// test chose for that account.
#pragma once

#include "DeviceSimulator.h"

#include <string>

namespace sim {

inline constexpr const char* kProxyKey = "Px5$Wn9qE2r!Hd6k";

struct ProxyAccount {
    std::string user;
    std::string password;
    std::uint32_t deviceNumber = 0;
    // The answer to a correct log-in: 1 or 2 let it through, negative codes refuse it.
    std::int16_t verdict = 2;
};

void InstallProxyHandlers(DeviceSimulator& proxy, const ProxyAccount& account);

} // namespace sim
