// The whole simulated device in one call: every handler group on one simulator, all of them over
// the simulator's one device state, so that what one command writes another reads back. What
// does not live in the device state (the flash ring, the VE24 module's firmware upload, the
// ZAV gateway and the wireless receivers) is handed back for the test to fill and read.
#pragma once

#include "ApiFlashHandlers.h"
#include "DeviceSimulator.h"
#include "VE24ModuleHandlers.h"
#include "WirelessReceiverHandlers.h"
#include "ZAVGatewayHandlers.h"

#include <memory>

namespace sim {

struct InstalledDevice {
    std::shared_ptr<FlashRing> flash;
    std::shared_ptr<VE24Module> upload;
    std::shared_ptr<ZAVGateway> zav;
    std::shared_ptr<WirelessReceiver> receiver;
};

InstalledDevice InstallDeviceHandlers(DeviceSimulator& device);

} // namespace sim
