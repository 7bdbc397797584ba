// The assistant's start page (template 483, "Einstieg"): "Schnell" or "Ausführlich". Each click
// drops every page behind it and appends the first page of the chosen path, the new workspace
// page or the workspace page. It has no page protocol of its own: Next always passes it.
#pragma once

#include "afxwin/controls/CButton.h"
#include "app/ui/assistant/CVARDOAssistantStepPage.h"

class CVARDOAssistantPropPage : public CVARDOAssistantStepPage {
    DECLARE_DYNCREATE(CVARDOAssistantPropPage)
public:
    CVARDOAssistantPropPage();

    BOOL EnableNextPage();

    CButton m_detailed;
    CButton m_quick;
    int m_bDetailed = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    void OnDestroy();
    void OnButtonDetailed();
    void OnButtonQuick();
    DECLARE_MESSAGE_MAP()

private:
    void Choose(int detailed);
};
