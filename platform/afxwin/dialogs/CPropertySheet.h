// A property sheet: the layer's own tab row (a real child with id AFX_IDC_TAB_CONTROL), a page
// area, and real OK/Cancel/Apply/Help buttons (1, 2, ID_APPLY_NOW, IDHELP) or, as a wizard,
// Back/Next/Finish. Pages are created when first shown, as children of the sheet. Everything
// that changes the pages goes through the PSM_ messages, so a derived sheet may handle them.
#pragma once

#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CTabCtrl.h"
#include "afxwin/dialogs/CPropertyPage.h"

#include <set>
#include <vector>

struct PROPSHEETHEADER {
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    LPCSTR pszCaption;
    UINT nPages;
    UINT nStartPage;
};

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    PROPSHEETHEADER m_psh{};

    // Modeless; with WS_CHILD in `dwStyle` the sheet lives inside `pParentWnd`.
    BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCSTR lpszText, UINT nStyle = 0);
    // The sheet's tab control; null when a derived sheet's answer names a window that is none.
    CTabCtrl* GetTabControl() const;
    // Stacked tab rows (the default) or one scrolling row: OnInitDialog takes TCS_MULTILINE off
    // the tab control when stacking is off.
    void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }

    void SetWizardMode();
    BOOL IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCSTR lpszText);
    BOOL PressButton(int nButton);

    BOOL OnInitDialog() override;
    // OK applies every created page and ends; Cancel asks the active page, resets and ends.
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    const afxwin::DialogResource* FindTemplate() const override { return nullptr; }
    BOOL CreateDialogWindow(CWnd* pParentWnd) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The PSM_ messages' default handling.
    void DoAddPage(CPropertyPage* pPage);
    void DoRemovePage(int nPage);
    BOOL DoSetCurSel(int nPage);
    BOOL DoPressButton(int nButton);
    BOOL DoIsDialogMessage(MSG* pMsg);
    void DoSetWizardButtons(DWORD dwFlags);
    void DoChanged(HWND page, bool changed);

    LRESULT NotifyPage(CPropertyPage* pPage, UINT code) const;
    BOOL ShowPage(int nPage, int direction);
    // Where a page goes: the tab row's display area where the row is now (a derived sheet may
    // have moved it), a wizard's page area.
    CRect PageRect();
    BOOL KillActivePage();
    BOOL ApplyPages();
    void OnOkButton();
    void OnCancelButton();
    void OnWizardStep(UINT code, int direction);
    CSize PageSize(HFONT font) const;
    void CreateFrame(HFONT font);
    int CreateButtons(HFONT font, int top, int right);
    bool ButtonShown(int id) const;
    void InsertTab(int nPage);

    CString m_strCaption;
    DWORD m_dwStyle;
    DWORD m_dwExStyle = 0;
    std::vector<CPropertyPage*> m_pages;
    std::set<const CPropertyPage*> m_changed;
    int m_nCurPage = -1;
    CRect m_rectPage;
    CTabCtrl m_tabCtrl;
    BOOL m_bStacked = TRUE;
    CImageList m_pageIcons; // the tabs' images: the icons of the pages with PSP_USEHICON
    DWORD m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
};
