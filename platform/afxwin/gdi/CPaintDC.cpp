#include "afxwin/gdi/CPaintDC.h"

#include "afxwin/gdi/DeviceContext.h"
#include "afxwin/window/WindowTable.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(CWnd::SafeHwnd(pWnd)) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    if (record == nullptr)
        return;
    BeginOn(&record->backing);
    // As BeginPaint's DC: clipped to the update region, so that the erase and the drawing cost
    // only the part that is painted (after a scroll the uncovered strip).
    if (afxwin::DeviceContext* device = Device(); device != nullptr && !record->paintRegion.isEmpty()) {
        device->state.clipped = true;
        device->state.clip = record->paintRegion;
        device->ApplyClip();
    }
    if (record->font != nullptr)
        SelectObject(CFont::FromHandle(record->font));
    ::SendMessage(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_hDC), 0);
}

CPaintDC::~CPaintDC() {
    End();
}
