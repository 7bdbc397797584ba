// One shown month of the calendar: its header and days rectangles, its row and column (from 1)
// and its 42 day positions, weeks 1 to 6 times columns 1 to 7.
#pragma once

#include "app/ui/controls/CVARDOCalendarCtrlFontHotSpot.h"

#include <array>

class CVARDOCalendarCtrlCell {
public:
    static constexpr int kDayCount = 42;

    CVARDOCalendarCtrlCell() = default;
    virtual ~CVARDOCalendarCtrlCell();

    // The day position `index` (0 to 41), or null outside that range.
    CVARDOCalendarCtrlFontHotSpot* HotSpot(int index);

    CRect m_rectHeader{0, 0, 0, 0};
    int m_iRow = 0;
    int m_iCol = 0;
    CRect m_rect{0, 0, 0, 0};
    std::array<CVARDOCalendarCtrlFontHotSpot, kDayCount> m_parHotSpots;
};
