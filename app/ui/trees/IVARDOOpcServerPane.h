// The pane frame of the OPC server tree as the tree sees it: the busy animation over its tool
// bar's start/stop button. The OPC server's pane frame derives from it.
#pragma once

#include "win/WinTypes.h"

class IVARDOOpcServerPane {
public:
    // TRUE, also without the animation's window.
    virtual BOOL PlayOpcServerAVI() = 0;
    virtual BOOL StopOpcServerAVI() = 0;

protected:
    IVARDOOpcServerPane() = default;
    IVARDOOpcServerPane(const IVARDOOpcServerPane&) = default;
    IVARDOOpcServerPane& operator=(const IVARDOOpcServerPane&) = default;
    ~IVARDOOpcServerPane() = default;
};
