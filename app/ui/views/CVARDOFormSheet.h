// The property sheet that fills the configuration and the calibration form view: both views
// place, size, empty and destroy it alike, and find their pages in it by index and class.
#pragma once

#include "afxwin/dialogs/CPropertySheet.h"

#include <functional>
#include <memory>
#include <vector>

class CDC;
class CPropertyPage;
class CWnd;
struct CRuntimeClass;

class CVARDOFormSheet {
public:
    // The page at `index` when the sheet has it, it is of the class `kind` of `Page` and has its
    // window.
    template <class Page> static Page* PageAt(CPropertySheet* sheet, int index, const CRuntimeClass* kind) {
        if (sheet == nullptr || index < 0 || index >= sheet->GetPageCount())
            return nullptr;
        CPropertyPage* page = sheet->GetPage(index);
        if (page == nullptr || !page->IsKindOf(kind) || page->m_hWnd == nullptr)
            return nullptr;
        return static_cast<Page*>(page);
    }

    // The sheet at the view's origin, with the caption style the view was created with; false
    // while the sheet has no window.
    static bool Place(CPropertySheet* sheet, DWORD creationStyle);
    // The sheet and its tab control over the view's client area, unless the view is minimised,
    // has no area or the sheet no window.
    static void Cover(CWnd& view, CPropertySheet* sheet, UINT nType, int cx, int cy);
    // The view's background in the light 3D colour; FALSE, logged as "<where> - Invalid DC",
    // without a device context.
    static BOOL EraseBackground(CWnd& view, CDC* pDC, const char* where);
    // The page out of the sheet and its window destroyed.
    static void RemovePage(CPropertySheet* sheet, CPropertyPage& page);
    // The sheet's window destroyed and the sheet deleted.
    static void Destroy(CPropertySheet* sheet);
    // Each of the view's pages out of the sheet, and the pages deleted.
    static void RemovePages(CPropertySheet* sheet, std::vector<std::unique_ptr<CPropertyPage>>& pages);
    // The first page active, when the sheet has pages.
    static void ActivateFirst(CPropertySheet* sheet);
    // The view's OnDestroy steps, guarded under "<className>::OnDestroy": the sheet, then the pages;
    // a failed step is logged as "<className>::OnDestroy - Failed to remove sheet" (or "... all
    // pages") and ends them.
    static void TearDown(const char* className, const std::function<BOOL()>& removeSheet,
                         const std::function<BOOL()>& removeAllPages);
};
