#include "app/ui/pages/newelement/CVARDONewElementPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "app/ui/framework/NewWorkspaceFile.h"

CVARDONewElementPage::CVARDONewElementPage(UINT nIDTemplate, UINT iconId, const char* className)
    : CVARDOBasePropPage(nIDTemplate), m_className(className) {
    if (newelement::SetTabIcon(*this, iconId))
        m_hIcon = m_psp.hIcon;
}

void CVARDONewElementPage::ExchangeFields(CDataExchange* pDX, const FieldIds& ids) {
    DDX_Control(pDX, ids.typeList, m_typeList);
    DDX_Control(pDX, ids.typeText, m_typeText);
    DDX_Control(pDX, ids.name, m_name);
    DDX_Control(pDX, ids.description, m_description);
    DDX_Control(pDX, ids.path, m_path);
    DDX_Text(pDX, ids.typeText, m_strTypeText);
    DDX_Text(pDX, ids.name, m_strName);
    DDV_MaxChars(pDX, m_strName, kMaxName);
    DDX_Text(pDX, ids.description, m_strDescription);
    DDV_MaxChars(pDX, m_strDescription, kMaxDescription);
}

CString CVARDONewElementPage::WorkspaceFileName() const {
    return vardo::NewWorkspaceFileName(m_pApp, m_strPath, m_strName);
}

void CVARDONewElementPage::OnDestroy() {
    vardo::Guarded(vardo::Where(m_className, "OnDestroy"), [&] {
        RemoveAllAnchors();
        if (newelement::DestroyTabIcon(*this))
            m_hIcon = nullptr;
    });
    CVARDOBasePropPage::OnDestroy();
}
