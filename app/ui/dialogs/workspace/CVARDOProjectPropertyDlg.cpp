/*
 * Binds the project's name and description to their edit controls through the base class's field
 * table.
 */
#include "app/ui/dialogs/workspace/CVARDOProjectPropertyDlg.h"

#include "app/model/CVARDOProject.h"
#include "app/ui/Resource.h"

CVARDOProjectPropertyDlg::CVARDOProjectPropertyDlg(CWnd* pParent)
    : CVARDOElementPropertyDlg(IDD_VARDO_PROJECT_PROPERTY_DLG, pParent, "CVARDOProjectPropertyDlg") {
    // The accessors use m_pProject when they are called, so it can be set after construction but
    // must not be null by then.
    m_fields = {
        {IDC_VARDO_PROJECT_NAME, &m_strName, 255, [this] { return m_pProject->GetName(); },
         [this](const CString& text) { m_pProject->SetName(text); }},
        {IDC_VARDO_PROJECT_DESCRIPTION, &m_strDescription, 255, [this] { return m_pProject->GetDescription(); },
         [this](const CString& text) { m_pProject->SetDescription(text); }},
    };
}

