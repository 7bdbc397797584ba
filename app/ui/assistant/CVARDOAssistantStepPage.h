// What every page of the assistant's chain does the same way: it finds its sheet (its parent)
// and the assistant (the sheet's owner) once its window exists, shows its step in the
// assistant's caption, enables the page after it and "Weiter >", appends its successor and
// drops the pages behind it through the assistant, which owns every page of the chain; its field
// handlers wait for its set-up, and it drops its tab icon and anchors on WM_DESTROY. Each
// page keeps its own CheckPageData and ApplyPageProperty: the assistant calls them by the page's
// class, not through this base. "Übernehmen" follows the page's changed status.
#pragma once

#include "app/ui/controls/CVARDOAssistantBasePropPage.h"
#include "app/ui/framework/CVARDOTreePropSheetBase.h"

#include <functional>

class CVARDOAppAssistantDlg;
class CVARDOTreePropSheetEx;

class CVARDOAssistantStepPage : public CVARDOAssistantBasePropPage {
public:
    // `nIconID` 0: the page has no tab icon of its own yet.
    CVARDOAssistantStepPage(UINT nIDTemplate, UINT nIconID);

    // "Weiter >" and the tree item of the page after the active one, when there is one.
    BOOL EnableNextPage(BOOL bEnable);
    // Enables or disables the page's item in the sheet's tree: whether the sheet handled it.
    static BOOL SendEnablePageMessage(HWND hSheet, CPropertyPage* pPage, BOOL bEnable) {
        return CVARDOTreePropSheetBase::EnablePage(hSheet, pPage, bEnable);
    }

    // Whether the page holds values that "Übernehmen" would apply; a page without values of its
    // own holds none.
    virtual BOOL GetChangedStatus() { return FALSE; }

    CVARDOTreePropSheetEx* m_pSheet = nullptr;
    CVARDOAppAssistantDlg* m_pAssistantDlg = nullptr;

protected:
    // The sheet and the assistant; false after "<owner>::Initialize - Failed to get parent sheet"
    // or "... - Failed to get sheet base dialog".
    bool FindHost(const char* owner);
    // The document's device server root; false after "<owner>::Initialize - Failed to get vardo
    // interface" without one.
    bool FindVardo(const char* owner);
    // The assistant's device (after FindHost); false after "<owner>::Initialize - Invalid device"
    // without one.
    bool FindDevice(const char* owner);
    // The search for every unit that answers (after FindVardo), on the unit's session as one
    // operation named by the page's caption, so that the windows go on painting while the server
    // waits for answers; the server's result, S_FALSE without a list when the user stopped it.
    HRESULT SearchAll(CComPtr<IDeviceList>& list);
    // The last search was stopped by the user: it found nothing and failed at nothing.
    bool SearchStopped() const { return m_bSearchStopped; }
    bool IsLastPage() const;
    // "<the page's class>::<operation>".
    CString Where(const char* operation) const;
    // Appends `page` (the assistant owns it from here on) and enables it with "Weiter >".
    bool AppendSuccessor(CPropertyPage* page);
    void RemovePagesBehindActive();
    // The step of this page on the current path in the assistant's caption.
    void ShowStep(int detailedStep, int quickStep);
    // OnSetActive under `where`'s guard: the base's activation, then the page's step in the
    // caption; a page that only the detailed path has gives no quick step.
    static constexpr int kOnlyDetailed = 0;
    BOOL ActivateAtStep(const char* where, int detailedStep, int quickStep = kOnlyDetailed);
    // WM_DESTROY under `where`'s guard: the tab icon destroyed, the anchors removed, then
    // `release`; the base's destroy handling runs in every case.
    void DestroyPage(const char* where, const std::function<void()>& release = {});
    // `handler` under `where`'s guard once the page is initialised: the fields' notifications
    // during the set-up are the page's own writes.
    void WhenInitialised(const char* where, const std::function<void()>& handler);

    // "Übernehmen" as the page's changed status says.
    void RefreshFillButton();
    // The page's own writes into its fields, which the field handlers then ignore.
    void Quietly(const std::function<void()>& writes);

    bool m_bInitialised = false;

private:
    // The step of a page that only the detailed path has.
    void ShowDetailedStep(int step);
    void DestroyTabIcon();

    bool m_bSearchStopped = false;
};
