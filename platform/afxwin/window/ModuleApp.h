// The application object of each module state. The program has its application; a server that
// brings its own (a control module) keeps it apart, so that a call running under that module's
// state (AFX_MANAGE_STATE) finds the module's object through AfxGetApp, with the module's
// profile and help, and a call under the program's state finds the program's.
#pragma once

#include "win/Resource.h"

class CWinApp;

namespace afxwin {

class ModuleApp {
public:
    // The slot of the current module state; an application object takes it when it is made.
    static CWinApp*& Current();
    // Empties the slot of `state` when it still holds `app`: the module's object is going,
    // whatever state its end runs under.
    static void Forget(win::ModuleState* state, const CWinApp* app);
};

} // namespace afxwin
