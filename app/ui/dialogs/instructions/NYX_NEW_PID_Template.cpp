/*
 * Exchanges the name and description edits with two public strings, which the caller reads after
 * IDOK; empty text is accepted.
 */
#include "app/ui/dialogs/instructions/NYX_NEW_PID_Template.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

NYX_NEW_PID_Template::NYX_NEW_PID_Template(CWnd* pParent) : CDialog(IDD, pParent) {}

void NYX_NEW_PID_Template::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_NEW_PID_TEMPLATE_NAME, m_strName);
    DDX_Text(pDX, IDC_NYX_NEW_PID_TEMPLATE_DESCRIPTION, m_strDescription);
}
