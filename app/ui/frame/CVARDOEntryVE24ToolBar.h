// The VE24 entry tool bar of the program frame (first edition): the entry tool bar's gesture for
// the four kinds of the VE24 module, with their own drag command and the end of their drag.
#pragma once

#include "app/ui/frame/CVARDOEntryToolBar.h"

class CVARDOEntryVE24ToolBar : public CVARDOEntryToolBar {
public:
    static constexpr UINT kBeginDragCommand = ID_VARDO_BEGIN_VE24_ENTRY_DRAG;

protected:
    UINT BeginDragCommand() const override { return kBeginDragCommand; }
    void EndDrag(IVARDOProgramView& view) override;
    const char* ReleaseOperation() const override { return "CVARDOEntryVE24ToolBar::OnLButtonUp"; }
};
