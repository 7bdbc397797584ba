#include "app/ui/framework/CVARDOBasePropPage.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/MainObjects.h"

#include "afxwin/docview/CWinApp.h"

BEGIN_MESSAGE_MAP(CVARDOBasePropPage, CVARDOResizablePage)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOBasePropPage::CVARDOBasePropPage(UINT nIDTemplate)
    : CVARDOResizablePage(nIDTemplate, 0), m_pScrollHelper(new CVARDOScrollHelper) {
    m_pScrollHelper->AttachWindow(this);
}

CVARDOBasePropPage::~CVARDOBasePropPage() {
    delete m_pScrollHelper;
    m_device = nullptr;
}

void CVARDOBasePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizablePage::DoDataExchange(pDX);
}

BOOL CVARDOBasePropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOBasePropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CDialog::OnInitDialog();
        if (Initialize())
            return TRUE;
        vardo::LogFailure("CVARDOBasePropPage::OnInitDialog - Failed to initialise page");
        return FALSE;
    });
}

BOOL CVARDOBasePropPage::Initialize() {
    return vardo::Guarded("CVARDOBasePropPage::Initialize", FALSE,
                          [&] { return vardo::FindMainObjects("CVARDOBasePropPage", m_pApp, m_pDoc, m_pView); });
}

void CVARDOBasePropPage::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizablePage::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOBasePropPage::OnSize", false, [&] {
        if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_pScrollHelper == nullptr)
            return true;
        CRect client;
        GetClientRect(&client);
        // The page's first real size is the size of its contents.
        if (m_pScrollHelper->GetDisplaySize() == CSize(0, 0) && !client.IsRectEmpty())
            m_pScrollHelper->SetDisplaySize(client.Width(), client.Height());
        m_pScrollHelper->OnSize(nType, cx, cy);
        return true;
    });
}

void CVARDOBasePropPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (m_pScrollHelper != nullptr)
        m_pScrollHelper->OnHScroll(nSBCode, nPos, pScrollBar);
}

void CVARDOBasePropPage::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (m_pScrollHelper != nullptr)
        m_pScrollHelper->OnVScroll(nSBCode, nPos, pScrollBar);
}

void CVARDOBasePropPage::OnDestroy() {
    delete m_pScrollHelper;
    m_pScrollHelper = nullptr;
    m_device = nullptr;
    m_pApp = nullptr;
    m_pView = nullptr;
    m_pDoc = nullptr;
    m_pVardo.Release();
    m_pConnection.Release();
}

CVARDOConfigBasePropPage::CVARDOConfigBasePropPage(UINT nIDTemplate) : CVARDOBasePropPage(nIDTemplate) {}

CVARDOConfigBasePropPage::~CVARDOConfigBasePropPage() = default;

int CVARDOBasePropPage::ConnectedFirmware() const {
    return m_pView != nullptr ? m_pView->GetFirmwareNumber() : 0;
}

BOOL CVARDOBasePropPage::IsGuestAccess() const {
    return m_pDoc != nullptr && m_pDoc->GetRightOfAccess() == 1;
}

CVARDOConfigurationCollection* CVARDOBasePropPage::HeldConfiguration() const {
    return m_device.get() != nullptr ? m_device->GetConfigurationCollection() : nullptr;
}

CString CVARDOBasePropPage::HeldMacAddress() const {
    const CVARDOConfigurationCollection* configuration = HeldConfiguration();
    return configuration != nullptr && configuration->GetTcpIp().get() != nullptr
               ? configuration->GetTcpIp()->GetMacAddress()
               : CString();
}

void CVARDOBasePropPage::EnableControls(std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CVARDOBasePropPage::ShowHelpTopic(const char* topic) {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszHelpFilePath != nullptr)
        app->HtmlHelp(reinterpret_cast<DWORD_PTR>(static_cast<LPCSTR>(CString(app->m_pszHelpFilePath) + "::/" + topic)),
                      HH_DISPLAY_TOPIC);
}
