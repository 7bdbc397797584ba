#include "app/ui/dialogs/CVARDOTimerDlg.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOTimer.h"

CVARDOTimerDlg::CVARDOTimerDlg() = default;

CVARDOTimerDlg::~CVARDOTimerDlg() {
    CVARDOTimerDlg::RemoveAllTimers();
}

BOOL CVARDOTimerDlg::RemoveAllTimers() {
    return vardo::Guarded("CVARDOTimerDlg::RemoveAllTimers", FALSE, [&] {
        for (POSITION position = m_timers.GetStartPosition(); position != nullptr;) {
            CString key;
            CVARDOTimer* timer = nullptr;
            m_timers.GetNextAssoc(position, key, timer);
            delete timer;
        }
        m_timers.RemoveAll();
        return TRUE;
    });
}
