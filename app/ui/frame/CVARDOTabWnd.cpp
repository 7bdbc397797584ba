#include "app/ui/frame/CVARDOTabWnd.h"

int CVARDOTabWnd::GetActiveTabIndex() {
    return m_nActiveTab;
}
