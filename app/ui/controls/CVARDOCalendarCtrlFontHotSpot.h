// One day position of a shown month: where its number was drawn and its date at midnight.
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CRect.h"

class CVARDOCalendarCtrlFontHotSpot {
public:
    CVARDOCalendarCtrlFontHotSpot() = default;
    virtual ~CVARDOCalendarCtrlFontHotSpot();

    CRect m_rect{0, 0, 0, 0}; // empty while the position shows no day
    COleDateTime m_dt;
};
