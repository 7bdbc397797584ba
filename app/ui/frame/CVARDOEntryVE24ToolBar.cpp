#include "app/ui/frame/CVARDOEntryVE24ToolBar.h"

#include "app/ui/programview/CVARDOManagerView.h"

void CVARDOEntryVE24ToolBar::EndDrag(CVARDOManagerView& view) {
    view.EndDragVE24Entry();
}
