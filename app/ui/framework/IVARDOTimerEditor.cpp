#include "app/ui/framework/IVARDOTimerEditor.h"

#include "app/model/instructions/CVARDOTimer.h"

void IVARDOTimerEditor::DeleteTimers(TimerMap& timers) {
    for (POSITION position = timers.GetStartPosition(); position != nullptr;) {
        CString key;
        CVARDOTimer* timer = nullptr;
        timers.GetNextAssoc(position, key, timer);
        delete timer;
    }
    timers.RemoveAll();
}
