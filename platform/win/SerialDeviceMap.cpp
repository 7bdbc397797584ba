/*
 * Translates a port name to a device path in two ways. A COM name with a number above 0 is
 * accepted at once, with its path from the registry or a default, and without a check that the
 * device exists; another name is converted to a path and accepted only if that is a character
 * device.
 */
#include "win/SerialDeviceMap.h"

#include "win/Registry.h"

#include <cctype>
#include <cstring>
#include <sys/stat.h>

namespace win {
namespace {

constexpr const char kDevicePrefix[] = "\\\\.\\";
constexpr const char kDeviceMapKey[] = "HARDWARE\\DEVICEMAP\\SERIALCOMM";

// The port number of "COM<n>", or 0.
unsigned PortNumber(const char* name) {
    if (std::strlen(name) < 4 || std::toupper(static_cast<unsigned char>(name[0])) != 'C' ||
        std::toupper(static_cast<unsigned char>(name[1])) != 'O' ||
        std::toupper(static_cast<unsigned char>(name[2])) != 'M')
        return 0;
    unsigned number = 0;
    for (const char* digit = name + 3; *digit != '\0'; ++digit) {
        // The bound is tested before each multiplication, so the number reaches at most 100000 *
        // 10 + 9 and cannot overflow. "COM7x" gives 0, as does "COM0".
        if (!std::isdigit(static_cast<unsigned char>(*digit)) || number > 100000)
            return 0;
        number = number * 10 + static_cast<unsigned>(*digit - '0');
    }
    return number;
}

std::string MappedPath(unsigned number) {
    const std::string value = "COM" + std::to_string(number);
    HKEY key = nullptr;
    std::string path;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kDeviceMapKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        char buffer[MAX_PATH] = {};
        // One byte less than the zeroed buffer, so the text stays terminated even if the stored
        // value has no terminator.
        DWORD size = sizeof buffer - 1;
        DWORD type = 0;
        if (RegQueryValueEx(key, value.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ)
            path = PosixPath(buffer);
        RegCloseKey(key);
    }
    // Also reached when the value is empty or not REG_SZ; COM3 becomes /dev/ttyS2.
    return path.empty() ? "/dev/ttyS" + std::to_string(number - 1) : path;
}

bool IsCharacterDevice(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

} // namespace

bool SerialDevicePath(LPCSTR name, std::string& path) {
    if (name == nullptr)
        return false;
    const char* rest = std::strncmp(name, kDevicePrefix, 4) == 0 ? name + 4 : name;
    if (unsigned number = PortNumber(rest); number > 0) {
        path = MappedPath(number);
        return true;
    }
    path = PosixPath(rest);
    return IsCharacterDevice(path);
}

} // namespace win
