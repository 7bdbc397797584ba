#include "app/ui/pages/config/CVARDOModemPropPage.h"

#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOModemFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/framework/PageActivation.h"

#include "afxwin/dialogs/CDataExchange.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CVARDOModemPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOModemPropPage, CVARDOConfigBasePropPage)
ON_BN_CLICKED(IDC_VARDO_MODEM_READ, OnButtonModemRead)
ON_BN_CLICKED(IDC_VARDO_MODEM_APPLY, OnButtonModemFill)
ON_BN_CLICKED(IDC_VARDO_MODEM_GPRS_APPLY, OnButtonGprsFill)
ON_BN_CLICKED(IDC_VARDO_MODEM_LIST_APPLY, OnButtonListFill)
ON_EN_CHANGE(IDC_VARDO_MODEM_PIN, OnPinChange)
ON_BN_CLICKED(IDC_VARDO_MODEM_SHOW_PIN, OnPinChange)
ON_CBN_SELCHANGE(IDC_VARDO_MODEM_BAUD, OnBaudChange)
ON_CBN_SELCHANGE(IDC_VARDO_MODEM_PROVIDER, OnProviderChange)
ON_EN_CHANGE(IDC_VARDO_MODEM_PROJECT, OnProjectKeyChange)
ON_BN_CLICKED(IDC_VARDO_MODEM_GPRS_HELP, OnButtonGprsHelp)
ON_BN_CLICKED(IDC_VARDO_MODEM_LIST_HELP, OnButtonListHelp)
END_MESSAGE_MAP()

namespace {

// The presets of the public mobile networks' GPRS access: access point, user, password.
struct GprsPreset {
    int provider;
    const char* accessPoint;
    const char* user;
    const char* password;
};
const GprsPreset kGprsPresets[] = {
    {CVARDOModemPropPage::kTMobile, "internet.t-d1.de", "internet", "k-m7"},
    {CVARDOModemPropPage::kVodafone, "web.vodafone.de", "", ""},
    {CVARDOModemPropPage::kEPlus, "internet.eplus.de", "eplus", "vblz"},
    {CVARDOModemPropPage::kO2, "internet", "", ""},
};

constexpr int kProjectKeyLength = 16;
constexpr UINT kHighestProxyPort = 65535;

constexpr std::initializer_list<int> kGprsFields = {
    IDC_VARDO_MODEM_APN,   IDC_VARDO_MODEM_USER,   IDC_VARDO_MODEM_PASSWORD, IDC_VARDO_MODEM_PROXY1,
    IDC_VARDO_MODEM_PORT1, IDC_VARDO_MODEM_PROXY2, IDC_VARDO_MODEM_PORT2,    IDC_VARDO_MODEM_PROJECT};

} // namespace

CVARDOModemPropPage::CVARDOModemPropPage() : CVARDOLoadingDevicePage(IDD_VARDO_MODEM_PAGE, "CVARDOModemPropPage") {}

int CVARDOModemPropPage::ProviderOfAccessPoint(const CString& accessPoint) {
    if (accessPoint.IsEmpty())
        return kGsmCsd;
    for (const GprsPreset& preset : kGprsPresets)
        if (accessPoint == preset.accessPoint)
            return preset.provider;
    return kManual;
}

void CVARDOModemPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MODEM_BAUD, m_baudList);
    DDX_Control(pDX, IDC_VARDO_MODEM_PROVIDER, m_providerList);
    DDX_Text(pDX, IDC_VARDO_MODEM_TYPE, m_strType);
    DDX_Text(pDX, IDC_VARDO_MODEM_PIN, m_strPin);
    DDX_Text(pDX, IDC_VARDO_MODEM_APN, m_strAccessPoint);
    DDX_Text(pDX, IDC_VARDO_MODEM_USER, m_strUser);
    DDX_Text(pDX, IDC_VARDO_MODEM_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_VARDO_MODEM_PROXY1, m_strProxy1);
    DDX_Text(pDX, IDC_VARDO_MODEM_PROXY2, m_strProxy2);
    DDX_Text(pDX, IDC_VARDO_MODEM_PROJECT, m_strProjectKey);
    DDX_Text(pDX, IDC_VARDO_MODEM_LIST, m_strList);
    DDX_Text(pDX, IDC_VARDO_MODEM_PORT1, m_nProxy1Port);
    DDV_MinMaxUInt(pDX, m_nProxy1Port, 0, kHighestProxyPort);
    DDX_Text(pDX, IDC_VARDO_MODEM_PORT2, m_nProxy2Port);
    DDV_MinMaxUInt(pDX, m_nProxy2Port, 0, kHighestProxyPort);
}

