#include "app/ui/assistant/CVARDOAssistantInputPage.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/ui/Resource.h"

CVARDOAssistantInputPage::CVARDOAssistantInputPage(const CRuntimeClass* page, UINT listFrameId)
    : CVARDOAssistantDevicePage(page, listFrameId) {}

bool CVARDOAssistantInputPage::ReadInput(int channel) {
    double value = 0.0;
    m_readGood[channel] = vardo::Guarded(Where("ReadInput"), false, [&] { return ReadValue(channel, value); });
    if (m_readGood[channel])
        SetValueForItem(Number("%.3f", value), vardo::DecimalText(channel));
    return m_readGood[channel];
}

void CVARDOAssistantInputPage::ReadInputs(int count) {
    for (int channel = 0; channel < count && channel < kInputs; ++channel)
        ReadInput(channel);
}

void CVARDOAssistantInputPage::ShowReading(int row) {
    const ReadingColumns columns = ReadingColumnsOf();
    m_listCtrl.SetItemText(row, columns.value, Number("%.3f", RecordValue(row)));
    m_listCtrl.SetItemText(row, columns.time, ReadTimeText());
    m_listCtrl.SetItemText(row, columns.quality, Text(m_readGood[row] ? IDS_VARDO_GOOD : IDS_VARDO_BAD));
}

BOOL CVARDOAssistantInputPage::ItemRead(int row) {
    return vardo::Guarded(Where("ItemRead"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        TakeReadTime();
        if (m_pConnection == nullptr || row < 0 || row >= kInputs)
            return TRUE;
        ReadInput(row);
        ShowReading(row);
        m_listCtrl.Invalidate();
        return TRUE;
    });
}
