#include "afxwin/gdi/CClientDC.h"

#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

namespace {

// The backing image of a window, made to its size when it has none yet.
QImage* Backing(HWND hWnd) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    return record != nullptr ? &afxwin::PrepareBacking(*record) : nullptr;
}

} // namespace

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(CWnd::SafeHwnd(pWnd)) {
    BeginOn(Backing(m_hWnd));
    if (afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd); record != nullptr && record->font != nullptr)
        SelectObject(CFont::FromHandle(record->font));
}

CClientDC::~CClientDC() {
    End();
    // Drawn while the window paints, the picture shows with that paint; else it needs one.
    if (afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd); record != nullptr && !record->painting)
        record->host->PaintSurface()->update();
}
