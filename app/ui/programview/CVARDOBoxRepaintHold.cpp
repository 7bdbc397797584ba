/*
 * Ties one hold on the view's box repaints to a scope, released on every exit.
 */
#include "app/ui/programview/CVARDOBoxRepaintHold.h"

#include "app/ui/programview/CVARDOManagerView.h"

CVARDOBoxRepaintHold::CVARDOBoxRepaintHold(CVARDOManagerView& view) : m_view(view) {
    m_view.HoldBoxRepaints();
}

CVARDOBoxRepaintHold::~CVARDOBoxRepaintHold() {
    m_view.ReleaseBoxRepaints();
}
