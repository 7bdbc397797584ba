// The editor of a timer instruction (template 231). What stands here is what the interval
// controls exchange with it: the instruction it edits, whose intervals they read when they open,
// and its own working intervals, which they replace when they close with OK. The editor's window,
// its list and its handlers are built on this.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afx/CTypedPtrMap.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOTimer;
class CVARDOTimerInstruction;

class CVARDOTimerDlg : public CVARDOBaseDlg {
public:
    // Interval id ("1" to n) to the editor's own copy of the interval.
    using TimerMap = CTypedPtrMap<CMapStringToPtr, CString, CVARDOTimer*>;

    enum { IDD = 231 };

    // No window: the editor's window is made where it is embedded.
    CVARDOTimerDlg();
    ~CVARDOTimerDlg() override;

    // Destroys every working interval and empties the working map; FALSE after a failure.
    virtual BOOL RemoveAllTimers();

    // The edited instruction (not owned); set when the editor's values are initialised.
    CVARDOTimerInstruction* m_pTimerInstruction = nullptr;
    // The working intervals, owned by the editor.
    TimerMap m_timers;
};
