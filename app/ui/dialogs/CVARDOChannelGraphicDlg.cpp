#include "app/ui/dialogs/CVARDOChannelGraphicDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDOChannelGraphicDlg::CVARDOChannelGraphicDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_CHANNEL_GRAPHIC_DLG, pParent) {}

CVARDOChannelGraphicDlg::~CVARDOChannelGraphicDlg() = default;

void CVARDOChannelGraphicDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_DEVICE, m_strDeviceName);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_MAC, m_strMacAddress);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_ID, m_strChannel);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_NAME, m_strChannelName);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_UNIT, m_strUnit);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_COLOUR, m_nColour);
}
