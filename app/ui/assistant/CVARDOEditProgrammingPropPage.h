// The assistant's programming page, the last of both paths, as a placeholder until its own issue
// builds it: its initialisation enables "Fertigstellen", and it appends nothing.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditProgrammingPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditProgrammingPropPage)
public:
    CVARDOEditProgrammingPropPage();
    ~CVARDOEditProgrammingPropPage() override;

protected:
    BOOL OnInitDialog() override;
};
