// The workspace page of the new-element sheet: the name and description of a new workspace. OK
// with a name asks the sheet for a new workspace. In the setup assistant it is the quick path's
// second page, which the assistant recognises by its class; there its protocol members do
// nothing yet and the quick path ends on it.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDONewWorkSpacePropPage : public CVARDOBasePropPage {
    DECLARE_DYNCREATE(CVARDONewWorkSpacePropPage)
public:
    CVARDONewWorkSpacePropPage();
    ~CVARDONewWorkSpacePropPage() override;

    CString m_strName;
    CString m_strDescription;
    // The folder of the new workspace.
    CString m_strPath;

    BOOL CheckPageData() { return TRUE; }
    BOOL GetChangedStatus() { return FALSE; }
    BOOL ApplyPageProperty() { return TRUE; }
    BOOL EnableNextPage(BOOL) { return TRUE; }

    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
