// When the frame's device and workspace commands are enabled: one row a command, over what the frame knows of
// the connection at the moment of the update. The rows are plain values and the rule a pure
// function, so that the whole table is checked without a window.
#pragma once

#include "afx/CString.h"

namespace vardo::frame {

// What a row needs; a row needs all of its bits.
enum CommandNeed : unsigned {
    kConnected = 1u << 0,        // the document reports a connected device
    kConnectionObject = 1u << 1, // the document holds a connection object
    kNotRestricted = 1u << 2,    // the log-in's access right is not 1 (restricted)
    kFirmware = 1u << 3,         // the connected device's firmware number is at least the row's
    kVirtualComLink = 1u << 4,   // the device is reached by TCP/IP, a serial line or a proxy
    kWirelessGateway = 1u << 5,  // the device's feature text holds " WT"
    kAdminMode = 1u << 6,        // the hidden administrator mode is on
    kProgramEntries = 1u << 7,   // the shown device program has entries
    kQuickConnect = 1u << 8,     // no workspace and no connected device: a quick connection may start
    kFirmwareFlag = 1u << 9,     // the connection's firmware step succeeded
    kWorkspaceOpen = 1u << 10,   // the document holds a workspace
    kWorkspaceModified = 1u << 11, // and it has unsaved changes
};

struct CommandRule {
    unsigned id;
    unsigned needs;
    int firmware; // the lowest firmware number, with kFirmware
};

// What the frame knows when its commands are updated.
struct CommandFacts {
    bool connected = false;
    bool connectionObject = false;
    int rightOfAccess = 0;
    // 0 when the program view has no connected device.
    int firmware = 0;
    CString connectionKind;
    CString featureText;
    bool adminMode = false;
    bool programEntries = false;
    bool quickConnectPossible = false;
    bool firmwareFlag = false;
    bool workspaceOpen = false;
    bool workspaceModified = false;
};

// The row of command `id`, or null when the command is not ruled by the table.
const CommandRule* FindCommandRule(unsigned id);
bool IsCommandEnabled(const CommandRule& rule, const CommandFacts& facts);

} // namespace vardo::frame
