#include "app/ui/dialogs/CVARDOAppAssistantDlg.h"

#include "app/ui/Resource.h"

CVARDOAppAssistantDlg::CVARDOAppAssistantDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_APP_ASSISTANT_DLG, pParent) {}

CVARDOAppAssistantDlg::~CVARDOAppAssistantDlg() = default;
