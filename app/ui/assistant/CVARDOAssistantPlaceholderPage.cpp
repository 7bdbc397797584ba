#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

#include "app/core/Guard.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOEditADConverterPropPage.h"
#include "app/ui/assistant/CVARDOEditCounterPropPage.h"
#include "app/ui/assistant/CVARDOEditEmailTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditErrorStatePropPage.h"
#include "app/ui/assistant/CVARDOEditModemPropPage.h"
#include "app/ui/assistant/CVARDOEditPasswordPropPage.h"
#include "app/ui/assistant/CVARDOEditPhoneTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"
#include "app/ui/assistant/CVARDOEditRelayPropPage.h"
#include "app/ui/assistant/CVARDOEditRouterPropPage.h"
#include "app/ui/assistant/CVARDOEditStatusPropPage.h"
#include "app/ui/assistant/CVARDOEditTcpIpTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"
#include "app/ui/assistant/CVARDOEditTimePropPage.h"

namespace {

// The page that follows each page on the detailed and on the quick path; null where the path
// goes no further.
struct PlaceholderSuccessor {
    const CRuntimeClass* page;
    const CRuntimeClass* detailed;
    const CRuntimeClass* quick;
};

const PlaceholderSuccessor kPlaceholderSuccessors[] = {
    {RUNTIME_CLASS(CVARDOEditTempSensorPropPage), RUNTIME_CLASS(CVARDOEditADConverterPropPage),
     RUNTIME_CLASS(CVARDOEditADConverterPropPage)},
    {RUNTIME_CLASS(CVARDOEditADConverterPropPage), RUNTIME_CLASS(CVARDOEditCounterPropPage),
     RUNTIME_CLASS(CVARDOEditCounterPropPage)},
    {RUNTIME_CLASS(CVARDOEditCounterPropPage), RUNTIME_CLASS(CVARDOEditStatusPropPage),
     RUNTIME_CLASS(CVARDOEditPasswordPropPage)},
    {RUNTIME_CLASS(CVARDOEditStatusPropPage), RUNTIME_CLASS(CVARDOEditRelayPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditRelayPropPage), RUNTIME_CLASS(CVARDOEditPasswordPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditPasswordPropPage), RUNTIME_CLASS(CVARDOEditEmailTargetsPropPage),
     RUNTIME_CLASS(CVARDOEditEmailTargetsPropPage)},
    {RUNTIME_CLASS(CVARDOEditEmailTargetsPropPage), RUNTIME_CLASS(CVARDOEditTcpIpTargetsPropPage),
     RUNTIME_CLASS(CVARDOEditProgrammingPropPage)},
    {RUNTIME_CLASS(CVARDOEditTcpIpTargetsPropPage), RUNTIME_CLASS(CVARDOEditPhoneTargetsPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditPhoneTargetsPropPage), RUNTIME_CLASS(CVARDOEditTimePropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditTimePropPage), RUNTIME_CLASS(CVARDOEditErrorStatePropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditErrorStatePropPage), RUNTIME_CLASS(CVARDOEditRouterPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditRouterPropPage), RUNTIME_CLASS(CVARDOEditModemPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditModemPropPage), RUNTIME_CLASS(CVARDOEditProgrammingPropPage), nullptr},
};

} // namespace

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
    const int detailed = m_pAssistantDlg->m_bDetailed;
    const CRuntimeClass* next = nullptr;
    for (const PlaceholderSuccessor& row : kPlaceholderSuccessors)
        if (IsKindOf(row.page))
            next = detailed != 0 ? row.detailed : row.quick;
    return next != nullptr ? dynamic_cast<CPropertyPage*>(next->CreateObject()) : nullptr;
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
