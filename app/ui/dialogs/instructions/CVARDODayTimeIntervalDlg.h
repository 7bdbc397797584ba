// "Zeitintervalle" of a day program: the calendar in its interval mode, with "Heute", over
// the timer editor's intervals.
#pragma once

#include "app/ui/controls/CVARDOCalendarCtrl.h"
#include "app/ui/dialogs/instructions/CVARDOTimeIntervalDlgBase.h"

class CVARDODayTimeIntervalDlg : public CVARDOTimeIntervalDlgBase {
public:
    explicit CVARDODayTimeIntervalDlg(CVARDOTimerDlg* pEditor);

    CVARDOCalendarCtrl& GetControl() { return m_control; }

protected:
    BOOL OnInitDialog() override;
    CWnd& IntervalControl() override { return m_control; }
    BOOL WriteIntervals() override;
    void OnButtonToday();
    DECLARE_MESSAGE_MAP()

private:
    CVARDOCalendarCtrl m_control;
};
