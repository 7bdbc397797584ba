// The lock count of one module (server library or program): live objects, class factories and
// LockServer calls. DllCanUnloadNow answers from it. Every module that links this layer has a
// count of its own: the symbols are hidden, so one server never sees another's objects.
#pragma once

#include "com/ComDefs.h"

namespace com {

class COM_MODULE_LOCAL ModuleLock {
public:
    static void Lock();
    static void Unlock();
    static LONG Count();
    // S_OK when nothing holds the module, else S_FALSE: the answer of DllCanUnloadNow.
    static HRESULT CanUnloadNow();
};

} // namespace com
