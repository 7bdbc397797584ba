#include "app/ui/frame/FrameCommandRules.h"

#include "app/ui/Resource.h"

#include <algorithm>
#include <iterator>

namespace vardo::frame {

namespace {

constexpr unsigned kAccess = kConnected | kNotRestricted;
constexpr unsigned kWireless = kConnected | kWirelessGateway | kNotRestricted;
constexpr unsigned kFirmwareNotRestricted = kFirmware | kNotRestricted;

// Sorted by id.
constexpr CommandRule kRules[] = {
    {ID_VARDO_SAVE_AS, kWorkspaceOpen, 0},
    {ID_VARDO_CLOSE_ACTIVE_WORKSPACE, kWorkspaceOpen, 0},
    {ID_VARDO_RESTART_DEVICE, kAccess, 0},
    {ID_VARDO_READ_PROGRAMS, kConnectionObject, 0},
    {ID_VARDO_REFRESH_CURRENT_PAGE, kConnected, 0},
    {ID_VARDO_REMOVE_MEASURED_DATA, kConnected | kFirmwareFlag | kNotRestricted, 0},
    // Formatting the flash: the administrator mode, entered only while connected, is its gate.
    {ID_VARDO_FLASH_INITIALIZE, kConnected | kAdminMode | kNotRestricted, 0},
    {ID_VARDO_MBUS_GENERATE, kFirmwareNotRestricted, 2302},
    {ID_VARDO_CLOSE_WORKSPACE, kWorkspaceOpen, 0},
    {ID_VARDO_PORTS_DEFINITION, kFirmwareNotRestricted, 1210},
    {ID_VARDO_DATA_BLOCK_SIZE, kFirmwareNotRestricted, 1300},
    {ID_VARDO_FIRMWARE_UPLOAD, kFirmwareNotRestricted, 1300},
    {ID_VARDO_FLASH_REACH, kProgramEntries, 0},
    {ID_VARDO_SAVE_CONFIGURATION, kConnected, 0},
    {ID_VARDO_LOAD_CONFIGURATION, kAccess, 0},
    {ID_VARDO_GSM_STRENGTH, kConnected, 0},
    {ID_VARDO_QUICK_CONNECT, kQuickConnect, 0},
    {ID_VARDO_READ_ALL_FROM_DEVICE, kConnected, 0},
    {ID_VARDO_SAVE_WORKSPACE, kWorkspaceOpen | kWorkspaceModified, 0},
    {ID_VARDO_VE24_FIRMWARE_UPLOAD, kFirmwareNotRestricted, 2200},
    {ID_VARDO_MBUS_SCAN, kFirmwareNotRestricted, 2302},
    {ID_VARDO_MBUS_AUTO_SCAN, kFirmwareNotRestricted, 2302},
    {ID_VARDO_DEVICE_ALL_REMOVE, kAccess, 0},
    {ID_VARDO_CHANGE_ADMIN_PASSWORD, kAccess, 0},
    {ID_VARDO_CHANGE_GUEST_PASSWORD, kAccess, 0},
    {ID_VARDO_CHANGE_WEB_ACCESS, kAccess | kFirmware, 2308},
    {ID_VARDO_MODBUS_DELAY, kFirmwareNotRestricted, 2402},
    {ID_VARDO_RERU_SCAN_OPTIONS, kAccess | kFirmware, 2502},
    {ID_VARDO_RERU_SCAN, kWireless, 0},
    {ID_VARDO_RERU_SETTINGS, kWireless, 0},
    {ID_VARDO_RERU_MANAGE, kWireless, 0},
    {ID_VARDO_GSM_STATUS, kAccess, 0},
    {ID_VARDO_RERU_CONVERT, kWireless, 0},
    {ID_VARDO_RERU_UPDATE, kWireless, 0},
    {ID_VARDO_VIRTUAL_COM, kAccess | kFirmware | kVirtualComLink, 2505},
    {ID_VARDO_TCPIP_PORT, kAccess, 0},
    // The SRAM reset asks before it runs and tells its result; the unit decides what a log-in may reset.
    {ID_VARDO_SRAM_RESET, kConnected | kFirmwareNotRestricted, 2511},
};

bool IsVirtualComLink(const CString& kind) {
    return kind.CompareNoCase("TCP_IP") == 0 || kind.CompareNoCase("SERIAL") == 0 ||
           kind.CompareNoCase("PROXY") == 0;
}

} // namespace

const CommandRule* FindCommandRule(unsigned id) {
    const auto* found = std::lower_bound(std::begin(kRules), std::end(kRules), id,
                                         [](const CommandRule& rule, unsigned wanted) { return rule.id < wanted; });
    return found != std::end(kRules) && found->id == id ? found : nullptr;
}

bool IsCommandEnabled(const CommandRule& rule, const CommandFacts& facts) {
    const struct {
        unsigned need;
        bool holds;
    } checks[] = {
        {kConnected, facts.connected},
        {kConnectionObject, facts.connectionObject},
        {kNotRestricted, facts.rightOfAccess != 1},
        {kFirmware, facts.firmware >= rule.firmware},
        {kVirtualComLink, IsVirtualComLink(facts.connectionKind)},
        {kWirelessGateway, facts.featureText.Find(" WT") >= 0},
        {kAdminMode, facts.adminMode},
        {kProgramEntries, facts.programEntries},
        {kQuickConnect, facts.quickConnectPossible},
        {kFirmwareFlag, facts.firmwareFlag},
        {kWorkspaceOpen, facts.workspaceOpen},
        {kWorkspaceModified, facts.workspaceModified},
    };
    return std::all_of(std::begin(checks), std::end(checks),
                       [&](const auto& check) { return (rule.needs & check.need) == 0 || check.holds; });
}

} // namespace vardo::frame
