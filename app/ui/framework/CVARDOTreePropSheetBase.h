// A property sheet whose tab row gives way to a tree of its pages and a frame around the active
// page. A page's title is a path: its components, split at "::", become nested items, so pages
// group under folder items without a page of their own. Pages can be disabled at run time: a
// disabled page is grey in the tree and neither the tree nor the keyboard reaches it. Every
// change of the current page is told to the owner dialog.
#pragma once

#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "app/ui/framework/CVARDOPropPageFrame.h"

#include <map>
#include <memory>

class CVARDOTreePropSheetBase : public CPropertySheet {
    DECLARE_DYNAMIC(CVARDOTreePropSheetBase)
public:
    static const UINT WMU_ENABLEPAGE;
    static const UINT WMU_ENABLETREEITEM;
    static constexpr UINT kPageTreeId = 32494;
    static constexpr UINT kFrameId = 0xFFFF;

    class CPageInformation {
    public:
        bool m_bIsEnabled = true;
    };

    CVARDOTreePropSheetBase();
    explicit CVARDOTreePropSheetBase(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CVARDOTreePropSheetBase(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CVARDOTreePropSheetBase() override;

    // Settings made before the window exists; false, with nothing changed, afterwards.
    bool SetTreeMode(bool bUseTree, bool bShowCaption = false, bool bUseImages = false);
    virtual bool SetPageTreeWidth(int nWidth);
    void SetEmptyItemMessage(LPCSTR lpszFormat) { m_strEmptyItemMessage = lpszFormat != nullptr ? lpszFormat : ""; }
    DWORD SetEmptyItemMessageFormat(DWORD dwFormat);
    // Exactly two images: the folder image and the image of pages without one of their own.
    // False, with the images as they were, for any other count.
    bool SetDefaultTreeImages(CImageList& images);
    bool SetDefaultTreeImages(UINT nBitmapID, int cx, COLORREF crMask);
    void SetAutoExpandTree(bool bEnable) { m_bAutoExpandTree = bEnable; }
    bool GetAutoExpandTree() const { return m_bAutoExpandTree; }
    void SetSkipItemsWithoutPage(bool bSkip) { m_bSkipEmptyPages = bSkip; }
    bool GetSkipItemsWithoutPage() const { return m_bSkipEmptyPages; }
    // The dialog told after every change of the current page (it implements
    // IVARDOTreeSheetOwner), or null.
    void SetOwnerDialog(CWnd* pOwner) { m_pOwnerDialog = pOwner; }
    CWnd* GetOwnerDialog() const { return m_pOwnerDialog; }

    CTreeCtrl* GetPageTree() const { return m_pwndPageTree.get(); }
    CVARDOPropPageFrame* GetPageFrame() const { return m_bTreeViewMode ? m_pFrame.get() : nullptr; }
    bool IsTreeMode() const { return m_bTreeViewMode; }
    int GetPageTreeWidth() const;
    bool IsWizardMode() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    // The text of the page's tree item; empty when there is none.
    CString GetPageTreeItemText(int nPage) const;
    CString GetPageTreeText(int nPage) const { return GetPageTreeItemText(nPage); }

    // The page's icon, shown on its tab and so in the tree. The overloads load it from a
    // resource or take it out of an image list (false when there is none); DestroyPageIcon
    // destroys such an icon (false for a page without one).
    static bool SetPageIcon(CPropertyPage* pPage, HICON hIcon);
    static bool SetPageIcon(CPropertyPage* pPage, UINT nIconID);
    static bool SetPageIcon(CPropertyPage* pPage, CImageList& images, int nImage);
    static bool DestroyPageIcon(CPropertyPage* pPage);

    // The page's previous state; false for a page without a record.
    bool EnablePage(CPropertyPage* pPage, bool bEnable);
    // Sends the sheet window "WMU_TPS_ENABLEPAGE": whether it was handled.
    static BOOL EnablePage(HWND hSheet, CPropertyPage* pPage, BOOL bEnable);
    bool IsPageEnabled(CPropertyPage* pPage) const;
    // Records for the pages without one: the first page enabled, the others disabled.
    bool InitPageInformation();
    bool RemovePageInformation(CPropertyPage* pPage);
    bool RemoveAllPageInformation();

    void ActivateNextPage();
    void ActivatePreviousPage();
    bool SelectPageTreeItem(int nPage);
    bool SelectCurrentPageTreeItem();

    // The first component of the path, the rest left in `path`. A "::" after an odd number of
    // backslashes is part of the name; an empty component is skipped.
    static CString SplitPageTreePath(CString& path);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual CString GenerateEmptyItemMessage(LPCSTR lpszEmptyItemMessage, LPCSTR lpszCaption);
    virtual CTreeCtrl* CreatePageTreeObject();
    virtual CVARDOPropPageFrame* CreatePageFrame();
    virtual void RefreshTreeItem(HTREEITEM hItem);

    void RefillPageTree();
    void ShiftChildren(int dx, int dy);
    void ExpandTreeItems(HTREEITEM hItem = TVI_ROOT);
    HTREEITEM CreatePageTreeItem(LPCSTR lpszPath, HTREEITEM hParent = TVI_ROOT);
    void RefreshTreeItems(HTREEITEM hItem = TVI_ROOT);
    bool IsItemNavigable(HTREEITEM hItem) const;
    HTREEITEM FindNextNavigableItem(HTREEITEM hItem) const;
    bool SelectNextNavigableItem(HTREEITEM hItem);
    bool SelectPreviousNavigableItem(HTREEITEM hItem);
    bool KillActiveCurrentPage();
    void UpdateCaption();
    HTREEITEM FindPageTreeItem(int nPage, HTREEITEM hParent = TVI_ROOT) const;
    // The tree's images anew: the tabs' images, then the folder and the default page image.
    void RefillTreeImages(CTabCtrl* pTab);
    // The caption's icon for the selected item, which the caller destroys; null for none.
    HICON CaptionIcon(HTREEITEM hItem, bool bPageVisible);
    // Left and Right on the tree: collapse or go up, expand or go down, to items with a page.
    void StepOut(HTREEITEM hItem);
    void StepIn(HTREEITEM hItem);
    CPageInformation* InformationOf(CPropertyPage* pPage) const;

    void OnDestroy();
    LRESULT OnPageListChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnCurrentPageChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsDialogMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnablePage(WPARAM wParam, LPARAM lParam);
    void OnPageTreeSelChanging(NMHDR* pNotifyStruct, LRESULT* plResult);
    void OnPageTreeSelChanged(NMHDR* pNotifyStruct, LRESULT* plResult);
    DECLARE_MESSAGE_MAP()

    std::map<CPropertyPage*, std::unique_ptr<CPageInformation>> m_mapPageInformation;
    bool m_bTreeViewMode = false;
    bool m_bPageCaption = false;
    bool m_bTreeImages = false;
    std::unique_ptr<CTreeCtrl> m_pwndPageTree;
    std::unique_ptr<CVARDOPropPageFrame> m_pFrame;
    CImageList m_Images;
    CImageList m_DefaultImages;
    CString m_strEmptyItemMessage;
    int m_nRefillingPageTreeContent = 0;
    CWnd* m_pOwnerDialog = nullptr;
    int m_nPageTreeWidth = 150;
    int m_nSeparatorWidth = 5;
    bool m_bSkipEmptyPages = false;
    bool m_bAutoExpandTree = false;

private:
    void AfterSelectionChange();
    void TellOwner();
};
