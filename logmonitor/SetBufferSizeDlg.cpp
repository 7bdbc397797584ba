/*
 * Moves one number between the dialog's edit field and m_nBufferSize, in the direction pDX
 * carries.
 */
#include "SetBufferSizeDlg.h"

#include "CZukVediduzUdororeDoc.h"
#include "Resource.h"
#include "afxwin/dialogs/CDataExchange.h"

SetBufferSizeDlg::SetBufferSizeDlg(CWnd* pParent) : CDialog(IDD_SETBUFFERSIZE, pParent) {}

void SetBufferSizeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BUFFER_SIZE, m_nBufferSize);
    // Must follow DDX_Text, whose number it checks.
    DDV_MinMaxInt(pDX, m_nBufferSize, CZukVediduzUdororeDoc::kMinBufferSize, CZukVediduzUdororeDoc::kMaxBufferSize);
}
