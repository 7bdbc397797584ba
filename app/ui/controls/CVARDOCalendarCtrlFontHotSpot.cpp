/*
 * Defines the virtual destructor out of line; the members need no extra cleanup.
 */
#include "app/ui/controls/CVARDOCalendarCtrlFontHotSpot.h"

CVARDOCalendarCtrlFontHotSpot::~CVARDOCalendarCtrlFontHotSpot() = default;
