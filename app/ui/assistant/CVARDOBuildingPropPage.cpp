#include "app/ui/assistant/CVARDOBuildingPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDODeviceFindPropPage.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"

IMPLEMENT_DYNCREATE(CVARDOBuildingPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOBuildingPropPage, CVARDOAssistantStepPage)
ON_WM_DESTROY()
ON_EN_CHANGE(IDC_VARDO_BUILDING_NAME, OnChangeEditBuildingName)
ON_EN_CHANGE(IDC_VARDO_BUILDING_DESCRIPTION, OnChangeEditBuildingText)
ON_EN_CHANGE(IDC_VARDO_BUILDING_TOWN, OnChangeEditBuildingText)
ON_EN_CHANGE(IDC_VARDO_BUILDING_STREET, OnChangeEditBuildingText)
ON_EN_CHANGE(IDC_VARDO_BUILDING_STATE, OnChangeEditBuildingText)
ON_EN_CHANGE(IDC_VARDO_BUILDING_POSTCODE, OnChangeEditBuildingText)
ON_EN_CHANGE(IDC_VARDO_BUILDING_COUNTRY, OnChangeEditBuildingText)
ON_CBN_SELCHANGE(IDC_VARDO_BUILDING_NAME, OnSelChangeBuildingName)
END_MESSAGE_MAP()

// The six texts besides the name, each with its edit and the building's value.
using BuildingPage = CVARDOBuildingPropPage;
const BuildingPage::Field BuildingPage::kFields[] = {
    {IDC_VARDO_BUILDING_DESCRIPTION, &BuildingPage::m_description, &BuildingPage::m_strDescription,
     &CVARDOBuilding::GetDescription},
    {IDC_VARDO_BUILDING_TOWN, &BuildingPage::m_town, &BuildingPage::m_strTown, &CVARDOBuilding::GetTown},
    {IDC_VARDO_BUILDING_STREET, &BuildingPage::m_street, &BuildingPage::m_strStreet, &CVARDOBuilding::GetStreet},
    {IDC_VARDO_BUILDING_STATE, &BuildingPage::m_state, &BuildingPage::m_strState, &CVARDOBuilding::GetState},
    {IDC_VARDO_BUILDING_POSTCODE, &BuildingPage::m_postcode, &BuildingPage::m_strPostcode,
     &CVARDOBuilding::GetPostcode},
    {IDC_VARDO_BUILDING_COUNTRY, &BuildingPage::m_country, &BuildingPage::m_strCountry, &CVARDOBuilding::GetCountry},
};

CVARDOBuildingPropPage::CVARDOBuildingPropPage()
    : CVARDOAssistantStepPage(IDD_VARDO_ASSISTANT_BUILDING_PAGE, IDI_VARDO_ASSISTANT_BUILDING) {}

void CVARDOBuildingPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantStepPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_BUILDING_NAME, m_name);
    for (const Field& field : kFields)
        DDX_Control(pDX, field.id, this->*field.edit);
}

BOOL CVARDOBuildingPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOBuildingPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), "CVARDOBuildingPropPage::OnInitDialog", "Failed to initialize"))
            return FALSE;
        AddAnchors();
        m_bInitialised = true;
        return TRUE;
    });
}

BOOL CVARDOBuildingPropPage::Initialize() {
    return vardo::Guarded("CVARDOBuildingPropPage::Initialize", FALSE, [&]() -> BOOL {
        if (!FindHost("CVARDOBuildingPropPage"))
            return FALSE;
        const CVARDOProject* project = m_pAssistantDlg->GetProject();
        if (project != nullptr && project->GetCountBuildings() > 0) {
            m_name.SetType(MCT_DROPLIST, 0, 0);
            EnableTexts(FALSE);
            for (int position = 0; position < project->GetCountBuildings(); ++position)
                if (const CVARDOBuilding* building = project->GetBuildingWithPos(position))
                    m_name.AddListItem(building->GetName());
        } else {
            m_name.SetType(MCT_EDIT, 0, 0);
        }
        m_name.SetValueText("");
        for (const Field& field : kFields)
            (this->*field.edit).SetWindowText("");
        return TRUE;
    });
}

