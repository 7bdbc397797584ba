// The resource module of the class library: where CString::LoadString and the program's other
// resources are looked up. Switching it to a loaded language library changes the language.
#pragma once

#include "win/Module.h"
#include "win/Resource.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
// The program's own module.
HINSTANCE AfxGetInstanceHandle();

// The state of the module this code is linked into. A module with a state of its own (a
// library with its own resources) defines it once with AFX_DEFINE_MODULE_STATE() in one of its
// sources; the symbol is hidden, so every module has its own.
__attribute__((visibility("hidden"))) win::ModuleState* AfxGetStaticModuleState();

#define AFX_DEFINE_MODULE_STATE()                                                                                      \
    __attribute__((visibility("hidden"))) win::ModuleState* AfxGetStaticModuleState() {                                \
        static win::ModuleState state{win::ModuleOfAddress(&state), win::ModuleOfAddress(&state)};                     \
        return &state;                                                                                                 \
    }

// At the entry of a call into a module: the module's state is the current one until it returns.
#define AFX_MANAGE_STATE(state) win::ModuleStateSwitch afxManageState(state)
