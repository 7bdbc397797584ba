#include "afxwin/gdi/CPaintDC.h"

#include "afxwin/window/WindowTable.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(CWnd::SafeHwnd(pWnd)) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    if (record == nullptr)
        return;
    BeginOn(&record->backing);
    if (record->font != nullptr)
        SelectObject(CFont::FromHandle(record->font));
    ::SendMessage(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_hDC), 0);
}

CPaintDC::~CPaintDC() {
    End();
}