BOOL CVARDOBuildingPropPage::AddAnchors() {
    return vardo::Guarded("CVARDOBuildingPropPage::AddAnchors", FALSE, [&]() -> BOOL {
        AddAnchor(IDC_VARDO_BUILDING_NAME, AnchorTopLeft, AnchorTopRight);
        for (const Field& field : kFields)
            AddAnchor(field.id, AnchorTopLeft, AnchorTopRight);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDOBuildingPropPage::OnSetActive() {
    return ActivateAtStep("CVARDOBuildingPropPage::OnSetActive", 4);
}

void CVARDOBuildingPropPage::ReadFields() {
    m_strName = m_name.GetValueText();
    for (const Field& field : kFields)
        (this->*field.edit).GetWindowText(this->*field.text);
}

void CVARDOBuildingPropPage::EnableTexts(BOOL enable) {
    for (const Field& field : kFields)
        (this->*field.edit).EnableWindow(enable);
}

void CVARDOBuildingPropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDOBuildingPropPage::OnUpdateEditField", [&] {
        ReadFields();
        EnableNextPage(m_strName.IsEmpty() ? FALSE : TRUE);
    });
}

void CVARDOBuildingPropPage::OnChangeEditBuildingName() {
    WhenInitialised("CVARDOBuildingPropPage::OnChangeEditBuildingName", [&] {
        OnUpdateEditField();
        RefreshFillButton();
    });
}

void CVARDOBuildingPropPage::OnChangeEditBuildingText() {
    WhenInitialised("CVARDOBuildingPropPage::OnChangeEditBuildingText", [&] {
        ReadFields();
        RefreshFillButton();
    });
}

void CVARDOBuildingPropPage::OnSelChangeBuildingName() {
    WhenInitialised("CVARDOBuildingPropPage::OnSelChangeBuildingName", [&] {
        const int selected = m_name.GetCurSel();
        const CVARDOProject* project = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetProject() : nullptr;
        if (selected < 0 || project == nullptr)
            return;
        CVARDOBuilding* building = project->GetBuildingWithPos(selected);
        if (building == nullptr)
            return;
        Quietly([&] {
            m_strName = building->GetName();
            m_name.SetValueText(m_strName);
            for (const Field& field : kFields) {
                this->*field.text = (building->*field.get)();
                (this->*field.edit).SetWindowText(this->*field.text);
            }
            EnableTexts(TRUE);
        });
        m_pAssistantDlg->SetBuilding(building);
        OnUpdateEditField();
        RefreshFillButton();
    });
}

BOOL CVARDOBuildingPropPage::CheckPageData() {
    return vardo::Guarded("CVARDOBuildingPropPage::CheckPageData", FALSE, [&]() -> BOOL {
        ReadFields();
        if (m_strName.IsEmpty())
            return FALSE;
        if (IsLastPage() && m_pAssistantDlg != nullptr && m_pAssistantDlg->m_bDetailed != 0)
            AppendSuccessor(new CVARDODeviceFindPropPage);
        return TRUE;
    });
}

BOOL CVARDOBuildingPropPage::GetChangedStatus() {
    return vardo::Guarded("CVARDOBuildingPropPage::GetChangedStatus", FALSE, [&]() -> BOOL {
        ReadFields();
        const CVARDOBuilding* building = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetBuilding() : nullptr;
        if (building == nullptr)
            return FALSE;
        bool same = building->GetName().CompareNoCase(m_strName) == 0;
        for (const Field& field : kFields)
            same = same && (building->*field.get)().CompareNoCase(this->*field.text) == 0;
        return same ? FALSE : TRUE;
    });
}

void CVARDOBuildingPropPage::OnDestroy() {
    DestroyPage("CVARDOBuildingPropPage::OnDestroy");
}
