// A page of the assistant's chain whose own issue is still to come: it stands on its template
// where the real page will, answers the assistant's protocol and appends the page that follows
// it on the current path (from the page sequence), so the chain and the finish work from end to end. It counts the
// protocol calls it gets. Its changed status is 0 and its apply succeeds until something sets
// them otherwise; a successful apply clears the changed status, as a real page's does.
#pragma once

#include "app/ui/assistant/CVARDOAssistantStepPage.h"

class CVARDOAssistantPlaceholderPage : public CVARDOAssistantStepPage {
    DECLARE_DYNAMIC(CVARDOAssistantPlaceholderPage)
public:
    explicit CVARDOAssistantPlaceholderPage(UINT nIDTemplate);
    ~CVARDOAssistantPlaceholderPage() override;

    BOOL CheckPageData();
    BOOL GetChangedStatus();
    BOOL ApplyPageProperty();

    int m_nCheckCalls = 0;
    int m_nChangedCalls = 0;
    int m_nApplyCalls = 0;
    BOOL m_bChanged = FALSE;
    BOOL m_bApplies = TRUE;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The page after this one on the assistant's current path; null for the last.
    CPropertyPage* CreateSuccessor() const;
};
