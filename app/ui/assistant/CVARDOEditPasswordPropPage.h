// The assistant's password page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the e-mail targets page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditPasswordPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditPasswordPropPage)
public:
    CVARDOEditPasswordPropPage();
    ~CVARDOEditPasswordPropPage() override;
};
