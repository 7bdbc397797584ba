// The project page of the new-element sheet: where the workspace goes, the project's name and
// description, and whether a new workspace is made, the project joins the active one, and a
// building is made with it. OK hands the choices to the sheet.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDONewProjectPropPage : public CVARDOBasePropPage {
public:
    CVARDONewProjectPropPage();
    ~CVARDONewProjectPropPage() override;

    CString m_strPath;
    CString m_strName;
    CString m_strDescription;
    int m_nNewWorkSpace = 0;
    int m_nAddToActiveWorkSpace = 0;
    int m_nCreateBuilding = 0;

    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
