// The main frame answers the document's questions to the user with the dialogs they need.
#include "app/ui/frame/CMainFrame.h"

#include "app/ui/dialogs/connection/CNYXUserDialog.h"

bool CMainFrame::AskUserName(CString& name) {
    CNYXUserDialog dialog;
    dialog.m_strUserName = name;
    if (dialog.DoModal() != IDOK)
        return false;
    name = dialog.m_strUserName;
    return true;
}
