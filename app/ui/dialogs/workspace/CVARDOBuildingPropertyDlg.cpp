/*
 * Binds the building's seven texts to their edit controls through the field table that the base
 * class works from. Each row joins a control, the dialog's own text, a limit, and a getter and
 * setter on the building.
 */
#include "app/ui/dialogs/workspace/CVARDOBuildingPropertyDlg.h"

#include "app/model/CVARDOBuilding.h"
#include "app/ui/Resource.h"

namespace {
constexpr int kBuildingDescriptionLimit = 71;
constexpr int kAddressLimit = 30;
} // namespace

// The getters and setters read m_pBuilding when they are called, not here, where it is still null;
// the opener can therefore set it after construction. They must not run without a building, which
// HasElement reports. The rows also hold addresses of this object's members, so the table is valid
// for this dialog alone.
CVARDOBuildingPropertyDlg::CVARDOBuildingPropertyDlg(CWnd* pParent)
    : CVARDOElementPropertyDlg(IDD_VARDO_BUILDING_PROPERTY_DLG, pParent, "CVARDOBuildingPropertyDlg") {
    // The order is the order of the comparison: name, description, then the address.
    m_fields = {
        {IDC_VARDO_BUILDING_NAME, &m_strName, 0, [this] { return m_pBuilding->GetName(); },
         [this](const CString& text) { m_pBuilding->SetName(text); }},
        {IDC_VARDO_BUILDING_DESCRIPTION, &m_strDescription, kBuildingDescriptionLimit,
         [this] { return m_pBuilding->GetDescription(); },
         [this](const CString& text) { m_pBuilding->SetDescription(text); }},
        {IDC_VARDO_BUILDING_TOWN, &m_strTown, kAddressLimit, [this] { return m_pBuilding->GetTown(); },
         [this](const CString& text) { m_pBuilding->SetTown(text); }},
        {IDC_VARDO_BUILDING_STREET, &m_strStreet, kAddressLimit, [this] { return m_pBuilding->GetStreet(); },
         [this](const CString& text) { m_pBuilding->SetStreet(text); }},
        {IDC_VARDO_BUILDING_STATE, &m_strState, kAddressLimit, [this] { return m_pBuilding->GetState(); },
         [this](const CString& text) { m_pBuilding->SetState(text); }},
        {IDC_VARDO_BUILDING_POSTCODE, &m_strPostcode, kAddressLimit, [this] { return m_pBuilding->GetPostcode(); },
         [this](const CString& text) { m_pBuilding->SetPostcode(text); }},
        {IDC_VARDO_BUILDING_COUNTRY, &m_strCountry, kAddressLimit, [this] { return m_pBuilding->GetCountry(); },
         [this](const CString& text) { m_pBuilding->SetCountry(text); }},
    };
}

