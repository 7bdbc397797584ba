// The class of every form view of the program; the layout builder knows form views by it when
// it hands out a font.
#pragma once

#include "app/ui/frame/CVARDOScrollFormView.h"

class CVARDOFormView : public CVARDOScrollFormView {
    DECLARE_DYNAMIC(CVARDOFormView)
protected:
    explicit CVARDOFormView(UINT nIDTemplate);
};
