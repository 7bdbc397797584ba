#include "app/ui/framework/CVARDOBoxRepaintHold.h"

#include "app/ui/framework/IVARDOProgramView.h"

CVARDOBoxRepaintHold::CVARDOBoxRepaintHold(IVARDOProgramView& view) : m_view(view) {
    m_view.HoldBoxRepaints(true);
}

CVARDOBoxRepaintHold::~CVARDOBoxRepaintHold() {
    m_view.HoldBoxRepaints(false);
}