BOOL CVARDOModemPropPage::OnInitDialog() {
    return vardo::GuardedStep("CVARDOModemPropPage::OnInitDialog", "Failed to initialise property page", [&] {
        CVARDOConfigBasePropPage::OnInitDialog();
        return Initialize();
    });
}

BOOL CVARDOModemPropPage::UpdateActive() {
    return vardo::Guarded("CVARDOModemPropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr)
            return EmptyPage();
        CVARDOConfigurationCollection* configuration = HeldConfiguration();
        if (!vardo::Kept(m_pModem, configuration != nullptr ? configuration->GetModem() : nullptr,
                         "CVARDOModemPropPage::UpdateActive", "Failed to get modem"))
            return FALSE;
        return vardo::CheckedStep(Initialize(), "CVARDOModemPropPage::UpdateActive",
                                  "Failed to initialise property page") &&
               vardo::CheckedStep(InitValues(), "CVARDOModemPropPage::UpdateActive", "Failed to init values");
    });
}

BOOL CVARDOModemPropPage::Initialize() {
    return vardo::Guarded("CVARDOModemPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        CVARDOComboTexts::Fill(m_baudList, CVARDOModemFields::BaudRates());
        EnableControls({IDC_VARDO_MODEM_PIN, IDC_VARDO_MODEM_BAUD, IDC_VARDO_MODEM_APPLY, IDC_VARDO_MODEM_READ}, TRUE);
        SetDlgItemText(IDC_VARDO_MODEM_PIN_CLEAR, "");
        m_strPin.Empty();
        return TRUE;
    });
}

void CVARDOModemPropPage::ModemRead() {
    vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedTroviBoxModemSettings,
                    "CVARDOModemPropPage::ModemRead", "Failed to get modem settings");
}

BOOL CVARDOModemPropPage::InitValues() {
    return vardo::Guarded("CVARDOModemPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() == nullptr || m_pModem == nullptr) {
            vardo::LogFailure("CVARDOModemPropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        if (!m_device->IsReadComplete())
            ModemRead();
        EnableControls({IDC_VARDO_MODEM_PIN, IDC_VARDO_MODEM_BAUD}, TRUE);
        const CVARDOModem& modem = *m_pModem;
        if (modem.IsUseGPRS()) {
            m_strAccessPoint = modem.GetProviderAPN();
            m_providerList.SetCurSel(ProviderOfAccessPoint(m_strAccessPoint));
            m_strUser = modem.GetProviderUser();
            m_strPassword = modem.GetProviderPass();
            m_strProxy1 = modem.GetProxy1();
            m_strProxy2 = modem.GetProxy2();
            m_nProxy1Port = static_cast<UINT>(modem.GetProxy1Port());
            m_nProxy2Port = static_cast<UINT>(modem.GetProxy2Port());
            m_strProjectKey = modem.PreSharedKey;
        } else {
            m_providerList.SetCurSel(kGsmCsd);
            m_strList = modem.GetWhiteAndBlackList();
        }
        UpdateData(FALSE);
        CVARDOComboTexts::Fill(m_baudList, CVARDOModemFields::BaudRates());
        m_baudList.SetCurSel(-1);
        const std::span<const char* const> rates = CVARDOModemFields::BaudRates();
        for (int i = 0; i < static_cast<int>(rates.size()); ++i)
            if (modem.GetBaud().CompareNoCase(rates[i]) == 0)
                m_baudList.SetCurSel(i);
        IVARDOApplication* app = IVARDOApplication::Running();
        SetDlgItemText(IDC_VARDO_MODEM_TYPE,
                       app != nullptr ? app->GetModemTypeText(static_cast<BYTE>(modem.GetTypeChar())) : CString());
        SetDlgItemText(IDC_VARDO_MODEM_PIN, modem.GetPinMsn());
        EnableControls({IDC_VARDO_MODEM_APPLY}, !IsGuestAccess());
        EnableControls({IDC_VARDO_MODEM_SHOW_PIN, IDC_VARDO_MODEM_READ}, TRUE);
        CheckDlgButton(IDC_VARDO_MODEM_SHOW_PIN, BST_UNCHECKED);
        m_bInitialized = TRUE;
        m_bModified = FALSE;
        EnableProviderFields();
        return TRUE;
    });
}

