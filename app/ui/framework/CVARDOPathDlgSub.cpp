/*
 * Feeds the browser's OK and the path box's edits back into the owning CVARDOPathDlg. Both
 * handlers call TakeEditText first, so that they judge m_path by what the box holds now.
 */
#include "app/ui/framework/CVARDOPathDlgSub.h"

#include "afxwin/dialogs/DialogNavigation.h"

#include "app/core/CVARDOPathDlg.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOPathDlgSub, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_EN_CHANGE(IDC_VARDO_PATH_EDIT, OnChangeEditPath)
END_MESSAGE_MAP()

CVARDOPathDlgSub::CVARDOPathDlgSub(CVARDOPathDlg* owner) : m_pOwner(owner) {}

CVARDOPathDlgSub::~CVARDOPathDlgSub() {
    // Detaches only while a window is still attached, so the browser's window does not go on
    // dispatching into a destroyed object.
    if (m_hWnd != nullptr)
        UnsubclassWindow();
}

void CVARDOPathDlgSub::OnOK() {
    vardo::Guarded("CVARDOPathDlgSub::OnOK", [&] {
        m_pOwner->TakeEditText();
        if (CVARDOPathDlg::MakeSurePathExists(m_pOwner->m_path) == CVARDOPathDlg::PATH_EXISTS) {
            m_pOwner->m_accepted = true;
            ::EndDialog(m_hWnd, IDOK);
            return;
        }
        ::SetFocus(m_pOwner->EditBox());
    });
}

void CVARDOPathDlgSub::OnChangeEditPath() {
    vardo::Guarded("CVARDOPathDlgSub::OnChangeEditPath", [&] {
        m_pOwner->TakeEditText();
        m_pOwner->EnableOk(m_pOwner->m_path[0] != '\0');
    });
}
