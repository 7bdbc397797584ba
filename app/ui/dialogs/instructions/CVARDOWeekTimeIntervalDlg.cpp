/*
 * Places the week's interval control in the dialog and passes the timer editor to it in both
 * directions: InitTimers loads the control when the dialog opens, and WriteIntervals has SetTimers
 * write back and reports its success.
 */
#include "app/ui/dialogs/instructions/CVARDOWeekTimeIntervalDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"

CVARDOWeekTimeIntervalDlg::CVARDOWeekTimeIntervalDlg(CVARDOTimerDlg* pEditor)
    : CVARDOTimeIntervalDlgBase(IDD_VARDO_WEEK_TIME_INTERVAL_DLG, pEditor, "CVARDOWeekTimeIntervalDlg") {}

BOOL CVARDOWeekTimeIntervalDlg::OnInitDialog() {
    CVARDOTimeIntervalDlgBase::OnInitDialog();
    vardo::Guarded("CVARDOWeekTimeIntervalDlg::OnInitDialog", [&] {
        if (CWnd* placeholder = GetDlgItem(IDC_VARDO_TIME_INTERVAL_PLACEHOLDER))
            m_control.CreateFromStatic(placeholder, this);
        // Follows CreateFromStatic, so that the control's window has been made from the
        // placeholder before the intervals are loaded.
        m_control.InitTimers(m_pEditor);
        AnchorAndRestore(IDC_VARDO_TIME_INTERVAL_PLACEHOLDER, "VARDOWeekTimeIntervalDlg");
    });
    return TRUE;
}

BOOL CVARDOWeekTimeIntervalDlg::WriteIntervals() {
    return m_control.SetTimers(m_pEditor) ? TRUE : FALSE;
}
