// What sysfs tells of a block device (a disk or one of its partitions): whether it is a
// removable medium and the size of its logical blocks. A partition has these of its disk.
#pragma once

#include "win/WinTypes.h"

#include <string>

namespace win {

class BlockDevice {
public:
    // The device `major`:`minor` below the sysfs root `sysRoot` ("/sys", or a recorded tree).
    static BlockDevice Read(unsigned major, unsigned minor, const std::string& sysRoot = "/sys");

    // A medium counts as removable when the kernel says so or when its disk hangs on a USB,
    // MMC or SD bus (card readers often call their cards fixed).
    static bool CountsAsRemovable(bool removableFlag, const std::string& diskPath);

    bool Exists() const { return m_exists; }
    bool IsRemovable() const { return m_exists && CountsAsRemovable(m_removableFlag, m_diskPath); }
    // 0 when sysfs does not tell it.
    DWORD LogicalBlockSize() const { return m_logicalBlockSize; }

private:
    bool m_exists = false;
    bool m_removableFlag = false;
    // The disk's resolved sysfs path, which names the buses it hangs on.
    std::string m_diskPath;
    DWORD m_logicalBlockSize = 0;
};

} // namespace win
