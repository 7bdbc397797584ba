// A running timer of the layer, not of a window: it ticks until it is destroyed, so that whoever
// holds it never has to remember to stop it.
#pragma once

class IVARDOUnitTimer {
public:
    virtual ~IVARDOUnitTimer() = default;
};
