// "Zeitintervalle" of a week program: the time-interval control, over
// the timer editor's intervals. OK writes the control's intervals back into the editor's working
// intervals; Cancel leaves them. Size and place are kept across openings.
#pragma once

#include "app/ui/controls/CVARDOTimeIntervalCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOTimerDlg;

class CVARDOWeekTimeIntervalDlg : public CVARDOResizableDlg {
public:
    // `pEditor` is the parent and the editor whose intervals are shown.
    explicit CVARDOWeekTimeIntervalDlg(CVARDOTimerDlg* pEditor);
    ~CVARDOWeekTimeIntervalDlg() override;

    CVARDOTimeIntervalCtrl& GetControl() { return m_control; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CVARDOTimerDlg* m_pEditor;
    CVARDOTimeIntervalCtrl m_control;
};
