// The network variables and the global variables sections of the documentation: a record for
// each variable asked by its index text 1 to the count, tagged with its name.
#pragma once

class CVARDOAutoDocOutput;
class CVARDOTroviBox;

class CVARDOAutoDocVariableSection {
public:
    // False, after its log line, when the device has no collection of that kind.
    static bool WriteNetworkVariables(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device);
    static bool WriteGlobalVariables(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device);
};
