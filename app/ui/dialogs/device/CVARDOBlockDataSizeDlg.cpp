#include "app/ui/dialogs/device/CVARDOBlockDataSizeDlg.h"

#include "afx/CString.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CVARDOBlockDataSizeDlg, CDialog)
ON_EN_CHANGE(IDC_VARDO_BLOCK_SIZE, OnChangeEditBlockSize)
END_MESSAGE_MAP()

CVARDOBlockDataSizeDlg::CVARDOBlockDataSizeDlg(CWnd* pParent) : CDialog(IDD_VARDO_BLOCK_DATA_SIZE_DLG, pParent) {}

void CVARDOBlockDataSizeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_BLOCK_SIZE, m_nBlockSize);
    DDV_MinMaxInt(pDX, m_nBlockSize, 0, kMaxBlockSize);
}

// The value follows the text as it is typed: its leading digits, 0 when there are none.
void CVARDOBlockDataSizeDlg::OnChangeEditBlockSize() {
    vardo::Guarded("CVARDOBlockDataSizeDlg::OnChangeEditBlockSize", [&] {
        CString text;
        GetDlgItemText(IDC_VARDO_BLOCK_SIZE, text);
        m_nBlockSize = static_cast<int>(std::strtol(text.GetString(), nullptr, 10));
    });
}
