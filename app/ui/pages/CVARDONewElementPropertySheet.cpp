/*
 * Passes caption, parent and start page to CPropertySheet and registers the runtime type, adding
 * no behaviour of its own.
 */
#include "app/ui/pages/CVARDONewElementPropertySheet.h"

IMPLEMENT_DYNAMIC(CVARDONewElementPropertySheet, CPropertySheet)

CVARDONewElementPropertySheet::CVARDONewElementPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

CVARDONewElementPropertySheet::~CVARDONewElementPropertySheet() = default;
