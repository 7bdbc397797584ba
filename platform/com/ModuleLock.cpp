#include "com/ModuleLock.h"

#include <atomic>

namespace com {

namespace {

std::atomic<LONG> gLockCount{0};

} // namespace

void ModuleLock::Lock() {
    ++gLockCount;
}

void ModuleLock::Unlock() {
    --gLockCount;
}

LONG ModuleLock::Count() {
    return gLockCount.load();
}

HRESULT ModuleLock::CanUnloadNow() {
    return Count() == 0 ? S_OK : S_FALSE;
}

} // namespace com
