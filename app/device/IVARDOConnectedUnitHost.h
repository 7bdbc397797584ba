// What the connected unit asks of the program's windows while it watches the link: the layer's
// timers that run its checks, the tool bar's animations, the user's input for the idle check
// with the question before an idle link ends, and the current values of the sheets. The main
// frame implements it, so that the unit needs no window.
#pragma once

#include "app/device/IVARDOUnitTimer.h"
#include "win/WinTypes.h"

#include <functional>
#include <memory>

class IVARDOConnectedUnitHost {
public:
    // `tick` every `periodMs` on the layer's timers; null when none could be started.
    virtual std::unique_ptr<IVARDOUnitTimer> StartUnitTimer(UINT periodMs, std::function<void()> tick) = 0;
    // A dialog holds the link for itself (the virtual COM port): the unit's checks skip a turn.
    virtual bool IsLinkHeldByDialog() = 0;
    // The link's animation: answering, or the warning of an unanswered echo.
    virtual void ShowLinkAnswering(bool answering) = 0;
    // The animation of the cyclic value reading.
    virtual void ShowValueReading(bool reading) = 0;
    // The tracking of the user's keys and mouse for the idle check; false when it failed.
    virtual bool StartInputTracking() = 0;
    virtual bool StopInputTracking() = 0;
    // When the user last pressed a key or moved the mouse.
    virtual DWORD LastInputTick() = 0;
    // The program's setting `key` of the connection timers, `fallback` without one.
    virtual int UnitSetting(const char* key, int fallback) = 0;
    // The prompt to end the idle link, with its countdown: true when the link is to end.
    virtual bool AskEndIdleLink() = 0;
    // The sheets show current values, and read them again from the unit.
    virtual bool ShowsCurrentValues() = 0;
    virtual void ReadCurrentValues() = 0;

protected:
    ~IVARDOConnectedUnitHost() = default;
};
