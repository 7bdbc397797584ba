#include "app/ui/frame/CVARDOEntryVE24ToolBar.h"

#include "app/ui/framework/IVARDOProgramView.h"

void CVARDOEntryVE24ToolBar::EndDrag(IVARDOProgramView& view) {
    view.EndDragVE24Entry();
}
