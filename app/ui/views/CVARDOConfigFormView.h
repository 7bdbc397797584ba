// The view behind the main window's tab "Konfiguration": one sheet with a page for each group of
// settings of the connected device. On behalf of the main frame, the project tree, the document
// and the program view it tells the pages, by index and class, to empty themselves, to reload the
// active page from the device, or to rebuild after a language switch. What the workspace
// document and the trees ask of it is virtual, so that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "app/ui/views/CVARDOFormView.h"

#include <array>
#include <memory>
#include <vector>

class CPropertyPage;
class CVARDOConfigPropSheet;
class CVARDOGlobalTimerPropPage;
class NYXConstantsFormView;

class CVARDOConfigFormView : public CVARDOFormView {
    DECLARE_DYNCREATE(CVARDOConfigFormView)
public:
    // The pages that the modified check asks: index 0 to 9.
    static constexpr int kCheckedPages = 10;

    CVARDOConfigFormView();
    ~CVARDOConfigFormView() override;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam = nullptr) override;
    // (Re)creates all pages and adds them to the sheet; the sheet and its window the first time.
    BOOL Initialize() override;
    // After a language switch: every page anew, the active index kept. The new pages load from
    // the resource module that the switch has made current, so the module passed is not needed.
    BOOL UpdateAllPages(HINSTANCE hResource = nullptr);
    // Every page back to the not-connected state.
    virtual void ResetAllPages();
    // The active page again from the device; keep goes to the timer and constants pages only.
    virtual void UpdateActivePage(BOOL bKeep);
    // Each page's edits into its record when modified, one answer per page in index order.
    BOOL CheckIsModified(std::array<BOOL, kCheckedPages>& modified);
    void SetFirstActivePage();
    BOOL RemoveAllPages();
    BOOL RemoveSheet();

    CVARDOConfigPropSheet* GetSheet() const { return m_pSheet; }

protected:
    // The timer and constants pages of each Initialize; tests put recording pages in their place.
    virtual CVARDOGlobalTimerPropPage* NewGlobalTimerPage();
    virtual NYXConstantsFormView* NewConstantsPage();

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();

private:
    void FitSheet();
    // The page at `index` when the sheet has it, it is of the class `kind` of `Page` and has its
    // window.
    template <class Page> Page* PageAt(int index, const CRuntimeClass* kind) const;

    CVARDOConfigPropSheet* m_pSheet = nullptr;
    BOOL m_bSheetCreated = FALSE;
    DWORD m_dwCreationStyle = 0;
    // The pages in sheet order, owned.
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;

    DECLARE_MESSAGE_MAP()
};
