#include "app/ui/dataviews/CVARDOTableFormView.h"

#include "app/core/Guard.h"

void CVARDOTableFormView::ReadDataFromDataTree() {}

void CVARDOTableFormView::AddChannel(const CString&) {}

void CVARDOTableFormView::Remove() {}

int CVARDOTableFormView::ReadStop() {
    return vardo::Guarded("CVARDOTableFormView::ReadStop", 0, [&] {
        m_bReadStop = TRUE;
        return 1;
    });
}
