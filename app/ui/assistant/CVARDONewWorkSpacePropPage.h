// The page "Arbeitsbereiche": name, description and folder of a new workspace. It serves two
// hosts, found once when its window is made: the new-element sheet, into which OK commits the
// entry for the document, and the setup assistant's tree sheet, where it is the quick path's
// second step, appends the device search page and fills the assistant's workspace. The
// assistant calls its protocol members by the page's class.
#pragma once

#include "app/ui/pages/newelement/CVARDONewElementPage.h"

class CVARDOAppAssistantDlg;
class CVARDONewElementPropertySheet;
class CVARDOTreePropSheetEx;

class CVARDONewWorkSpacePropPage : public CVARDONewElementPage {
    DECLARE_DYNCREATE(CVARDONewWorkSpacePropPage)
public:
    CVARDONewWorkSpacePropPage();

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
    DECLARE_MESSAGE_MAP()

private:
    void ReadFields();
};
