// The view behind the main window's tab "Kalibrierung": one sheet with a page for each kind of
// input and output of the connected device. The twin of the configuration form view: on behalf of
// the main frame, the project tree, the document and the program view it tells the pages, by
// index and class, to empty themselves, to reload the active page from the device, or to rebuild
// after a language switch. What the workspace document and the trees ask of it is virtual, so
// that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "app/ui/views/CVARDOFormView.h"

#include <memory>
#include <vector>

class CPropertyPage;
class CVARDOCalibrationPropSheet;
class CVARDOIO24CounterPropPage;

class CVARDOCalibrationFormView : public CVARDOFormView {
    DECLARE_DYNCREATE(CVARDOCalibrationFormView)
public:
    CVARDOCalibrationFormView();
    ~CVARDOCalibrationFormView() override;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam = nullptr) override;
    // (Re)creates the pages and adds them to the sheet; the sheet object the first time.
    BOOL Initialize() override;
    // After a language switch: every page anew, the active index kept. The new pages load from
    // the resource module that the switch has made current, so the module passed is not needed.
    BOOL UpdateAllPages(HINSTANCE hResource = nullptr);
    // Every page back to the not-connected state.
    virtual void ResetAllPages();
    // The active page again from the device. The calibration pages have nothing to keep: the
    // flag, which the callers share with the configuration view, is not used.
    virtual void UpdateActivePage(BOOL bKeep = FALSE);
    // The VE24 module's page anew, for a device that has one (first edition, a module
    // revision above 0 in the program view); appended last.
    virtual BOOL InitializeVE24();
    void SetFirstActivePage();
    BOOL RemoveAllPages();
    BOOL RemoveSheet();

    CVARDOCalibrationPropSheet* GetSheet() const { return m_pSheet; }

protected:
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();

private:
    void FitSheet();
    // First edition, and the program view holds a module revision above 0.
    bool HasVE24Module() const;
    void RemoveVE24Page();
    // The page at `index` when the sheet has it, it is of the class `kind` of `Page` and has its
    // window.
    template <class Page> Page* PageAt(int index, const CRuntimeClass* kind) const;
    // `action` on the page at `index`, given as the page class it is of; false when the sheet
    // has no page of these classes with its window there.
    template <class Action> bool WithPageAt(int index, Action action) const;

    CVARDOCalibrationPropSheet* m_pSheet = nullptr;
    DWORD m_dwCreationStyle = 0;
    // The pages in sheet order, owned.
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
    std::unique_ptr<CVARDOIO24CounterPropPage> m_pVE24Page;

    DECLARE_MESSAGE_MAP()
};
