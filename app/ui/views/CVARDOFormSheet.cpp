/*
 * Works on a property sheet that a form view holds and hands in with each call; nothing is kept
 * here between calls. Placing and sizing leave a sheet without a window alone. The view's list
 * owns the pages, so a page leaves the sheet and loses its window before the list deletes it. The
 * closing steps run as callbacks of the view, in a fixed order.
 */
#include "app/ui/views/CVARDOFormSheet.h"

#include "app/core/Guard.h"

#include "afxwin/controls/CTabCtrl.h"
#include "afxwin/gdi/CDC.h"

bool CVARDOFormSheet::Place(CPropertySheet* sheet, DWORD creationStyle) {
    if (sheet == nullptr || sheet->m_hWnd == nullptr)
        return false;
    sheet->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The caption bits are cleared first, then those of the creation style are set: WS_CAPTION is
    // WS_BORDER plus WS_DLGFRAME, so a view created with WS_BORDER alone leaves the sheet just the
    // border.
    sheet->ModifyStyle(WS_CAPTION, creationStyle & WS_CAPTION);
    return true;
}

void CVARDOFormSheet::Cover(CWnd& view, CPropertySheet* sheet, UINT nType, int cx, int cy) {
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || sheet == nullptr || sheet->m_hWnd == nullptr)
        return;
    CRect client;
    view.GetClientRect(&client);
    sheet->MoveWindow(client, TRUE);
    if (CTabCtrl* tabs = sheet->GetTabControl()) {
        tabs->MoveWindow(client, TRUE);
        tabs->Invalidate();
    }
}

BOOL CVARDOFormSheet::EraseBackground(CWnd& view, CDC* pDC, const char* where) {
    if (pDC == nullptr) {
        vardo::LogFailure(CString(where) + " - Invalid DC");
        return FALSE;
    }
    CRect client;
    view.GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_3DLIGHT));
    return TRUE;
}

void CVARDOFormSheet::RemovePage(CPropertySheet* sheet, CPropertyPage& page) {
    if (sheet != nullptr && sheet->GetPageIndex(&page) >= 0)
        sheet->RemovePage(&page);
    // Tested after the removal, so that a window already gone by then is not destroyed again.
    if (page.m_hWnd != nullptr) {
        page.MoveWindow(CRect(0, 0, 0, 0));
        page.DestroyWindow();
    }
}

void CVARDOFormSheet::Destroy(CPropertySheet* sheet) {
    if (sheet != nullptr && sheet->m_hWnd != nullptr)
        sheet->DestroyWindow();
    // The pointer came by value, so the caller must clear its own copy.
    delete sheet;
}

void CVARDOFormSheet::RemovePages(CPropertySheet* sheet, std::vector<std::unique_ptr<CPropertyPage>>& pages) {
    for (const std::unique_ptr<CPropertyPage>& page : pages)
        RemovePage(sheet, *page);
    pages.clear();
}

void CVARDOFormSheet::ActivateFirst(CPropertySheet* sheet) {
    if (sheet != nullptr && sheet->GetPageCount() > 0)
        sheet->SetActivePage(0);
}

void CVARDOFormSheet::TearDown(const char* className, const std::function<BOOL()>& removeSheet,
                               const std::function<BOOL()>& removeAllPages) {
    const CString where = vardo::Where(className, "OnDestroy");
    vardo::Guarded(where.GetString(), [&] {
        if (!removeSheet()) {
            vardo::LogFailure(where + " - Failed to remove sheet");
            return;
        }
        if (!removeAllPages())
            vardo::LogFailure(where + " - Failed to remove all pages");
    });
}
