// The property sheet that hosts the page of one program element. Only what the program view sets
// and reads is here; the sheet's test button and the rest of the full sheet come with the element
// pages' own work.
#pragma once

#include "afxwin/dialogs/CPropertySheet.h"

class CVARDODrawObjectPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CVARDODrawObjectPropertySheet)
public:
    explicit CVARDODrawObjectPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CVARDODrawObjectPropertySheet() override;

    void OnOK() override;

    // Set by the caller before the sheet runs: the sheet shows no test button.
    BOOL m_bHideTestButton = FALSE;
    // Set when OK applied the pages and closed the sheet.
    BOOL m_bOK = FALSE;
};
