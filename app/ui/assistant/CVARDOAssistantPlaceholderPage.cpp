#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

#include "app/core/Guard.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantPageSequence.h"

IMPLEMENT_DYNAMIC(CVARDOAssistantPlaceholderPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOAssistantPlaceholderPage, CVARDOAssistantStepPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOAssistantPlaceholderPage::CVARDOAssistantPlaceholderPage(UINT nIDTemplate)
    : CVARDOAssistantStepPage(nIDTemplate, 0) {}

CVARDOAssistantPlaceholderPage::~CVARDOAssistantPlaceholderPage() = default;

BOOL CVARDOAssistantPlaceholderPage::OnInitDialog() {
    CVARDOAssistantStepPage::OnInitDialog();
    return FindHost(GetRuntimeClass()->m_lpszClassName) ? TRUE : FALSE;
}

CPropertyPage* CVARDOAssistantPlaceholderPage::CreateSuccessor() const {
    return CVARDOAssistantPageSequence::CreateSuccessor(this, m_pAssistantDlg->m_bDetailed);
}

BOOL CVARDOAssistantPlaceholderPage::OnSetActive() {
    CVARDOAssistantStepPage::OnSetActive();
    CString caption;
    if (m_pAssistantDlg != nullptr &&
        CVARDOAssistantPageSequence::CaptionOf(this, m_pAssistantDlg->m_bDetailed, caption))
        m_pAssistantDlg->SetWindowText(caption);
    return TRUE;
}

BOOL CVARDOAssistantPlaceholderPage::CheckPageData() {
    return vardo::Guarded("CVARDOAssistantPlaceholderPage::CheckPageData", FALSE, [&]() -> BOOL {
        ++m_nCheckCalls;
        if (IsLastPage() && m_pAssistantDlg != nullptr)
            if (CPropertyPage* next = CreateSuccessor())
                AppendSuccessor(next);
        return TRUE;
    });
}

BOOL CVARDOAssistantPlaceholderPage::GetChangedStatus() {
    ++m_nChangedCalls;
    return m_bChanged;
}

BOOL CVARDOAssistantPlaceholderPage::ApplyPageProperty() {
    ++m_nApplyCalls;
    if (m_bApplies)
        m_bChanged = FALSE;
    return m_bApplies;
}

void CVARDOAssistantPlaceholderPage::OnDestroy() {
    RemoveAllAnchors();
    CVARDOAssistantStepPage::OnDestroy();
}
