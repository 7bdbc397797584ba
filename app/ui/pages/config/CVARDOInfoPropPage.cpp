#include "app/ui/pages/config/CVARDOInfoPropPage.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/framework/PageActivation.h"

#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/window/Cursors.h"

#include <set>
#include <string>

IMPLEMENT_DYNCREATE(CVARDOInfoPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOInfoPropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_INFO_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_INFO_OPTIONS_HELP, OnButtonOptionsHelp)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr std::initializer_list<int> kInfoFields = {
    IDC_VARDO_INFO_TYPE,         IDC_VARDO_INFO_FIRMWARE,       IDC_VARDO_INFO_MAKER,      IDC_VARDO_INFO_SERIAL,
    IDC_VARDO_INFO_OPTIONS,      IDC_VARDO_INFO_ACTIVE_SIZE,    IDC_VARDO_INFO_STORED_SIZE, IDC_VARDO_INFO_STORED_VERSION,
    IDC_VARDO_INFO_CARD_SIZE,    IDC_VARDO_INFO_CARD_ERRORS};

} // namespace

CVARDOInfoPropPage::CVARDOInfoPropPage()
    : CVARDOLoadingDevicePage(IDD_VARDO_INFO_PAGE, "CVARDOInfoPropPage", "Failed to update page",
                              "Failed to reset page") {
    m_hTabIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_VARDO_INFO_PAGE));
    if (m_hTabIcon != nullptr) {
        m_psp.dwFlags |= PSP_USEHICON;
        m_psp.dwFlags &= ~PSP_HASHELP;
        m_psp.hIcon = m_hTabIcon;
    }
}

CVARDOInfoPropPage::~CVARDOInfoPropPage() {
    if (m_hTabIcon != nullptr)
        ::DestroyIcon(m_hTabIcon);
}

CString CVARDOInfoPropPage::OptionsText(const CString& options) {
    std::set<std::string> words;
    const std::string text(options.GetString());
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, blank - start);
        if (!word.empty() && CString(word.c_str()).CompareNoCase("LZ") != 0)
            words.insert(word);
        start = blank + 1;
    }
    CString shown;
    for (const std::string& word : words)
        shown += (shown.IsEmpty() ? "" : " ") + CString(word.c_str());
    return shown;
}

CString CVARDOInfoPropPage::FirmwareText(const CString& firmware, const CString& ve24, const CString& lon) {
    CString text = firmware;
    if (!ve24.IsEmpty())
        text += "/FWIO24 " + ve24;
    if (!lon.IsEmpty())
        text += "/LON " + lon;
    return text;
}

BOOL CVARDOInfoPropPage::OnInitDialog() {
    BOOL result = FALSE;
    const bool guarded = vardo::Guarded("CVARDOInfoPropPage::OnInitDialog", false, [&] {
        CVARDOBasePropPage::OnInitDialog();
        result = Initialize();
        if (!result)
            vardo::LogFailure("CVARDOInfoPropPage::OnInitDialog - Failed to initialise dialog");
        return true;
    });
    return guarded ? result : CVARDOBasePropPage::OnInitDialog();
}

BOOL CVARDOInfoPropPage::UpdateActive() {
    return vardo::Guarded("CVARDOInfoPropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr) {
            EmptyPage();
            return TRUE;
        }
        CVARDOConfigurationCollection* configuration = HeldConfiguration();
        return vardo::Kept(m_pInfo, configuration != nullptr ? configuration->GetInfo() : nullptr,
                           "CVARDOInfoPropPage::UpdateActive", "Failed to get info from trovibox") &&
               vardo::CheckedStep(Initialize(), "CVARDOInfoPropPage::UpdateActive", "Failed to initialise page") &&
               vardo::CheckedStep(InitValues(), "CVARDOInfoPropPage::UpdateActive", "Failed to init values");
    });
}

