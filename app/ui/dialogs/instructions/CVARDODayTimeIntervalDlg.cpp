/*
 * Hosts a day view in a dialog: the control loads its intervals from the timer editor, starts on
 * the current date and hands the intervals back through WriteIntervals. Between those two calls
 * the edits stay in m_control.
 */
#include "app/ui/dialogs/instructions/CVARDODayTimeIntervalDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"

BEGIN_MESSAGE_MAP(CVARDODayTimeIntervalDlg, CVARDOTimeIntervalDlgBase)
ON_BN_CLICKED(IDC_VARDO_DAY_INTERVAL_TODAY, OnButtonToday)
END_MESSAGE_MAP()

CVARDODayTimeIntervalDlg::CVARDODayTimeIntervalDlg(CVARDOTimerDlg* pEditor)
    : CVARDOTimeIntervalDlgBase(IDD_VARDO_DAY_TIME_INTERVAL_DLG, pEditor, "CVARDODayTimeIntervalDlg") {}

BOOL CVARDODayTimeIntervalDlg::OnInitDialog() {
    CVARDOTimeIntervalDlgBase::OnInitDialog();
    vardo::Guarded("CVARDODayTimeIntervalDlg::OnInitDialog", [&] {
        // The placeholder static in the template gives the control its place, so creation comes
        // before the control is filled.
        if (CWnd* placeholder = GetDlgItem(IDC_VARDO_DAY_INTERVAL_PLACEHOLDER))
            m_control.CreateFromStatic(placeholder, this, TRUE);
        m_control.InitTimers(m_pEditor);
        m_control.SetDate(COleDateTime::GetCurrentTime());
        AddAnchor(IDC_VARDO_DAY_INTERVAL_TODAY, AnchorBottomLeft);
        AnchorAndRestore(IDC_VARDO_DAY_INTERVAL_PLACEHOLDER, "VARDODayTimeIntervalDlg");
    });
    return TRUE;
}

// The control's own result is passed on unchanged, so a FALSE from SetTimers reaches the caller.
BOOL CVARDODayTimeIntervalDlg::WriteIntervals() {
    return m_control.SetTimers(m_pEditor);
}

void CVARDODayTimeIntervalDlg::OnButtonToday() {
    vardo::Guarded("CVARDODayTimeIntervalDlg::OnButtonToday", [&] { m_control.GoToToday(); });
}
