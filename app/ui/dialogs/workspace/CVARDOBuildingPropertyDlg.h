// The properties of a building: with a building handed in, OK writes them into it; without one
// the texts are read back after IDOK for a new building.
#pragma once

#include "app/ui/dialogs/programs/CVARDOElementPropertyDlg.h"

class CVARDOBuilding;

class CVARDOBuildingPropertyDlg : public CVARDOElementPropertyDlg {
public:
    explicit CVARDOBuildingPropertyDlg(CWnd* pParent = nullptr);

    CVARDOBuilding* m_pBuilding = nullptr;
    CString m_strName;
    CString m_strDescription;
    CString m_strTown;
    CString m_strStreet;
    CString m_strState;
    CString m_strPostcode;
    CString m_strCountry;

protected:
    bool HasElement() const override { return m_pBuilding != nullptr; }
};
