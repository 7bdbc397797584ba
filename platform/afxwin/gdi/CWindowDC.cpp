/*
 * Opens a DC on the window's non-client picture, or on its backing when it has none, and on
 * destruction makes the result visible.
 */
#include "afxwin/gdi/CWindowDC.h"

#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowTable.h"

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(CWnd::SafeHwnd(pWnd)) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    if (record == nullptr)
        return;
    BeginOn(record->nonClient != nullptr ? &record->nonClient->Picture() : &afxwin::PrepareBacking(*record));
    if (record->font != nullptr)
        SelectObject(CFont::FromHandle(record->font));
}

CWindowDC::~CWindowDC() {
    // Drawing ends before the picture is shown.
    End();
    // Looked up again by handle, because the window may have gone while the DC lived.
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    if (record == nullptr)
        return;
    // Drawn while the window paints, the picture shows with that paint; else it needs one.
    if (record->nonClient != nullptr && !record->nonClient->Painting())
        record->nonClient->ShowPicture();
    else if (record->nonClient == nullptr && !record->painting)
        record->widget->update();
}
