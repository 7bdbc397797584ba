#include "app/ui/framework/WindowRectIn.h"

CRect WindowRectIn(const CWnd* pParent, const CWnd* pChild) {
    CRect rect;
    pChild->GetWindowRect(&rect);
    if (pParent != nullptr)
        pParent->ScreenToClient(&rect);
    return rect;
}
