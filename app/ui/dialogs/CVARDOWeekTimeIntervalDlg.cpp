#include "app/ui/dialogs/CVARDOWeekTimeIntervalDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/CVARDOTimerDlg.h"

BEGIN_MESSAGE_MAP(CVARDOWeekTimeIntervalDlg, CVARDOResizableDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOWeekTimeIntervalDlg::CVARDOWeekTimeIntervalDlg(CVARDOTimerDlg* pEditor)
    : CVARDOResizableDlg(IDD_VARDO_WEEK_TIME_INTERVAL_DLG, pEditor), m_pEditor(pEditor) {}

CVARDOWeekTimeIntervalDlg::~CVARDOWeekTimeIntervalDlg() = default;

BOOL CVARDOWeekTimeIntervalDlg::OnInitDialog() {
    CVARDOResizableDlg::OnInitDialog();
    vardo::Guarded("CVARDOWeekTimeIntervalDlg::OnInitDialog", [&] {
        if (CWnd* placeholder = GetDlgItem(IDC_VARDO_TIME_INTERVAL_PLACEHOLDER))
            m_control.CreateFromStatic(placeholder, this);
        m_control.InitTimers(m_pEditor);
        AddAnchor(IDC_VARDO_TIME_INTERVAL_PLACEHOLDER, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDOWeekTimeIntervalDlg");
    });
    return TRUE;
}

void CVARDOWeekTimeIntervalDlg::OnOK() {
    if (vardo::Guarded("CVARDOWeekTimeIntervalDlg::OnOK", FALSE, [&] { return m_control.SetTimers(m_pEditor); }))
        EndDialog(IDOK);
}

void CVARDOWeekTimeIntervalDlg::OnCancel() {
    vardo::Guarded("CVARDOWeekTimeIntervalDlg::OnCancel", [&] { m_control.DestroyWindow(); });
    EndDialog(IDCANCEL);
}

void CVARDOWeekTimeIntervalDlg::OnDestroy() {
    vardo::Guarded("CVARDOWeekTimeIntervalDlg::OnDestroy", [&] {
        if (m_control.m_hWnd != nullptr)
            m_control.DestroyWindow();
        RemoveAllAnchors();
    });
    CVARDOResizableDlg::OnDestroy();
}
