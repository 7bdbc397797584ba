/*
 * Passes page creation to the base class's shared helper, with its own name for the failure lines.
 */
#include "app/ui/controls/CVARDOTabTree.h"

IMPLEMENT_DYNCREATE(CVARDOTabTree, CVARDOTabWnd)

CVARDOTabItem* CVARDOTabTree::CreatePane(LPCSTR lpszCaption, CRuntimeClass* pClass, CCreateContext* pContext,
                                         HICON hIcon) {
    return createClassPane("CVARDOTabTree", lpszCaption, pClass, pContext, hIcon, FALSE);
}
