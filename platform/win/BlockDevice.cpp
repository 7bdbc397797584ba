#include "win/BlockDevice.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace win {

namespace {

std::string SysfsWord(const std::string& file) {
    std::ifstream in(file);
    std::string word;
    in >> word;
    return word;
}

std::string ResolvedSysfsPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

bool SysfsEntryExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// A bus component of a sysfs path: "usb2", "2-1", "mmc0", "mmc0:aaaa", "mmc_host", "sdio...".
bool IsCardBusComponent(const std::string& component) {
    return component.rfind("usb", 0) == 0 || component.rfind("mmc", 0) == 0 || component.rfind("sdio", 0) == 0;
}

} // namespace

BlockDevice BlockDevice::Read(unsigned major, unsigned minor, const std::string& sysRoot) {
    BlockDevice device;
    std::string path = ResolvedSysfsPath(sysRoot + "/dev/block/" + std::to_string(major) + ":" + std::to_string(minor));
    if (path.empty())
        return device;
    if (SysfsEntryExists(path + "/partition"))
        path = path.substr(0, path.find_last_of('/'));
    device.m_exists = true;
    device.m_diskPath = path;
    device.m_removableFlag = SysfsWord(path + "/removable") == "1";
    const std::string blockSize = SysfsWord(path + "/queue/logical_block_size");
    if (!blockSize.empty() && blockSize.find_first_not_of("0123456789") == std::string::npos && blockSize.size() < 9)
        device.m_logicalBlockSize = static_cast<DWORD>(std::stoul(blockSize));
    return device;
}

bool BlockDevice::CountsAsRemovable(bool removableFlag, const std::string& diskPath) {
    if (removableFlag)
        return true;
    for (std::size_t from = 0; from < diskPath.size();) {
        std::size_t to = diskPath.find('/', from);
        if (to == std::string::npos)
            to = diskPath.size();
        if (IsCardBusComponent(diskPath.substr(from, to - from)))
            return true;
        from = to + 1;
    }
    return false;
}

} // namespace win
