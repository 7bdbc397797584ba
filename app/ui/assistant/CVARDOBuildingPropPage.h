// The assistant's building page (template 492, "Gebäude"), step 4 of the detailed path: a
// building picked from the assistant's project, or the name, description and address of a new
// one, which the finish creates.
#pragma once

#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantStepPage.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"

class CVARDOBuilding;

class CVARDOBuildingPropPage : public CVARDOAssistantStepPage {
    DECLARE_DYNCREATE(CVARDOBuildingPropPage)
public:
    CVARDOBuildingPropPage();

    void OnUpdateEditField();
    BOOL CheckPageData();
    BOOL GetChangedStatus() override;

    CString m_strName;
    CString m_strDescription;
    CString m_strTown;
    CString m_strStreet;
    CString m_strState;
    CString m_strPostcode;
    CString m_strCountry;
    CVARDOMultiCtrl m_name;
    CEdit m_description;
    CEdit m_town;
    CEdit m_street;
    CEdit m_state;
    CEdit m_postcode;
    CEdit m_country;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    BOOL AddAnchors();
    void OnDestroy();
    void OnChangeEditBuildingName();
    void OnChangeEditBuildingText();
    void OnSelChangeBuildingName();
    DECLARE_MESSAGE_MAP()

private:
    struct Field {
        UINT id;
        CEdit CVARDOBuildingPropPage::*edit;
        CString CVARDOBuildingPropPage::*text;
        CString (CVARDOBuilding::*get)() const;
    };
    static const Field kFields[];

    void ReadFields();
    void EnableTexts(BOOL enable);
};
