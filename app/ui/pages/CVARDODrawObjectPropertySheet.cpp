#include "app/ui/pages/CVARDODrawObjectPropertySheet.h"

IMPLEMENT_DYNAMIC(CVARDODrawObjectPropertySheet, CPropertySheet)

CVARDODrawObjectPropertySheet::CVARDODrawObjectPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

CVARDODrawObjectPropertySheet::~CVARDODrawObjectPropertySheet() = default;

void CVARDODrawObjectPropertySheet::OnOK() {
    CPropertySheet::OnOK();
    // A page that refuses its values keeps the sheet open, and the sheet is not confirmed.
    m_bOK = m_nModalResult == IDOK;
}
