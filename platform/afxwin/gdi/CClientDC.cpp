/*
 * Draws on a window outside painting: the constructor gets a picture from the surface's first
 * function and begins on it, and the destructor ends the drawing before the second function shows
 * it.
 */
#include "afxwin/gdi/CClientDC.h"

#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

namespace {

void ShowClientPicture(afxwin::WindowRecord& record) {
    if (!record.painting)
        record.host->PaintSurface()->update();
}

} // namespace

const CClientDC::Surface CClientDC::kClientSurface{afxwin::PrepareBacking, ShowClientPicture};

CClientDC::CClientDC(CWnd* pWnd) : CClientDC(pWnd, kClientSurface) {}

CClientDC::CClientDC(CWnd* pWnd, const Surface& surface) : m_hWnd(CWnd::SafeHwnd(pWnd)), m_show(surface.show) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    // A handle that finds no window draws nowhere.
    BeginOn(record != nullptr ? &surface.picture(*record) : nullptr);
    if (record != nullptr && record->font != nullptr)
        SelectObject(CFont::FromHandle(record->font));
}

CClientDC::~CClientDC() {
    End();
    // Looked up again by handle, since the window may have gone while the DC lived.
    if (afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd))
        m_show(*record);
}
