// A second process for the bitmap list's test: takes the list's mutex, signals "<event>.held",
// and keeps it until "<event>.release" is signalled.
#include "app/ui/framework/CVARDOBitmapArray.h"
#include "win/Synch.h"

#include <string>

namespace {

int HoldUntilReleased(HANDLE mutex, HANDLE held, HANDLE release) {
    if (mutex == nullptr || held == nullptr || release == nullptr || WaitForSingleObject(mutex, 20000) != WAIT_OBJECT_0)
        return 1;
    SetEvent(held);
    WaitForSingleObject(release, 60000);
    ReleaseMutex(mutex);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string event = argv[1];
    HANDLE mutex = CreateMutex(nullptr, FALSE, CVARDOBitmapArray::kMutexName);
    HANDLE held = CreateEvent(nullptr, FALSE, FALSE, (event + ".held").c_str());
    HANDLE release = CreateEvent(nullptr, FALSE, FALSE, (event + ".release").c_str());
    const int result = HoldUntilReleased(mutex, held, release);
    for (HANDLE handle : {mutex, held, release})
        if (handle != nullptr)
            CloseHandle(handle);
    return result;
}
