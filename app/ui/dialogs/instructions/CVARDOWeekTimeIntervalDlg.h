// "Zeitintervalle" of a week program: the time-interval control over the timer editor's
// intervals.
#pragma once

#include "app/ui/controls/CVARDOTimeIntervalCtrl.h"
#include "app/ui/dialogs/instructions/CVARDOTimeIntervalDlgBase.h"

class CVARDOWeekTimeIntervalDlg : public CVARDOTimeIntervalDlgBase {
public:
    explicit CVARDOWeekTimeIntervalDlg(CVARDOTimerDlg* pEditor);

    CVARDOTimeIntervalCtrl& GetControl() { return m_control; }

protected:
    BOOL OnInitDialog() override;
    CWnd& IntervalControl() override { return m_control; }
    BOOL WriteIntervals() override;

private:
    CVARDOTimeIntervalCtrl m_control;
};