BOOL CVARDOInfoPropPage::Initialize() {
    return vardo::Guarded("CVARDOInfoPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        EnableControls({IDC_VARDO_INFO_READ, IDC_VARDO_INFO_TYPE, IDC_VARDO_INFO_MAKER, IDC_VARDO_INFO_FIRMWARE,
                        IDC_VARDO_INFO_CARD_SIZE, IDC_VARDO_INFO_ACTIVE_SIZE, IDC_VARDO_INFO_SERIAL,
                        IDC_VARDO_INFO_OPTIONS},
                       TRUE);
        return TRUE;
    });
}

BOOL CVARDOInfoPropPage::InfoRead() {
    return vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedDeviceInfoSettings,
                           "CVARDOInfoPropPage::InfoRead", "Failed to read from connected device info settings");
}

BOOL CVARDOInfoPropPage::InitValues() {
    return vardo::Guarded("CVARDOInfoPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() == nullptr || m_pInfo == nullptr) {
            vardo::LogFailure("CVARDOInfoPropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        if (!m_device->IsReadComplete() && !InfoRead()) {
            vardo::LogFailure("CVARDOInfoPropPage::InitValues - Failed to read from connected device info settings");
            return FALSE;
        }
        const CVARDOInfo& info = *m_pInfo;
        SetDlgItemText(IDC_VARDO_INFO_TYPE, info.GetInfoText2());
        SetDlgItemText(IDC_VARDO_INFO_FIRMWARE, FirmwareText(info.GetInfoText4(), info.GetInfoText5(), info.GetInfoText6()));
        SetDlgItemText(IDC_VARDO_INFO_MAKER, info.GetInfoText7());
        SetDlgItemText(IDC_VARDO_INFO_SERIAL, info.GetInfoText8());
        SetDlgItemText(IDC_VARDO_INFO_OPTIONS, OptionsText(info.GetInfoText3()));
        SetDlgItemText(IDC_VARDO_INFO_ACTIVE_SIZE, info.GetInfoText9());
        SetDlgItemText(IDC_VARDO_INFO_STORED_SIZE, info.GetInfoText11());
        SetDlgItemText(IDC_VARDO_INFO_STORED_VERSION, info.GetInfoText12());
        SetDlgItemText(IDC_VARDO_INFO_CARD_SIZE, info.GetInfoText10());
        SetDlgItemText(IDC_VARDO_INFO_CARD_ERRORS, info.GetInfoText1());
        EnableControls({IDC_VARDO_INFO_READ, IDC_VARDO_INFO_TYPE, IDC_VARDO_INFO_OPTIONS, IDC_VARDO_INFO_FIRMWARE,
                        IDC_VARDO_INFO_MAKER, IDC_VARDO_INFO_SERIAL, IDC_VARDO_INFO_ACTIVE_SIZE,
                        IDC_VARDO_INFO_CARD_SIZE, IDC_VARDO_INFO_STORED_SIZE, IDC_VARDO_INFO_STORED_VERSION},
                       TRUE);
        m_bInitialized = TRUE;
        return TRUE;
    });
}

BOOL CVARDOInfoPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOInfoPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        for (int id : kInfoFields)
            SetDlgItemText(id, "");
        EnableControls(kInfoFields, FALSE);
        EnableControls({IDC_VARDO_INFO_READ}, FALSE);
        m_bInitialized = FALSE;
        return TRUE;
    });
}

void CVARDOInfoPropPage::OnButtonRead() {
    vardo::Guarded("CVARDOInfoPropPage::OnButtonRead", [&] {
        m_bInitialized = FALSE;
        if (!UpdateActive())
            vardo::LogFailure("CVARDOInfoPropPage::OnButtonRead - Failed to update page");
    });
}

void CVARDOInfoPropPage::OnButtonOptionsHelp() {
    vardo::Guarded("CVARDOInfoPropPage::OnButtonOptionsHelp", [&] {
        const IVARDOApplication* app = IVARDOApplication::Running();
        ShowHelpTopic(app != nullptr && app->IsTBQEdition() ? "OstrelLicenses.htm" : "Licenses.htm");
    });
}

void CVARDOInfoPropPage::OnDestroy() {
    // The icon goes with the page object, not with its window: the sheet's tab shows it as long
    // as the page is in the sheet.
    m_pInfo = nullptr;
    CVARDOBasePropPage::OnDestroy();
}
