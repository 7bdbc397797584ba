#include "DeviceHandlers.h"

#include "ApiCoreHandlers.h"
#include "BusHandlers.h"
#include "IOHandlers.h"
#include "ProgramHandlers.h"
#include "SettingBlockHandlers.h"

namespace sim {

InstalledDevice InstallDeviceHandlers(DeviceSimulator& device) {
    InstalledDevice installed;
    installed.flash = std::make_shared<FlashRing>();
    installed.upload = std::make_shared<VE24Module>();
    InstallApiCoreHandlers(device);
    InstallApiFlashHandlers(device, installed.flash);
    InstallSettingBlockHandlers(device);
    InstallIOHandlers(device);
    InstallBusHandlers(device);
    InstallProgramHandlers(device);
    InstallVE24ModuleHandlers(device, installed.upload);
    InstallVE24IOHandlers(device);
    installed.zav = InstallZAVGatewayHandlers(device);
    installed.receiver = InstallWirelessReceiverHandlers(device);
    return installed;
}

} // namespace sim
