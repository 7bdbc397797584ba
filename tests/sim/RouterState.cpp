/*
 * Builds the network settings record byte by byte and hangs sub-devices, each with its own state
 * that starts with such a record, on a simulated device.
 */
#include "RouterState.h"

namespace sim {

namespace {

// The length goes into one byte, so the text may have at most 255 bytes. "lan" becomes 3, 'l',
// 'a', 'n'; an empty text is a single zero byte.
void PutField(Bytes& record, const std::string& text) {
    record.push_back(static_cast<std::uint8_t>(text.size()));
    record.insert(record.end(), text.begin(), text.end());
}

} // namespace

Bytes EncodeNetworkSettings(const NetworkSettings& settings) {
    Bytes record(settings.mac.begin(), settings.mac.end());
    record.insert(record.end(), settings.hostName.begin(), settings.hostName.end());
    record.push_back(0);
    PutField(record, settings.dhcp ? "1" : "0");
    for (const std::string* text : {&settings.defaultIp, &settings.defaultRouter, &settings.defaultNetmask,
                                    &settings.nameServer, &settings.hostName, &settings.domain})
        PutField(record, *text);
    // Each active address is one 32-bit number, low byte first: the last part comes first.
    for (const auto* address : {&settings.activeIp, &settings.activeRouter, &settings.activeNetmask})
        record.insert(record.end(), address->rbegin(), address->rend());
    // No count goes before them: the record just grows by 4 bytes per server.
    for (const auto& address : settings.activeNameServers)
        record.insert(record.end(), address.rbegin(), address.rend());
    return record;
}

std::shared_ptr<DeviceState> AddSubDevice(DeviceSimulator& device, std::uint8_t address,
                                          const NetworkSettings& settings) {
    auto subDevice = std::make_shared<DeviceState>();
    subDevice->records[kNetworkSettingsRecord] = EncodeNetworkSettings(settings);
    // The record is in place before the state can be reached through the device. An entry already
    // at this address is replaced.
    device.WithState([&](DeviceState& state) { state.subDevices[address] = subDevice; });
    return subDevice;
}

} // namespace sim
