#include "app/ui/dialogs/CVARDOTimerDlg.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOTimer.h"

CVARDOTimerDlg::CVARDOTimerDlg() = default;

CVARDOTimerDlg::~CVARDOTimerDlg() {
    CVARDOTimerDlg::RemoveAllTimers();
}

BOOL CVARDOTimerDlg::RemoveAllTimers() {
    return vardo::Guarded("CVARDOTimerDlg::RemoveAllTimers", FALSE, [&] {
        DeleteTimers(m_timers);
        return TRUE;
    });
}

void CVARDOTimerDlg::DeleteTimers(TimerMap& timers) {
    for (POSITION position = timers.GetStartPosition(); position != nullptr;) {
        CString key;
        CVARDOTimer* timer = nullptr;
        timers.GetNextAssoc(position, key, timer);
        delete timer;
    }
    timers.RemoveAll();
}
