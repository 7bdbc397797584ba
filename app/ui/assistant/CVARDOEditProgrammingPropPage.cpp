#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"

#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditProgrammingPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditProgrammingPropPage::CVARDOEditProgrammingPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_PROGRAMMING_PAGE) {}

CVARDOEditProgrammingPropPage::~CVARDOEditProgrammingPropPage() = default;

BOOL CVARDOEditProgrammingPropPage::OnInitDialog() {
    const BOOL initialised = CVARDOAssistantPlaceholderPage::OnInitDialog();
    if (m_pAssistantDlg != nullptr)
        m_pAssistantDlg->EnableFinishButton(true);
    return initialised;
}
