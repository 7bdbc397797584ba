// Gives a property sheet the anchor layout, size grip, size limits and saved placement of the
// program's resizable windows, by hooking the sheet's window: the sheet's tab row (or a
// wizard's separator) and its active page follow the sheet's size, its buttons keep to the
// bottom-right corner.
#pragma once

#include "afxwin/dialogs/CPropertySheet.h"
#include "app/ui/framework/CVARDOHookWnd.h"
#include "app/ui/framework/CVARDOResizableGrip.h"
#include "app/ui/framework/CVARDOResizableLayout.h"
#include "app/ui/framework/CVARDOResizableMinMax.h"
#include "app/ui/framework/CVARDOResizableState.h"

class CVARDOResizableSheetHook : public CVARDOHookWnd,
                                 public CVARDOResizableLayout,
                                 public CVARDOResizableGrip,
                                 public CVARDOResizableMinMax,
                                 public CVARDOResizableState {
    DECLARE_DYNAMIC(CVARDOResizableSheetHook)
public:
    // The layout callback of the active page.
    static constexpr UINT kActivePageCallback = 1;
    static constexpr const char* kActivePageEntry = "ActivePage";

    explicit CVARDOResizableSheetHook(CPropertySheet* pSheet);
    ~CVARDOResizableSheetHook() override;

    // The sheet's part of its dialog initialisation: hook, grip, the opening size as the least,
    // the layout.
    BOOL Initialize();
    // Saving on; the saved placement, and with `bWithPage` the saved active page, come back.
    void EnableSaveRestore(LPCSTR pszSection, BOOL bRectOnly = FALSE, BOOL bWithPage = FALSE);
    BOOL IsWizardSheet() const;
    // The width the sheet's visible buttons need, with the sizing frame on both sides.
    int GetMinimumWidth();

    CWnd* GetResizableWindow() override { return m_pSheet; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void PresetLayout();
    BOOL ResolveCallbackAnchor(LayoutInfo& layout) override;
    // Whether the sheet is laid out as a wizard (no tab row, a separator above the buttons).
    virtual BOOL InWizardMode() const { return IsWizardSheet(); }
    // The tab row, or a wizard's separator, follows the sheet; callback 1 places the active page.
    void AnchorTabRow();
    // The active page's margins inside the sheet's client area.
    void MeasurePageOffsets();
    // The sheet's buttons that exist, each anchored to the bottom-right corner without resizing.
    void AnchorButtons();
    // A child's rectangle in the sheet's client coordinates.
    CRect RectInSheet(CWnd* pChild) const;

    CPropertySheet* m_pSheet;
    DWORD m_dwGripTempState = 1;
    BOOL m_bEnableSaveRestore = FALSE;
    BOOL m_bRectOnly = FALSE;
    BOOL m_bSavePage = FALSE;
    CString m_strSection;
    CSize m_sizePageTL;
    CSize m_sizePageBR;

private:
    void OnSize(UINT nType);
    void SavePlacement();
};
