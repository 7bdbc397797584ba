// A window's font (WM_SETFONT): the widget shows its text in it, and dialog units follow it.
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/WindowRecord.h"

namespace afxwin {

void SetFontOf(WindowRecord& record, HFONT font, bool redraw) {
    record.font = font;
    GdiRecord* gdi = GdiTable::Find(font);
    if (gdi != nullptr && gdi->kind == GdiKind::Font)
        record.widget->setFont(gdi->font);
    if (redraw)
        record.widget->update();
}

} // namespace afxwin
