#include "afxwin/gdi/CClientDC.h"

#include "afxwin/window/WindowTable.h"

namespace {

// The backing image of a window, made to its size when it has none yet.
QImage* Backing(HWND hWnd) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    if (record == nullptr)
        return nullptr;
    if (record->backing.size() != record->widget->size()) {
        record->backing = QImage(record->widget->size(), QImage::Format_ARGB32_Premultiplied);
        record->backing.fill(record->widget->palette().color(QPalette::Window));
    }
    return &record->backing;
}

} // namespace

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(CWnd::SafeHwnd(pWnd)) {
    BeginOn(Backing(m_hWnd));
    if (afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd); record != nullptr && record->font != nullptr)
        SelectObject(CFont::FromHandle(record->font));
}

CClientDC::~CClientDC() {
    End();
    if (afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd))
        record->widget->update();
}
