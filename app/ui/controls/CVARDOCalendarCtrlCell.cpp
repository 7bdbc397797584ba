/*
 * Hands out pointers into the cell's own array, valid only while the cell lives.
 */
#include "app/ui/controls/CVARDOCalendarCtrlCell.h"

CVARDOCalendarCtrlCell::~CVARDOCalendarCtrlCell() = default;

CVARDOCalendarCtrlFontHotSpot* CVARDOCalendarCtrlCell::HotSpot(int index) {
    return index >= 0 && index < kDayCount ? &m_parHotSpots[static_cast<size_t>(index)] : nullptr;
}
