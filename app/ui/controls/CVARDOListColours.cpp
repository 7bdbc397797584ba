/*
 * Fills the colour table from the system; kSystemColours must stay in the order of the Colour
 * enum, because the index alone links the two.
 */
#include "app/ui/controls/CVARDOListColours.h"

#include "afxwin/gdi/GdiTypes.h"

namespace {

constexpr int kSystemColours[CVARDOListColours::kColourCount] = {
    COLOR_BTNFACE,  COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW,     COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNTEXT,
    COLOR_GRAYTEXT, COLOR_HIGHLIGHT,    COLOR_HIGHLIGHTTEXT, COLOR_WINDOW,  COLOR_WINDOWTEXT};

} // namespace

void CVARDOListColours::Read() {
    for (int i = 0; i < kColourCount; ++i)
        m_colours[i] = GetSysColor(kSystemColours[i]);
}
