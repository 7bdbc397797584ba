// "Zeitintervalle" of a day program: the calendar in its interval mode, with "Heute", over
// the timer editor's intervals. OK writes the control's intervals back into the editor's working
// intervals; Cancel leaves them. Size and place are kept across openings.
#pragma once

#include "app/ui/controls/CVARDOCalendarCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOTimerDlg;

class CVARDODayTimeIntervalDlg : public CVARDOResizableDlg {
public:
    // `pEditor` is the parent and the editor whose intervals are shown.
    explicit CVARDODayTimeIntervalDlg(CVARDOTimerDlg* pEditor);
    ~CVARDODayTimeIntervalDlg() override;

    CVARDOCalendarCtrl& GetControl() { return m_control; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnButtonToday();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CVARDOTimerDlg* m_pEditor;
    CVARDOCalendarCtrl m_control;
};
