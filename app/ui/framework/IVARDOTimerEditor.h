// The timer instruction's editor as the time controls of its interval dialogs see it: the
// instruction it edits, whose intervals they read when they open, and its working intervals,
// which they replace when they close with OK. The timer editor dialog derives from it.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afx/CTypedPtrMap.h"
#include "win/WinTypes.h"

class CVARDOTimer;
class CVARDOTimerInstruction;

class IVARDOTimerEditor {
public:
    // Interval id ("1" to n) to the editor's own copy of the interval.
    using TimerMap = CTypedPtrMap<CMapStringToPtr, CString, CVARDOTimer*>;

    // Destroys every working interval and empties the working map; FALSE after a failure.
    virtual BOOL RemoveAllTimers() = 0;
    // Destroys every interval of `timers` and empties the map.
    static void DeleteTimers(TimerMap& timers);

    // The edited instruction (not owned); set when the editor's values are initialised.
    CVARDOTimerInstruction* m_pTimerInstruction = nullptr;
    // The working intervals, owned by the editor.
    TimerMap m_timers;

protected:
    IVARDOTimerEditor() = default;
    virtual ~IVARDOTimerEditor() = default;
};
