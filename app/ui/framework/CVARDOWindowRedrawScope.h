// Suspends a window's redrawing for as long as the object lives; afterwards the whole window
// is repainted, its background erased, when asked.
#pragma once

#include "afxwin/window/CWnd.h"

class CVARDOWindowRedrawScope {
public:
    CVARDOWindowRedrawScope(CWnd* pWnd, bool bInvalidate);
    ~CVARDOWindowRedrawScope();
    CVARDOWindowRedrawScope(const CVARDOWindowRedrawScope&) = delete;
    CVARDOWindowRedrawScope& operator=(const CVARDOWindowRedrawScope&) = delete;

private:
    CWnd* m_pWnd;
    bool m_bInvalidate;
};
