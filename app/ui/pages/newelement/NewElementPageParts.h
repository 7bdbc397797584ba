// What the new workspace page and the new project page do alike: their type list with the tree
// images, the tab icon, the layout limits, the sheet's OK button and the folder choice.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CImageList;
class CListCtrl;
class CPropertyPage;
class IVARDOApplication;
class CVARDOMultiCtrl;
class CVARDOResizablePage;
class CWnd;

namespace newelement {

inline constexpr int kTypeColumnWidth = 420;

// The icon `iconId` as the page's tab icon, the help flag cleared; whether it loaded.
bool SetTabIcon(CPropertyPage& page, UINT iconId);
bool DestroyTabIcon(CPropertyPage& page);
// The tree strip of the edition: 16-pixel images, green transparent.
bool CreateTypeImages(CImageList& images, const IVARDOApplication* app);
void SelectFirstItem(CListCtrl& list);
// Up to the desktop's client area; maximized to its top 100 pixels.
void LimitTrackSizes(CVARDOResizablePage& page);
CString WindowText(CWnd& window);
// The sheet's OK button (control 1).
void EnableSheetOk(CWnd& sheet, bool enable);
// The folder dialog, preselected with the path control's folder: true when a folder was chosen
// and is present; then `folder` holds it and the control shows it.
bool ChooseFolder(CVARDOMultiCtrl& path, CWnd* parent, CString& folder);
// True when the document has no open workspace, or the main frame closed it (after asking).
bool CloseOpenWorkSpace(IVARDOApplication* app);

} // namespace newelement
