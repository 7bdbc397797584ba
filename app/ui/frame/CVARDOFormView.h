// The class of every form view of the program; the layout builder knows form views by it when
// it hands out a font.
#pragma once

#include "app/ui/frame/CVARDOScrollFormView.h"

class CVARDOFormView : public CVARDOScrollFormView {
    DECLARE_DYNAMIC(CVARDOFormView)
protected:
    explicit CVARDOFormView(UINT nIDTemplate);
    // The bottom edge, in the view's client coordinates, of a control of the row at the top: the
    // data views lay their lists out below it (the control's height when the row stands at the
    // top edge).
    int RowBottom(CWnd& control);
};
