// The text file that maps each old table ID of a renumbering to its new one, so that systems
// reading the device's values by ID can follow the change. Lines end with CR LF.
#pragma once

#include "afx/CString.h"
#include "zukcommon/CDateTime.h"

#include <map>

class CVARDOIdMapFile {
public:
    // The device lines of the file; only written for a connected device.
    struct Device {
        CString name;
        CString mac;
    };

    // The creation time, the firmware number, the device when one is connected, then one line
    // "old new" per pair in ascending order of the old ID.
    static CString Text(const std::map<int, int>& pairs, const zuk::CDateTime& created, int firmware,
                        const Device* device);
    static bool Write(const CString& path, const CString& text);
};
