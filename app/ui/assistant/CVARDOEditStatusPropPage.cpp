#include "app/ui/assistant/CVARDOEditStatusPropPage.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDOStateExchange.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOState.h"
#include "app/ui/Resource.h"
#include "com/_com_error.h"

#include <cstdlib>

namespace {

enum StatusColumn { kStatusName, kStatusAddress, kStatusState, kStatusValue, kStatusTime, kStatusQuality };

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditStatusPropPage, CPropertyPage)

CVARDOEditStatusPropPage::CVARDOEditStatusPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditStatusPropPage), IDC_VARDO_STATUS_FRAME) {}

std::vector<CVARDOAssistantDevicePage::Column> CVARDOEditStatusPropPage::Columns() const {
    return {{Text(IDS_VARDO_IO24_COLUMN_INPUT), 8}, {Text(IDS_VARDO_ADDRESS), 5}, {Text(IDS_VARDO_STATUS), 5},
            {Text(IDS_VARDO_COLUMN_VALUE), 5}, {Text(IDS_VARDO_READOUT), 10}, {Text(IDS_VARDO_QUALITY), 5}};
}

// The weights add up to 38, but the columns share the width as 37ths: on a resize they take a
// little more than the table's width, as the page always did.
int CVARDOEditStatusPropPage::WeightDivisor() const {
    return 37;
}

void CVARDOEditStatusPropPage::DeclareColumnKinds() {
    DeclareColumns({.buttons = {kStatusName}, .readOnly = {kStatusAddress}});
}

// A read the unit refused or gave no state for fails as a failed call does: no made-up state.
int CVARDOEditStatusPropPage::ReadChannel(int channel) {
    int state = 0;
    if (!CVARDOStateExchange(*m_pConnection).ReadInput(channel, state))
        com::ThrowIfFailed(E_FAIL);
    return state;
}

BOOL CVARDOEditStatusPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pState, m_device->GetCalibrationCollection()->GetState(), "Failed to get status"))
            return FALSE;
        // All eight are read before the record takes any: a failed read leaves the old states.
        CVARDOStateExchange::States states{};
        for (int channel = 0; channel < CVARDOStateFields::kInputs; ++channel)
            states[static_cast<std::size_t>(channel)] = ReadChannel(channel);
        TakeReadTime();
        CVARDOStateExchange::Store(states, *m_pState);
        return TRUE;
    });
}

void CVARDOEditStatusPropPage::ShowState(int row) {
    m_listCtrl.SetItemText(row, kStatusValue, vardo::DecimalText(m_pState->GetStateAt(row)));
    m_listCtrl.SetItemText(row, kStatusTime, ReadTimeText());
    m_listCtrl.SetItemText(row, kStatusQuality, Text(IDS_VARDO_GOOD));
}

BOOL CVARDOEditStatusPropPage::FillListCtrl() {
    return vardo::Guarded(Where("FillListCtrl"), FALSE, [&]() -> BOOL {
        m_listCtrl.DeleteAllItems();
        for (int row = 0; row < CVARDOStateFields::kInputs; ++row) {
            AddInputRow(row, "STATUS", kStatusAddress, kStatusState, IDS_VARDO_ACTIVE);
            ShowState(row);
        }
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

BOOL CVARDOEditStatusPropPage::ItemRead(int row) {
    return vardo::Guarded(Where("ItemRead"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        TakeReadTime();
        if (m_pConnection == nullptr || row < 0 || row >= CVARDOStateFields::kInputs)
            return TRUE;
        const int state = ReadChannel(row);
        SetValueForItem(vardo::DecimalText(state), vardo::DecimalText(row));
        ShowState(row);
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

BOOL CVARDOEditStatusPropPage::SetValueForItem(const CString& value, const CString& rowId) {
    return vardo::Guarded(Where("SetValueForItem"), FALSE, [&]() -> BOOL {
        if (!HasValueAndRow(value, rowId, "Empty row id"))
            return FALSE;
        const int input = std::atoi(rowId);
        CVARDOStateFields::SetState(*m_pState, input, std::atoi(value));
        return TRUE;
    });
}
