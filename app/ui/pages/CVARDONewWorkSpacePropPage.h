// The workspace page of the new-element sheet: the name and description of a new workspace. OK
// with a name asks the sheet for a new workspace.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDONewWorkSpacePropPage : public CVARDOBasePropPage {
public:
    CVARDONewWorkSpacePropPage();
    ~CVARDONewWorkSpacePropPage() override;

    CString m_strName;
    CString m_strDescription;

    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
