#include "app/ui/frame/FrameCommandRules.h"

#include <algorithm>
#include <iterator>

namespace vardo::frame {

namespace {

constexpr unsigned kAccess = kConnected | kNotRestricted;
constexpr unsigned kWireless = kConnected | kWirelessGateway | kNotRestricted;
constexpr unsigned kFirmwareNotRestricted = kFirmware | kNotRestricted;

// Sorted by id.
constexpr CommandRule kRules[] = {
    {32779, kWorkspaceOpen, 0},                              // save as
    {32819, kWorkspaceOpen, 0},                              // close (tool bar)
    {32825, kAccess, 0},                                     // restart the device
    {32837, kConnectionObject, 0},                           // read the device's programs
    {32838, kConnected, 0},                                  // refresh the page in front
    {32847, kConnected | kFirmwareFlag | kNotRestricted, 0}, // delete the measured data
    // Formatting the flash: the administrator mode, entered only while connected, is its gate.
    {32852, kConnected | kAdminMode, 0},
    {32864, kFirmwareNotRestricted, 2302},           // generate M-Bus instructions
    {32926, kWorkspaceOpen, 0},                      // close the workspace
    {32937, kFirmware, 1210},                        // ports definition
    {32938, kFirmware, 1300},                        // data block size
    {32940, kFirmwareNotRestricted, 1300},           // firmware upload
    {32946, kProgramEntries, 0},                     // flash reach
    {32947, kConnected, 0},                          // save configuration and calibration
    {32948, kAccess, 0},                             // load configuration and calibration
    {33412, kConnected, 0},                          // GSM reception strength
    {33538, kQuickConnect, 0},                       // quick connection
    {33550, kConnected, 0},                          // read all properties
    {33605, kWorkspaceOpen | kWorkspaceModified, 0}, // save the workspace
    {33701, kFirmware, 2200},                        // VE24 firmware upload
    {33725, kFirmwareNotRestricted, 2302},           // M-Bus scan
    {33726, kFirmwareNotRestricted, 2302},           // M-Bus automatic scan
    {33730, kAccess, 0},                             // delete and reset the device
    {33819, kAccess, 0},                             // administrator password
    {33820, kAccess, 0},                             // guest password
    {33821, kAccess | kFirmware, 2308},              // web access
    {33832, kFirmwareNotRestricted, 2402},           // Modbus and field-bus delay
    {33854, kAccess | kFirmware, 2502},              // R ERU scan options
    {33855, kWireless, 0},
    {33856, kWireless, 0},
    {33858, kWireless, 0},
    {33868, kAccess, 0}, // GSM status
    {33887, kWireless, 0},
    {33889, kWireless, 0},
    {33891, kAccess | kFirmware | kVirtualComLink, 2505}, // virtual COM port
    {33893, kAccess, 0},                                  // TCP/IP port
    // The SRAM reset asks before it runs and tells its result; the unit decides what a log-in may reset.
    {33936, kConnected | kFirmware, 2511},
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
