// The servers an installed copy of the program brings along (the device server, the grid and
// progress controls, the dial-up object) register themselves in the user's registry store at the
// program's first start there, as the build registers them in the build tree's store. A server
// counts as registered while one of the classes in the store names an existing module file of
// its name.
#pragma once

#include "win/WinBase.h"

class CVARDOServerRegistration {
public:
    // Registers each server of the program's install that is not registered yet; a program
    // started from the build tree registers nothing (its build did). TRUE when none failed.
    static BOOL RegisterMissingServers();
};
