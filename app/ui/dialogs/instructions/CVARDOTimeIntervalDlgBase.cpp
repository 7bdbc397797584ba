#include "app/ui/dialogs/instructions/CVARDOTimeIntervalDlgBase.h"

#include "app/core/Guard.h"
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"

BEGIN_MESSAGE_MAP(CVARDOTimeIntervalDlgBase, CVARDOResizableDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOTimeIntervalDlgBase::CVARDOTimeIntervalDlgBase(UINT nIDTemplate, CVARDOTimerDlg* pEditor, const char* className)
    : CVARDOResizableDlg(nIDTemplate, pEditor), m_pEditor(pEditor), m_className(className) {}

CString CVARDOTimeIntervalDlgBase::Where(const char* operation) const {
    return vardo::Where(m_className, operation);
}

void CVARDOTimeIntervalDlgBase::AnchorAndRestore(UINT placeholderId, const char* profileSection) {
    AddAnchor(placeholderId, AnchorTopLeft, AnchorBottomRight);
    AddAnchor(IDOK, AnchorBottomRight);
    AddAnchor(IDCANCEL, AnchorBottomRight);
    LimitToDesktop(false);
    EnableSaveRestore(profileSection);
}

void CVARDOTimeIntervalDlgBase::OnOK() {
    if (vardo::Guarded(Where("OnOK"), FALSE, [&] { return WriteIntervals(); }))
        EndDialog(IDOK);
}

void CVARDOTimeIntervalDlgBase::OnCancel() {
    vardo::Guarded(Where("OnCancel"), [&] { IntervalControl().DestroyWindow(); });
    EndDialog(IDCANCEL);
}

void CVARDOTimeIntervalDlgBase::OnDestroy() {
    vardo::Guarded(Where("OnDestroy"), [&] {
        if (IntervalControl().m_hWnd != nullptr)
            IntervalControl().DestroyWindow();
    });
    CVARDOResizableDlg::OnDestroy();
}
