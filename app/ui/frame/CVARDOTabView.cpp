#include "app/ui/frame/CVARDOTabView.h"

IMPLEMENT_DYNCREATE(CVARDOTabView, CVARDOTabWnd)

CVARDOTabView::CVARDOTabView() {
    m_bAutoDelete = TRUE;
}
