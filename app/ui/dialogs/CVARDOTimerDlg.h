// The editor of a timer instruction (template 231). What stands here is what the interval
// controls exchange with it: the instruction it edits, whose intervals they read when they open,
// and its own working intervals, which they replace when they close with OK. The editor's window,
// its list and its handlers are built on this.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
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
    // Destroys every interval of `timers` and empties the map.
    static void DeleteTimers(TimerMap& timers);
    // The intervals in row order must rise strictly: every end after its start, unless it is
    // "unbegrenzt", and every start after the previous row's end. FALSE at the first row (from
    // 0) that does not, with the message to show for it: 33153 for its start, 33152 for its
    // end. A text that is no date or time counts as 30.12.1899 00:00:00.
    static BOOL CheckIntervals(const CStringArray& starts, const CStringArray& ends, int& nRow, UINT& nMessageId);
    // Whether `end` is the open end "unbegrenzt", in any case.
    static bool IsUnlimited(const CString& end);

    // The edited instruction (not owned); set when the editor's values are initialised.
    CVARDOTimerInstruction* m_pTimerInstruction = nullptr;
    // The working intervals, owned by the editor.
    TimerMap m_timers;
};
