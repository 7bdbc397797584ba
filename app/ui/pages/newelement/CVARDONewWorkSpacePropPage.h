// The page "Arbeitsbereiche": name, description and folder of a new workspace. It serves two
// hosts, found once when its window is made: the new-element sheet, into which OK commits the
// entry for the document, and the setup assistant's tree sheet, where it is the quick path's
// second step, appends the device search page and fills the assistant's workspace. The
// assistant calls its protocol members by the page's class.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CListCtrl.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDOAppAssistantDlg;
class CVARDONewElementPropertySheet;
class CVARDOTreePropSheetEx;

class CVARDONewWorkSpacePropPage : public CVARDOBasePropPage {
    DECLARE_DYNCREATE(CVARDONewWorkSpacePropPage)
public:
    static constexpr int kMaxName = 51;
    static constexpr int kMaxDescription = 255;

    CVARDONewWorkSpacePropPage();

    CImageList m_imageList;
    CListCtrl m_typeList;
    CString m_strTypeText;
    // The folder of the new workspace.
    CString m_strPath;
    CString m_strName;
    // The application's workspace file name when the page opened; Cancel puts it back.
    CString m_strSavedWorkspaceFileName;
    CString m_strDescription;
    CEdit m_typeText;
    CEdit m_name;
    CEdit m_description;
    CVARDOMultiCtrl m_path;
    // 1 once name and folder were both filled on the new-element sheet; never reset.
    int m_nValid = 0;
    CVARDONewElementPropertySheet* m_pNewElementSheet = nullptr;
    CVARDOAppAssistantDlg* m_pAssistantDlg = nullptr;
    CVARDOTreePropSheetEx* m_pSheet = nullptr;

    // The assistant's protocol, called by the page's class. Without the assistant, CheckPageData
    // and GetChangedStatus answer FALSE, ApplyPageProperty and EnableNextPage TRUE.
    BOOL CheckPageData();
    BOOL GetChangedStatus();
    BOOL ApplyPageProperty();
    BOOL EnableNextPage(BOOL bEnable);

    void OnUpdateEditField();
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    BOOL AddAnchors();
    BOOL FillList();
    void OnEditChange();
    void OnButtonWorkSpacePath();
    void OnClickListWorkSpaceType(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ReadFields();
    CString WorkspaceFileName() const;
    bool m_bInitialised = false;
};
