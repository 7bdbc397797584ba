#include "app/ui/dialogs/workspace/CVARDOWorkSpacePropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"

CVARDOWorkSpacePropertyDlg::CVARDOWorkSpacePropertyDlg(CWnd* pParent)
    : CVARDOElementPropertyDlg(IDD_VARDO_WORKSPACE_PROPERTY_DLG, pParent, "CVARDOWorkSpacePropertyDlg") {
    m_fields = {
        {IDC_VARDO_WORKSPACE_NAME, &m_strName, 255, [this] { return m_pWorkSpace->GetName(); },
         [this](const CString& text) { m_pWorkSpace->SetName(text); }},
        {IDC_VARDO_WORKSPACE_DESCRIPTION, &m_strDescription, 255, [this] { return m_pWorkSpace->GetDescription(); },
         [this](const CString& text) { m_pWorkSpace->SetDescription(text); }},
    };
}

void CVARDOWorkSpacePropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOElementPropertyDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_WORKSPACE_PATH, m_strPath);
}
