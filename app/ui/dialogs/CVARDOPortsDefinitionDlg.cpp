#include "app/ui/dialogs/CVARDOPortsDefinitionDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDOPortsDefinitionDlg::CVARDOPortsDefinitionDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_PORTS_DEFINITION_DLG, pParent) {}

CVARDOPortsDefinitionDlg::~CVARDOPortsDefinitionDlg() = default;

void CVARDOPortsDefinitionDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_VARDO_PORT4_OUTPUT, m_nPort4);
    DDX_Check(pDX, IDC_VARDO_PORT5_OUTPUT, m_nPort5);
    DDX_Check(pDX, IDC_VARDO_PORT6_OUTPUT, m_nPort6);
    DDX_Check(pDX, IDC_VARDO_PORT7_OUTPUT, m_nPort7);
}
