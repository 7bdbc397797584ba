// A page of a property sheet: a child dialog built from its template when the sheet first
// shows it, whose parent is the sheet. The sheet talks to it with PSN_ notifications, which
// arrive as the virtual members below.
#pragma once

#include "afxwin/dialogs/CDialog.h"

struct PROPSHEETPAGE {
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    UINT pszTemplate;
    HICON hIcon;
    LPCSTR pszTitle;
    LPARAM lParam;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    // A template name of the "#123" or MAKEINTRESOURCE form, as the dialog takes it.
    explicit CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);

    PROPSHEETPAGE m_psp{};

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();
    // A page's OK and Cancel only take or drop its values; the sheet ends.
    void OnOK() override;
    void OnCancel() override;
    // A page leaves every key to the sheet (or dialog) it sits in.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Tells the sheet that the page's values changed (Apply becomes available) or not.
    void SetModified(BOOL bChanged = TRUE);
    // The tab's text: the PSP_USETITLE title, the caption string, else the template's caption.
    CString GetTabTitle() const;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL CreateDialogWindow(CWnd* pParentWnd) override;

private:
    BOOL m_bFirstSetActive = TRUE;
    UINT m_nIDCaption = 0;
};
