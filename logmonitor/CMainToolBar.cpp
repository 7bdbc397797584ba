#include "CMainToolBar.h"

#include "Resource.h"
#include "zukcommon/CMonitor.h"

namespace {

constexpr int kLevelCount = 8;
constexpr int kComboTopOffset = 2;
constexpr int kDropDownHeight = 300;

} // namespace

BOOL CMainToolBar::CreateControls() {
    const int labelIndex = CommandToIndex(ID_FILTER_LABEL);
    const int comboIndex = CommandToIndex(ID_LEVEL_COMBO);
    if (labelIndex < 0 || comboIndex < 0)
        return FALSE;
    SetButtonInfo(labelIndex, ID_FILTER_LABEL, TBBS_SEPARATOR, kLabelWidth);
    CRect slot;
    GetItemRect(labelIndex, &slot);
    if (!m_label.Create(WS_CHILD | ES_READONLY | ES_RIGHT, slot, this, ID_FILTER_LABEL))
        return FALSE;
    m_label.SetWindowText("Filter:");

    SetButtonInfo(comboIndex, ID_LEVEL_COMBO, TBBS_SEPARATOR, kComboWidth);
    GetItemRect(comboIndex, &slot);
    slot.top += kComboTopOffset;
    slot.bottom += kDropDownHeight;
    if (!m_level.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL, slot, this, ID_LEVEL_COMBO))
        return FALSE;
    for (int level = 0; level < kLevelCount; ++level)
        m_level.AddString(zuk::CMonitor::LevelName(level));
    return TRUE;
}
