#include "app/ui/pages/CVARDODrawObjectPropertySheet.h"

#include "app/core/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"

IMPLEMENT_DYNAMIC(CVARDODrawObjectPropertySheet, CPropertySheet)

namespace {

constexpr UINT kEndString = 33561;    // "Beenden"
constexpr UINT kCancelString = 33398; // "Abbrechen"
constexpr int kRestrictedAccess = 1;

} // namespace

CVARDODrawObjectPropertySheet::CVARDODrawObjectPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

CVARDODrawObjectPropertySheet::~CVARDODrawObjectPropertySheet() = default;

BOOL CVARDODrawObjectPropertySheet::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    vardo::Guarded("CVARDODrawObjectPropertySheet::OnInitDialog", [&] {
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(m_bEditable && !AccessRestricted());
        if (CWnd* cancel = GetDlgItem(IDCANCEL))
            cancel->SetWindowText(vardo::LoadText(m_bEditable ? kCancelString : kEndString));
    });
    return result;
}

bool CVARDODrawObjectPropertySheet::AccessRestricted() const {
    CVARDOManagerApp* app = CVARDOManagerApp::Running();
    CVARDOManagerDoc* doc = app != nullptr ? app->GetDocument() : nullptr;
    return doc != nullptr && doc->GetRightOfAccess() == kRestrictedAccess;
}

void CVARDODrawObjectPropertySheet::OnOK() {
    CPropertySheet::OnOK();
    // A page that refuses its values keeps the sheet open, and the sheet is not confirmed.
    m_bOK = m_nModalResult == IDOK;
}

// The command runs the whole OK; the button is pressed through the sheet only where no handler
// took the command, so that a refusing page is asked, and prompts, once. A disabled OK (a sheet
// that shows an entry only, or restricted access) is not pressed from an editor either.
bool CVARDODrawObjectPropertySheet::PressButtonOK() {
    return vardo::Guarded("CVARDODrawObjectPropertySheet::PressButtonOK", true, [&] {
        CWnd* ok = GetDlgItem(IDOK);
        if (ok == nullptr || !ok->IsWindowEnabled())
            return true;
        if (SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok->m_hWnd)) == 0)
            PressButton(PSBTN_OK);
        return true;
    });
}
