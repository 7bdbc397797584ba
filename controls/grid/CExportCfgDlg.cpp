/*
 * Moves the export choices between the dialog's controls and its public members, in whichever
 * direction the exchange object asks for.
 */
#include "controls/grid/CExportCfgDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "controls/grid/Resource.h"

CExportCfgDlg::CExportCfgDlg(CWnd* pParent) : CDialog(IDD_EXPORTCFG, pParent) {}

void CExportCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_NEW_WORKBOOK, m_bNewWorkbook);
    DDX_Check(pDX, IDC_ONLY_SELECTED, m_bOnlySelected);
    DDX_Text(pDX, IDC_EXPORT_TITLE, m_strTitle);
}
