#include "app/ui/dialogs/wireless/NYXWirelessReceiverDlg.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/wireless/NYXWirelessAboutDlg.h"
#include "app/ui/dialogs/wireless/NYXWirelessComPortDlg.h"
#include "app/ui/dialogs/wireless/NYXWirelessDataDlg.h"
#include "app/ui/dialogs/wireless/NYXWirelessNVDlg.h"
#include "app/ui/dialogs/wireless/NYXWirelessTableDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/MessageBox.h"
#include "com/_com_error.h"
#include "zukcommon/Log.h"

namespace {

constexpr UINT kReceiverPageTemplates[] = {IDD_NYX_WIRELESS_TABLE_DLG, IDD_NYX_WIRELESS_DATA_DLG, IDD_NYX_WIRELESS_NV_DLG};
constexpr UINT kReceiverTabTexts[] = {IDS_NYX_WIRELESS_TABLE_TAB, IDS_NYX_WIRELESS_DATA_TAB, IDS_NYX_WIRELESS_NV_TAB};
// The pages' margin around the tab items, in pixels.
constexpr int kReceiverPageInset = 15;
constexpr int kReceiverPageShortening = 35;

} // namespace

BEGIN_MESSAGE_MAP(NYXWirelessReceiverDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, IDC_NYX_WIRELESS_TABS, OnTcnSelchangeTab)
ON_COMMAND(ID_NYX_WIRELESS_PORTS, OnComPortConfiguration)
ON_COMMAND(ID_NYX_WIRELESS_RESET_TABLE, OnResetTable)
ON_COMMAND(ID_NYX_WIRELESS_HELP, OnHelp)
ON_COMMAND(ID_NYX_WIRELESS_INFO, OnInfo)
END_MESSAGE_MAP()

NYXWirelessReceiverDlg::NYXWirelessReceiverDlg(IVardoConnection* connection, CWnd* pParent)
    : CDialog(IDD_NYX_WIRELESS_RECEIVER_DLG, pParent), m_pConnection(connection) {
    m_pConnection.QueryInterface(&m_pReceiver);
}

NYXWirelessReceiverDlg::~NYXWirelessReceiverDlg() {
    DestroyPages();
}

void NYXWirelessReceiverDlg::DestroyPages() {
    for (CDialog*& page : m_pages) {
        if (page != nullptr && page->GetSafeHwnd() != nullptr)
            page->DestroyWindow();
        delete page;
        page = nullptr;
    }
}

void NYXWirelessReceiverDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_WIRELESS_TABS, m_tabCtrl);
}

BOOL NYXWirelessReceiverDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pages = {new NYXWirelessTableDlg(m_pConnection, this), new NYXWirelessDataDlg(m_pConnection, this),
               new NYXWirelessNVDlg(m_pConnection, this)};
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->Create(kReceiverPageTemplates[i], this);
        m_pages[i]->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
        m_tabCtrl.InsertItem(static_cast<int>(i), vardo::LoadText(kReceiverTabTexts[i]));
    }
    SetRectangle();
    return FALSE;
}

int NYXWirelessReceiverDlg::SetRectangle() {
    return vardo::Guarded("NYXWirelessReceiverDlg::SetRectangle", 0, [&]() -> int {
        CRect client;
        GetClientRect(&client);
        CRect item;
        m_tabCtrl.GetItemRect(0, &item);
        const int left = item.left + kReceiverPageInset;
        const int top = item.bottom + kReceiverPageInset;
        const int width = client.right - item.left - kReceiverPageShortening;
        const int height = client.bottom - top - kReceiverPageShortening;
        for (std::size_t i = 0; i < m_pages.size(); ++i)
            ::SetWindowPos(m_pages[i]->GetSafeHwnd(), HWND_TOP, left, top, width, height,
                           i == 0 ? SWP_SHOWWINDOW : SWP_NOZORDER | SWP_HIDEWINDOW);
        return 1;
    });
}

void NYXWirelessReceiverDlg::OnTcnSelchangeTab(NMHDR*, LRESULT* pResult) {
    vardo::Guarded("NYXWirelessReceiverDlg::OnTcnSelchangeTab", [&] {
        const int focused = m_tabCtrl.GetCurFocus();
        if (focused != m_nShownPage && focused >= 0 && focused < static_cast<int>(m_pages.size())) {
            m_pages[static_cast<std::size_t>(m_nShownPage)]->ShowWindow(SW_HIDE);
            m_nShownPage = focused;
            m_pages[static_cast<std::size_t>(m_nShownPage)]->ShowWindow(SW_SHOW);
            m_pages[static_cast<std::size_t>(m_nShownPage)]->SetFocus();
        }
    });
    *pResult = 0;
}

void NYXWirelessReceiverDlg::OnComPortConfiguration() {
    NYXWirelessComPortDlg ports(m_pConnection);
    ports.DoModal();
}

void NYXWirelessReceiverDlg::OnResetTable() {
    if (m_pReceiver == nullptr)
        return;
    const CString question = vardo::LoadText(IDS_NYX_WIRELESS_RESET_QUESTION);
    if (::MessageBox(m_hWnd, question, question, MB_OKCANCEL) != IDOK)
        return;
    try {
        // S_FALSE: the device did not acknowledge the reset.
        if (com::ThrowIfFailed(m_pReceiver->ResetKnownDeviceTable()) == S_OK)
            return;
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessReceiverDlg::OnResetTable - unknown exception caught");
    }
    AfxMessageBox(vardo::LoadText(IDS_NYX_WIRELESS_WRITE_FAILED), MB_OK | MB_ICONEXCLAMATION);
}

void NYXWirelessReceiverDlg::OnHelp() {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszHelpFilePath != nullptr)
        app->HtmlHelp(reinterpret_cast<DWORD_PTR>(
                          static_cast<LPCSTR>(CString(app->m_pszHelpFilePath) + "::/wireless_receiver.htm")),
                      HH_DISPLAY_TOPIC);
}

void NYXWirelessReceiverDlg::OnInfo() {
    NYXWirelessAboutDlg about;
    about.DoModal();
}
