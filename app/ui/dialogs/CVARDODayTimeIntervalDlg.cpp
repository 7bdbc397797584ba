#include "app/ui/dialogs/CVARDODayTimeIntervalDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/CVARDOTimerDlg.h"

BEGIN_MESSAGE_MAP(CVARDODayTimeIntervalDlg, CVARDOResizableDlg)
ON_BN_CLICKED(IDC_VARDO_DAY_INTERVAL_TODAY, OnButtonToday)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDODayTimeIntervalDlg::CVARDODayTimeIntervalDlg(CVARDOTimerDlg* pEditor)
    : CVARDOResizableDlg(IDD_VARDO_DAY_TIME_INTERVAL_DLG, pEditor), m_pEditor(pEditor) {}

CVARDODayTimeIntervalDlg::~CVARDODayTimeIntervalDlg() = default;

BOOL CVARDODayTimeIntervalDlg::OnInitDialog() {
    CVARDOResizableDlg::OnInitDialog();
    vardo::Guarded("CVARDODayTimeIntervalDlg::OnInitDialog", [&] {
        if (CWnd* placeholder = GetDlgItem(IDC_VARDO_DAY_INTERVAL_PLACEHOLDER))
            m_control.CreateFromStatic(placeholder, this, TRUE);
        m_control.InitTimers(m_pEditor);
        m_control.SetDate(COleDateTime::GetCurrentTime());
        AddAnchor(IDC_VARDO_DAY_INTERVAL_PLACEHOLDER, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_DAY_INTERVAL_TODAY, AnchorBottomLeft);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDODayTimeIntervalDlg");
    });
    return TRUE;
}

void CVARDODayTimeIntervalDlg::OnOK() {
    if (vardo::Guarded("CVARDODayTimeIntervalDlg::OnOK", FALSE, [&] { return m_control.SetTimers(m_pEditor); }))
        EndDialog(IDOK);
}

void CVARDODayTimeIntervalDlg::OnCancel() {
    vardo::Guarded("CVARDODayTimeIntervalDlg::OnCancel", [&] { m_control.DestroyWindow(); });
    EndDialog(IDCANCEL);
}

void CVARDODayTimeIntervalDlg::OnButtonToday() {
    vardo::Guarded("CVARDODayTimeIntervalDlg::OnButtonToday", [&] { m_control.GoToToday(); });
}

void CVARDODayTimeIntervalDlg::OnDestroy() {
    vardo::Guarded("CVARDODayTimeIntervalDlg::OnDestroy", [&] {
        if (m_control.m_hWnd != nullptr)
            m_control.DestroyWindow();
        RemoveAllAnchors();
    });
    CVARDOResizableDlg::OnDestroy();
}
