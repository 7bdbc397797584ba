// The system's component files with version, size, type and modification time, one row a file
// that is there; "Kopie" puts the list on the clipboard. Resizable; the columns share the list's
// width 5 : 3 : 3 : 4 : 4.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CListCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOSystemInfoDlg : public CVARDOResizableDlg {
public:
    explicit CVARDOSystemInfoDlg(CWnd* pParent = nullptr);

    // A row for the file `name` (as the system's components are named), when it is found.
    BOOL AddComponent(const CString& name, int image, const CString& type);

protected:
    BOOL OnInitDialog() override;
    BOOL InitListCtrl();
    BOOL FillList();
    void OnSize(UINT nType, int cx, int cy);
    BOOL ResizeListCtrl();
    void OnButtonCopy();
    void OnDestroy();
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    CListCtrl m_list;
    CImageList m_images;
};
