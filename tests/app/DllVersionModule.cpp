// A module that gives its version through its own DllGetVersion: 4.5.6, or a failure.
#include "win/Version.h"

extern "C" __attribute__((visibility("default"))) HRESULT DllGetVersion(DLLVERSIONINFO* info) {
    if (info == nullptr || info->cbSize != sizeof(DLLVERSIONINFO))
        return -1;
    info->dwMajorVersion = 4;
    info->dwMinorVersion = 5;
    info->dwBuildNumber = 6;
    return DLL_VERSION_RESULT;
}
