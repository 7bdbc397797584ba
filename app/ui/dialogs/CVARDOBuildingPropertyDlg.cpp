#include "app/ui/dialogs/CVARDOBuildingPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"
#include "app/model/CVARDOBuilding.h"

CVARDOBuildingPropertyDlg::CVARDOBuildingPropertyDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_BUILDING_PROPERTY_DLG, pParent) {}

CVARDOBuildingPropertyDlg::~CVARDOBuildingPropertyDlg() = default;

void CVARDOBuildingPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_BUILDING_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_BUILDING_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_VARDO_BUILDING_TOWN, m_strTown);
    DDX_Text(pDX, IDC_VARDO_BUILDING_STREET, m_strStreet);
    DDX_Text(pDX, IDC_VARDO_BUILDING_STATE, m_strState);
    DDX_Text(pDX, IDC_VARDO_BUILDING_POSTCODE, m_strPostcode);
    DDX_Text(pDX, IDC_VARDO_BUILDING_COUNTRY, m_strCountry);
}

BOOL CVARDOBuildingPropertyDlg::OnInitDialog() {
    if (m_pBuilding != nullptr) {
        m_strName = m_pBuilding->GetName();
        m_strDescription = m_pBuilding->GetDescription();
        m_strTown = m_pBuilding->GetTown();
        m_strStreet = m_pBuilding->GetStreet();
        m_strState = m_pBuilding->GetState();
        m_strPostcode = m_pBuilding->GetPostcode();
        m_strCountry = m_pBuilding->GetCountry();
    }
    return CVARDOBaseDlg::OnInitDialog();
}

void CVARDOBuildingPropertyDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_pBuilding != nullptr) {
        m_pBuilding->SetName(m_strName);
        m_pBuilding->SetDescription(m_strDescription);
        m_pBuilding->SetTown(m_strTown);
        m_pBuilding->SetStreet(m_strStreet);
        m_pBuilding->SetState(m_strState);
        m_pBuilding->SetPostcode(m_strPostcode);
        m_pBuilding->SetCountry(m_strCountry);
    }
    CVARDOBaseDlg::OnOK();
}
