#include "app/ui/assistant/CVARDOAssistantPageSequence.h"

#include "afxwin/dialogs/CPropertyPage.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAssistantSteps.h"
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

using Row = CVARDOAssistantPageSequence::Row;

// clang-format off
const Row kSequence[] = {
    {RUNTIME_CLASS(CVARDOEditTempSensorPropPage), IDD_VARDO_EDIT_TEMP_SENSOR_PAGE, IDI_VARDO_EDIT_TEMP_SENSOR_PAGE, 9, 7,
     RUNTIME_CLASS(CVARDOEditADConverterPropPage), RUNTIME_CLASS(CVARDOEditADConverterPropPage)},
    {RUNTIME_CLASS(CVARDOEditADConverterPropPage), IDD_VARDO_EDIT_AD_CONVERTER_PAGE, IDI_VARDO_EDIT_AD_CONVERTER_PAGE, 10, 8,
     RUNTIME_CLASS(CVARDOEditCounterPropPage), RUNTIME_CLASS(CVARDOEditCounterPropPage)},
    {RUNTIME_CLASS(CVARDOEditCounterPropPage), IDD_VARDO_EDIT_COUNTER_PAGE, IDI_VARDO_EDIT_COUNTER_PAGE, 11, 9,
     RUNTIME_CLASS(CVARDOEditStatusPropPage), RUNTIME_CLASS(CVARDOEditPasswordPropPage)},
    {RUNTIME_CLASS(CVARDOEditStatusPropPage), IDD_VARDO_EDIT_STATUS_PAGE, IDI_VARDO_EDIT_STATUS_PAGE, 12, 0,
     RUNTIME_CLASS(CVARDOEditRelayPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditRelayPropPage), IDD_VARDO_EDIT_RELAY_PAGE, IDI_VARDO_EDIT_RELAY_PAGE, 13, 0,
     RUNTIME_CLASS(CVARDOEditPasswordPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditPasswordPropPage), IDD_VARDO_EDIT_PASSWORD_PAGE, IDI_VARDO_EDIT_PASSWORD_PAGE, 14, 10,
     RUNTIME_CLASS(CVARDOEditEmailTargetsPropPage), RUNTIME_CLASS(CVARDOEditEmailTargetsPropPage)},
    {RUNTIME_CLASS(CVARDOEditEmailTargetsPropPage), IDD_VARDO_EDIT_EMAIL_TARGETS_PAGE, IDI_VARDO_EDIT_EMAIL_TARGETS_PAGE, 15, 11,
     RUNTIME_CLASS(CVARDOEditTcpIpTargetsPropPage), RUNTIME_CLASS(CVARDOEditProgrammingPropPage)},
    {RUNTIME_CLASS(CVARDOEditTcpIpTargetsPropPage), IDD_VARDO_EDIT_TCPIP_TARGETS_PAGE, IDI_VARDO_EDIT_TCPIP_TARGETS_PAGE, 16, 0,
     RUNTIME_CLASS(CVARDOEditPhoneTargetsPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditPhoneTargetsPropPage), IDD_VARDO_EDIT_PHONE_TARGETS_PAGE, IDI_VARDO_EDIT_PHONE_TARGETS_PAGE, 17, 0,
     RUNTIME_CLASS(CVARDOEditTimePropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditTimePropPage), IDD_VARDO_EDIT_TIME_PAGE, IDI_VARDO_EDIT_TIME_PAGE, 18, 0,
     RUNTIME_CLASS(CVARDOEditErrorStatePropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditErrorStatePropPage), IDD_VARDO_EDIT_ERROR_STATE_PAGE, IDI_VARDO_EDIT_ERROR_STATE_PAGE, 19, 0,
     RUNTIME_CLASS(CVARDOEditRouterPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditRouterPropPage), IDD_VARDO_EDIT_ROUTER_PAGE, IDI_VARDO_EDIT_ROUTER_PAGE, 20, 0,
     RUNTIME_CLASS(CVARDOEditModemPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditModemPropPage), IDD_VARDO_EDIT_MODEM_PAGE, IDI_VARDO_EDIT_MODEM_PAGE, 21, 0,
     RUNTIME_CLASS(CVARDOEditProgrammingPropPage), nullptr},
    {RUNTIME_CLASS(CVARDOEditProgrammingPropPage), IDD_VARDO_EDIT_PROGRAMMING_PAGE, IDI_VARDO_EDIT_PROGRAMMING_PAGE, 22,
     12, nullptr, nullptr},
};
// clang-format on

} // namespace

const Row* CVARDOAssistantPageSequence::Rows(int& count) {
    count = static_cast<int>(sizeof(kSequence) / sizeof(kSequence[0]));
    return kSequence;
}

const Row* CVARDOAssistantPageSequence::Of(const CRuntimeClass* page) {
    for (const Row& row : kSequence)
        if (page != nullptr && page->IsDerivedFrom(row.page))
            return &row;
    return nullptr;
}

const Row* CVARDOAssistantPageSequence::Of(const CPropertyPage* page) {
    return page != nullptr ? Of(page->GetRuntimeClass()) : nullptr;
}

UINT CVARDOAssistantPageSequence::TemplateOf(const CRuntimeClass* page) {
    const Row* row = Of(page);
    return row != nullptr ? row->templateId : 0;
}

UINT CVARDOAssistantPageSequence::IconOf(const CRuntimeClass* page) {
    const Row* row = Of(page);
    return row != nullptr ? row->iconId : 0;
}

CPropertyPage* CVARDOAssistantPageSequence::CreateSuccessor(const CPropertyPage* page, int detailed) {
    const Row* row = Of(page);
    if (row == nullptr)
        return nullptr;
    const CRuntimeClass* next = detailed != 0 ? row->detailedSuccessor : row->quickSuccessor;
    return next != nullptr ? dynamic_cast<CPropertyPage*>(next->CreateObject()) : nullptr;
}

bool CVARDOAssistantPageSequence::CaptionOf(const CPropertyPage* page, int detailed, CString& caption) {
    const Row* row = Of(page);
    if (row == nullptr)
        return false;
    const bool quick = detailed == 0 && row->quickStep != 0;
    caption = quick ? CVARDOAssistantSteps::Caption(row->quickStep, CVARDOAssistantSteps::kQuickSteps)
                    : CVARDOAssistantSteps::Caption(row->detailedStep, CVARDOAssistantSteps::kDetailedSteps);
    return true;
}