int CVARDOModemPropPage::EnableProviderFields() {
    const int selection = m_providerList.GetCurSel();
    EnableControls(kGprsFields, FALSE);
    EnableControls({IDC_VARDO_MODEM_LIST, IDC_VARDO_MODEM_LIST_APPLY, IDC_VARDO_MODEM_GPRS_APPLY}, FALSE);
    // GPRS and the white and black list exclude each other: GPRS goes out while the list is empty.
    if (m_pModem != nullptr && m_pModem->GetWhiteAndBlackList().IsEmpty())
        EnableControls({IDC_VARDO_MODEM_GPRS_APPLY}, TRUE);
    if (selection == kManual)
        EnableControls({IDC_VARDO_MODEM_APN, IDC_VARDO_MODEM_USER, IDC_VARDO_MODEM_PASSWORD}, TRUE);
    if (selection >= kManual && selection <= kO2)
        EnableControls({IDC_VARDO_MODEM_PROXY1, IDC_VARDO_MODEM_PORT1, IDC_VARDO_MODEM_PROXY2, IDC_VARDO_MODEM_PORT2,
                        IDC_VARDO_MODEM_PROJECT},
                       TRUE);
    if (selection == kGsmCsd && m_pView != nullptr && m_pView->HasDeviceFeature("MP"))
        EnableControls({IDC_VARDO_MODEM_LIST, IDC_VARDO_MODEM_LIST_APPLY}, TRUE);
    return selection;
}

void CVARDOModemPropPage::OnProviderChange() {
    vardo::Guarded("CVARDOModemPropPage::OnProviderChange", [&] {
        const int selection = EnableProviderFields();
        if (selection == kGsmCsd) {
            for (int id : {IDC_VARDO_MODEM_APN, IDC_VARDO_MODEM_USER, IDC_VARDO_MODEM_PASSWORD, IDC_VARDO_MODEM_PROXY1,
                           IDC_VARDO_MODEM_PROXY2})
                SetDlgItemText(id, "");
            SetDlgItemText(IDC_VARDO_MODEM_PORT1, "0");
            SetDlgItemText(IDC_VARDO_MODEM_PORT2, "0");
            return;
        }
        for (const GprsPreset& preset : kGprsPresets)
            if (preset.provider == selection) {
                SetDlgItemText(IDC_VARDO_MODEM_APN, preset.accessPoint);
                SetDlgItemText(IDC_VARDO_MODEM_USER, preset.user);
                SetDlgItemText(IDC_VARDO_MODEM_PASSWORD, preset.password);
            }
    });
}

void CVARDOModemPropPage::OnPinChange() {
    vardo::Guarded("CVARDOModemPropPage::OnPinChange", [&] {
        if (!m_bInitialized)
            return;
        GetDlgItemText(IDC_VARDO_MODEM_PIN, m_strPin);
        SetDlgItemText(IDC_VARDO_MODEM_PIN_CLEAR,
                       IsDlgButtonChecked(IDC_VARDO_MODEM_SHOW_PIN) == BST_CHECKED ? m_strPin : CString());
        m_bModified = TRUE;
    });
}

void CVARDOModemPropPage::OnBaudChange() {
    vardo::Guarded("CVARDOModemPropPage::OnBaudChange", [&] {
        const int selected = m_baudList.GetCurSel();
        if (!m_bInitialized || selected < 0)
            return;
        m_baudList.GetLBText(selected, m_strBaud);
        m_bModified = TRUE;
    });
}

void CVARDOModemPropPage::OnProjectKeyChange() {
    vardo::Guarded("CVARDOModemPropPage::OnProjectKeyChange", [&] {
        CString key;
        GetDlgItemText(IDC_VARDO_MODEM_PROJECT, key);
        if (key.GetLength() > kProjectKeyLength)
            SetDlgItemText(IDC_VARDO_MODEM_PROJECT, key.Left(kProjectKeyLength));
    });
}

