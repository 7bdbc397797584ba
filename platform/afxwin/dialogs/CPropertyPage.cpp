/*
 * Turns the sheet's PSN_ notifications into virtual calls and their BOOL results into the answers
 * the sheet expects. A page is created as an invisible child from its template; activating it
 * again loads the controls from the members, and leaving it stores them back. The default handlers
 * agree to everything except leaving the page while UpdateData fails.
 */
#include "afxwin/dialogs/CPropertyPage.h"

#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/resource/ResourceTypes.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() {
    m_psp.dwSize = sizeof m_psp;
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {
    m_psp.dwSize = sizeof m_psp;
    m_psp.pszTemplate = nIDTemplate;
}

CPropertyPage::CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption)
    : CDialog(lpszTemplateName), m_nIDCaption(nIDCaption) {
    m_psp.dwSize = sizeof m_psp;
    // The base class has already turned the name into m_nIDTemplate by the time this body runs.
    m_psp.pszTemplate = m_nIDTemplate;
}

// A page is a control parent inside the sheet whatever its template says.
BOOL CPropertyPage::CreateDialogWindow(CWnd* pParentWnd) {
    const afxwin::DialogResource* found = FindTemplate();
    if (found == nullptr)
        return FALSE;
    // Works on a copy, so the template found stays as it is for other users. WS_VISIBLE goes
    // because the sheet shows the page itself, after the page has accepted PSN_SETACTIVE, and the
    // position is zero because the sheet moves it into place.
    afxwin::DialogResource page = *found;
    page.style = (page.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | DS_MODALFRAME)) |
                 WS_CHILD | DS_CONTROL;
    page.x = 0;
    page.y = 0;
    return afxwin::DialogBuilder::Create(*this, page, pParentWnd, false);
}

CString CPropertyPage::GetTabTitle() const {
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle != nullptr)
        return m_psp.pszTitle;
    CString title;
    // A caption id whose string can't be loaded falls through to the template's caption, and
    // without one the title is empty.
    if (m_nIDCaption != 0 && title.LoadString(m_nIDCaption))
        return title;
    const afxwin::DialogResource* dialog = FindTemplate();
    return dialog != nullptr && dialog->caption != nullptr ? CString(dialog->caption) : CString();
}

// The first activation just clears the flag; each later one copies the members into the controls
// again, so values changed meanwhile by another page become visible.
BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

// Copies the controls into the members. FALSE from a failed exchange or validation keeps the page
// active.
BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

// 0 goes to the neighbouring page, -1 stays, and another value is taken as the template id of the
// page to go to.
LRESULT CPropertyPage::OnWizardBack() {
    return 0;
}

LRESULT CPropertyPage::OnWizardNext() {
    return 0;
}

BOOL CPropertyPage::OnWizardFinish() {
    return TRUE;
}

// Empty on purpose for OnApply and OnReset, which call these two: ending the dialog is left to the
// sheet.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSCHAR && !NavigatesItself())
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CPropertyPage::SetModified(BOOL bChanged) {
    if (CWnd* sheet = GetParent())
        sheet->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Notifications from the page's own controls carry another sender and take the usual dialog
    // route.
    if (header == nullptr || header->hwndFrom != ::GetParent(m_hWnd))
        return CDialog::OnNotify(wParam, lParam, pResult);
    switch (header->code) {
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        return TRUE;
    // The answer is inverted: a non-zero result means "refuse", so a TRUE from the handler becomes
    // 0. PSN_QUERYCANCEL and PSN_WIZFINISH work the same way.
    case PSN_KILLACTIVE:
        *pResult = !OnKillActive();
        return TRUE;
    case PSN_APPLY:
        *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return TRUE;
    case PSN_RESET:
        OnReset();
        *pResult = 0;
        return TRUE;
    case PSN_QUERYCANCEL:
        *pResult = !OnQueryCancel();
        return TRUE;
    case PSN_WIZBACK:
        *pResult = OnWizardBack();
        return TRUE;
    case PSN_WIZNEXT:
        *pResult = OnWizardNext();
        return TRUE;
    case PSN_WIZFINISH:
        *pResult = !OnWizardFinish();
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
}
