// A router's state for tests: sub-devices behind the simulated device, and the network settings
// record (answered to the network settings read, 122) as the device writes it, for the router and
// for each sub-device.
#pragma once

#include "DeviceSimulator.h"

#include <array>
#include <string>
#include <vector>

namespace sim {

inline constexpr std::uint16_t kNetworkSettingsRecord = 122;

struct NetworkSettings {
    std::array<std::uint8_t, 6> mac{};
    std::string hostName;
    bool dhcp = false;
    std::string defaultIp;
    std::string defaultRouter;
    std::string defaultNetmask;
    std::string nameServer;
    std::string domain;
    std::array<std::uint8_t, 4> activeIp{};
    std::array<std::uint8_t, 4> activeRouter{};
    std::array<std::uint8_t, 4> activeNetmask{};
    // The name servers in use (none, one or two), which a unit reports after its active addresses.
    std::vector<std::array<std::uint8_t, 4>> activeNameServers;
};

// MAC address, host name with its zero byte, the length-prefixed fields (DHCP '0' or '1', default
// address, router, net mask, name server, host name, domain), then the active address, router and
// net mask as 32-bit numbers, low byte first (the arrays hold the parts in their dotted order),
// and the active name servers likewise.
Bytes EncodeNetworkSettings(const NetworkSettings& settings);

// Makes the simulated device a router with a sub-device at `address` (1 to 255) that answers
// through the installed handlers over its own state, which starts with `settings` as its network
// settings record. The state is the caller's to change, under DeviceSimulator::WithState.
std::shared_ptr<DeviceState> AddSubDevice(DeviceSimulator& device, std::uint8_t address,
                                          const NetworkSettings& settings);

} // namespace sim
