// The property sheet "Eigenschaften" that hosts the page of one program element. The caller
// sets the entry's table ID, its type name, the device and whether the entry may be changed
// before the sheet runs, and reads afterwards whether OK was accepted. The sheet's test button
// and the rest of the full sheet come with the element pages' own work.
#pragma once

#include "afx/CString.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"

class CVARDODrawObjectPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CVARDODrawObjectPropertySheet)
public:
    explicit CVARDODrawObjectPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CVARDODrawObjectPropertySheet() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Enter in an embedded editor: the sheet's own OK, as if its button had been clicked.
    bool PressButtonOK();

    // Set by the caller before the sheet runs.
    CString m_strTableId;
    CString m_strTypeName;
    NYXAutoRelease<CVARDOTroviBox> m_device;
    // Off: nothing can be accepted, OK is disabled and the cancel button reads "Beenden".
    BOOL m_bEditable = TRUE;
    // The sheet shows no test button.
    BOOL m_bHideTestButton = FALSE;
    // Set when OK applied the pages and closed the sheet.
    BOOL m_bOK = FALSE;

private:
    // OK is refused while the connected device grants restricted access only.
    bool AccessRestricted() const;
};
