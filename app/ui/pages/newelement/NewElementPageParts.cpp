#include "app/ui/pages/newelement/NewElementPageParts.h"

#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/controls/ListViewCodes.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/core/CVARDOPathDlg.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/framework/IVARDOMainFrame.h"
#include "app/ui/framework/CVARDOResizablePage.h"
#include "app/ui/framework/CVARDOTreePropSheetBase.h"

namespace newelement {

bool SetTabIcon(CPropertyPage& page, UINT iconId) {
    if (!CVARDOTreePropSheetBase::SetPageIcon(&page, iconId))
        return false;
    page.m_psp.dwFlags &= ~PSP_HASHELP;
    return true;
}

bool DestroyTabIcon(CPropertyPage& page) {
    return CVARDOTreePropSheetBase::DestroyPageIcon(&page);
}

bool CreateTypeImages(CImageList& images, const IVARDOApplication* app) {
    const UINT strip = app != nullptr && app->IsTBQEdition() ? IDB_VARDO_TREE_TBQ : IDB_VARDO_TREE;
    return images.Create(strip, 16, 1, RGB(0, 255, 0)) != FALSE;
}

void SelectFirstItem(CListCtrl& list) {
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void LimitTrackSizes(CVARDOResizablePage& page) {
    CRect desktop;
    CWnd::GetDesktopWindow()->GetClientRect(&desktop);
    page.SetMaxTrackSize(desktop.Size());
    desktop.bottom = 100;
    page.SetMaximizedRect(desktop);
}

CString WindowText(CWnd& window) {
    CString text;
    if (window.GetSafeHwnd() != nullptr)
        window.GetWindowText(text);
    return text;
}

void EnableSheetOk(CWnd& sheet, bool enable) {
    if (CWnd* ok = sheet.GetDlgItem(IDOK))
        ok->EnableWindow(enable ? TRUE : FALSE);
}

bool ChooseFolder(CVARDOMultiCtrl& path, CWnd* parent, CString& folder) {
    folder = path.GetValueText();
    CVARDOPathDlg dialog(vardo::LoadText(IDS_VARDO_CHOOSE_FOLDER), vardo::LoadText(IDS_VARDO_FOLDER_CHOICE), folder,
                         parent);
    if (dialog.DoModal() != 1)
        return false;
    const CString chosen = dialog.GetPath();
    if (CVARDOPathDlg::MakeSurePathExists(chosen) != CVARDOPathDlg::PATH_EXISTS)
        return false;
    folder = chosen;
    path.SetValueText(folder);
    return true;
}

bool CloseOpenWorkSpace(IVARDOApplication* app) {
    IVARDODocument* doc = app != nullptr ? app->Document() : nullptr;
    if (doc == nullptr || doc->GetWorkSpace() == nullptr)
        return true;
    IVARDOMainFrame* frame = app->MainFrame();
    return frame != nullptr && frame->CloseWorkSpace() != FALSE;
}

} // namespace newelement