BOOL CVARDOModemPropPage::StoreProviderFields() {
    if (m_pModem == nullptr || !UpdateData(TRUE))
        return FALSE;
    CVARDOModem& modem = *m_pModem;
    if (m_providerList.GetCurSel() != kGsmCsd) {
        modem.SetUseGPRS(true);
        modem.SetProviderAPN(m_strAccessPoint);
        modem.SetProviderUser(m_strUser);
        modem.SetProviderPass(m_strPassword);
        modem.SetProxy1(m_strProxy1);
        modem.SetProxy1Port(static_cast<int>(m_nProxy1Port));
        modem.SetProxy2(m_strProxy2);
        modem.SetProxy2Port(static_cast<int>(m_nProxy2Port));
        modem.PreSharedKey = m_strProjectKey;
    } else {
        modem.SetUseGPRS(false);
        for (void (CVARDOModem::*clear)(CString) :
             {&CVARDOModem::SetProviderAPN, &CVARDOModem::SetProviderUser, &CVARDOModem::SetProviderPass,
              &CVARDOModem::SetProxy1, &CVARDOModem::SetProxy2})
            (modem.*clear)(CString());
        modem.SetProxy1Port(0);
        modem.SetProxy2Port(0);
        modem.PreSharedKey.Empty();
        modem.SetWhiteAndBlackList(m_strList);
    }
    return TRUE;
}

BOOL CVARDOModemPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOModemPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (m_pModem == nullptr)
            return FALSE;
        if (!m_bModified)
            return StoreProviderFields();
        GetDlgItemText(IDC_VARDO_MODEM_PIN, m_strPin);
        GetDlgItemText(IDC_VARDO_MODEM_BAUD, m_strBaud);
        m_pModem->SetBaud(m_strBaud);
        m_pModem->SetPinMsn(m_strPin);
        return TRUE;
    });
}

void CVARDOModemPropPage::OnButtonModemFill() {
    vardo::Guarded("CVARDOModemPropPage::OnButtonModemFill", [&] {
        if (UpdateEditField() && m_pDoc != nullptr && m_pDoc->SetSelectedTroviBoxModemSettings(m_pModem))
            m_bModified = FALSE;
    });
}

// The GPRS and list groups send what they show, whatever the PIN and the baud rate hold: those
// stay modified until their own apply.
void CVARDOModemPropPage::OnButtonGprsFill() {
    vardo::Guarded("CVARDOModemPropPage::OnButtonModemFill", [&] {
        if (StoreProviderFields() && m_pDoc != nullptr)
            m_pDoc->SetSelectedTroviBoxGPRSSettings(m_pModem);
    });
}

void CVARDOModemPropPage::OnButtonListFill() {
    vardo::Guarded("CVARDOModemPropPage::OnButtonModemFill", [&] {
        if (StoreProviderFields() && m_pDoc != nullptr)
            m_pDoc->SetSelectedTroviBoxBlackAndWhiteList(m_pModem);
    });
}

void CVARDOModemPropPage::OnButtonModemRead() {
    vardo::Guarded("CVARDOModemPropPage::OnButtonModemRead", [&] {
        ModemRead();
        m_bInitialized = FALSE;
        if (!InitValues())
            vardo::LogFailure("CVARDOModemPropPage::OnButtonModemRead - Failed to init values");
    });
}

BOOL CVARDOModemPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOModemPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        for (int id : {IDC_VARDO_MODEM_TYPE, IDC_VARDO_MODEM_PIN, IDC_VARDO_MODEM_PIN_CLEAR})
            SetDlgItemText(id, "");
        m_baudList.ResetContent();
        EnableControls({IDC_VARDO_MODEM_SHOW_PIN, IDC_VARDO_MODEM_PIN, IDC_VARDO_MODEM_BAUD, IDC_VARDO_MODEM_APPLY,
                        IDC_VARDO_MODEM_READ},
                       FALSE);
        m_strProjectKey.Empty();
        m_providerList.SetCurSel(kGsmCsd);
        EnableControls(kGprsFields, FALSE);
        EnableControls({IDC_VARDO_MODEM_GPRS_APPLY, IDC_VARDO_MODEM_LIST, IDC_VARDO_MODEM_LIST_APPLY}, FALSE);
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

void CVARDOModemPropPage::OnButtonGprsHelp() {
    ShowHelpTopic("GPRS.htm");
}

void CVARDOModemPropPage::OnButtonListHelp() {
    ShowHelpTopic("BlackAndWhiteList.htm");
}
