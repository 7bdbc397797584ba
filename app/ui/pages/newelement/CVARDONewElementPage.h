// What the new-element sheet's workspace and project pages hold alike: the type list with its
// text, the name, description and folder fields with their values, the workspace file name
// kept for Cancel, and the tab icon made with the page and released with its window.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CListCtrl.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDONewElementPage : public CVARDOBasePropPage {
public:
    static constexpr int kMaxName = 51;
    static constexpr int kMaxDescription = 255;

    CImageList m_imageList;
    CListCtrl m_typeList;
    CString m_strTypeText;
    // The folder of the new workspace; the document sets it before the sheet opens.
    CString m_strPath;
    CString m_strName;
    // The application's workspace file name when the page opened; Cancel puts it back.
    CString m_strSavedWorkspaceFileName;
    CString m_strDescription;
    CEdit m_typeText;
    CEdit m_name;
    CEdit m_description;
    CVARDOMultiCtrl m_path;

protected:
    // The controls of the fields above, in the page's template.
    struct FieldIds {
        int typeList, typeText, name, description, path;
    };

    // `className` begins the page's log texts.
    CVARDONewElementPage(UINT nIDTemplate, UINT iconId, const char* className);

    void ExchangeFields(CDataExchange* pDX, const FieldIds& ids);
    // The file of a new workspace named after the page's name in its folder.
    CString WorkspaceFileName() const;
    void OnDestroy();

    bool m_bInitialised = false;

private:
    const char* m_className;
};
