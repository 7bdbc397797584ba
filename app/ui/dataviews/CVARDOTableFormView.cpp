#include "app/ui/dataviews/CVARDOTableFormView.h"

#include "app/core/Guard.h"

int CVARDOTableFormView::ReadStop() {
    return vardo::Guarded("CVARDOTableFormView::ReadStop", 0, [&] {
        m_bReadStop = TRUE;
        return 1;
    });
}
