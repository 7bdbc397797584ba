#include "app/ui/assistant/CVARDODeviceInfoPropPage.h"

#include "afx/CStringArray.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOInfoFields.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

#include <cstdlib>
#include <stdexcept>

IMPLEMENT_DYNCREATE(CVARDODeviceInfoPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDODeviceInfoPropPage, CVARDOAssistantStepPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kFirmwareSavedList = 2104;
constexpr int kFirmwareVE24 = 2200;
constexpr int kFirmwareCardErrors = 2302;
constexpr int kWorkingOrderTrailer = 4;

// A key that is the last field of the line it is found in has no value: the device's report is
// malformed, and the read fails as a whole.
void ThrowOnKeyWithoutValue(CVARDOConversions& conversions, const CString& key, const CStringArray& lines) {
    for (INT_PTR line = 0; line < lines.GetSize(); ++line) {
        CStringArray parts;
        if (conversions.SplitString(lines[line], "\t", parts) < 2)
            return;
        for (INT_PTR part = 0; part < parts.GetSize(); ++part)
            if (parts[part].CompareNoCase(key) == 0) {
                if (part + 1 == parts.GetSize())
                    throw std::invalid_argument("working order key without value");
                return;
            }
    }
}

CString ValueOf(CVARDOConversions& conversions, const char* key, const CStringArray& lines) {
    ThrowOnKeyWithoutValue(conversions, key, lines);
    return conversions.GetValueForKey(key, "\t", lines);
}

CString ValueOrOther(CVARDOConversions& conversions, const char* key, const char* other, const CStringArray& lines) {
    const CString value = ValueOf(conversions, key, lines);
    return value.IsEmpty() ? ValueOf(conversions, other, lines) : value;
}

} // namespace

CVARDODeviceInfoPropPage::CVARDODeviceInfoPropPage()
    : CVARDOAssistantStepPage(IDD_VARDO_ASSISTANT_DEVICE_INFO_PAGE, IDI_VARDO_INFO_PAGE) {}

void CVARDODeviceInfoPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantStepPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_INFO_TYPE, m_type);
    DDX_Control(pDX, IDC_VARDO_INFO_FIRMWARE, m_firmware);
    DDX_Control(pDX, IDC_VARDO_INFO_MAKER, m_maker);
    DDX_Control(pDX, IDC_VARDO_INFO_SERIAL, m_serial);
    DDX_Control(pDX, IDC_VARDO_INFO_OPTIONS, m_options);
    DDX_Control(pDX, IDC_VARDO_INFO_ACTIVE_SIZE, m_activeSize);
    DDX_Control(pDX, IDC_VARDO_INFO_STORED_SIZE, m_savedSize);
    DDX_Control(pDX, IDC_VARDO_INFO_STORED_VERSION, m_savedVersion);
    DDX_Control(pDX, IDC_VARDO_INFO_CARD_SIZE, m_cardSize);
    DDX_Control(pDX, IDC_VARDO_INFO_CARD_ERRORS, m_cardErrors);
}

void CVARDODeviceInfoPropPage::SplitFirmware(const CString& firmware, CString& version, CString& options) {
    version = firmware;
    options.Empty();
    if (firmware.Find(';') <= 0)
        return;
    version = firmware.Left(firmware.Find(';'));
    version.Trim();
    options = firmware.Mid(firmware.ReverseFind(';') + 1);
    options.Trim();
}

int CVARDODeviceInfoPropPage::FirmwareNumberOf(const CString& version) {
    CString digits;
    for (int index = 0; index < version.GetLength(); ++index)
        if (version[index] >= '0' && version[index] <= '9')
            digits += version[index];
    return std::atoi(digits);
}

BOOL CVARDODeviceInfoPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDODeviceInfoPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnInitDialog();
        const BOOL initialised = Initialize();
        if (!initialised)
            vardo::LogFailure("CVARDODeviceInfoPropPage::OnInitDialog - Failed to initialize");
        if (!vardo::CheckedStep(AddAnchors(), "CVARDODeviceInfoPropPage::OnInitDialog", "Failed to add anchors"))
            return FALSE;
        return initialised;
    });
}

BOOL CVARDODeviceInfoPropPage::AddAnchors() {
    return vardo::Guarded("CVARDODeviceInfoPropPage::AddAnchors", FALSE, [&]() -> BOOL {
        for (UINT id : {IDC_VARDO_INFO_TYPE, IDC_VARDO_INFO_OPTIONS, IDC_VARDO_INFO_FIRMWARE, IDC_VARDO_INFO_MAKER,
                        IDC_VARDO_INFO_SERIAL})
            AddAnchor(id, AnchorTopLeft, AnchorTopRight);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDODeviceInfoPropPage::Initialize() {
    return vardo::Guarded("CVARDODeviceInfoPropPage::Initialize", FALSE, [&]() -> BOOL {
        const char* owner = "CVARDODeviceInfoPropPage";
        return FindHost(owner) && FindDevice(owner) && ReadDevice() ? TRUE : FALSE;
    });
}

bool CVARDODeviceInfoPropPage::ReadDevice() {
    m_bRead = GetDeviceInfoSettings() != FALSE;
    if (!m_bRead) {
        vardo::LogFailure("CVARDODeviceInfoPropPage::Initialize - Invalid device info");
        IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_DEVICE_INFO_UNREAD), this);
        return false;
    }
    ShowTexts();
    return true;
}

void CVARDODeviceInfoPropPage::ShowTexts() {
    const CVARDOInfo& info = *m_pInfo;
    m_strCardErrors = info.GetInfoText1();
    m_strType = info.GetInfoText2();
    m_strOptions = info.GetInfoText3();
    m_strFirmware = info.GetInfoText4();
    m_strVE24Firmware = info.GetInfoText5();
    m_strMaker = info.GetInfoText7();
    m_strSerial = info.GetInfoText8();
    m_strActiveSize = info.GetInfoText9();
    m_strCardSize = info.GetInfoText10();
    m_strSavedSize = info.GetInfoText11();
    m_strSavedVersion = info.GetInfoText12();
    if (!m_strVE24Firmware.IsEmpty())
        m_strFirmware += "/FWIO24 " + m_strVE24Firmware;
    m_type.SetWindowText(m_strType);
    m_firmware.SetWindowText(m_strFirmware);
    m_maker.SetWindowText(m_strMaker);
    m_serial.SetWindowText(m_strSerial);
    m_options.SetWindowText(m_strOptions);
    m_activeSize.SetWindowText(m_strActiveSize);
    m_savedSize.SetWindowText(m_strSavedSize);
    m_savedVersion.SetWindowText(m_strSavedVersion);
    m_cardSize.SetWindowText(m_strCardSize);
    m_cardErrors.SetWindowText(m_strCardErrors);
}

void CVARDODeviceInfoPropPage::ReadWorkingOrder(IVardoConnection& connection, CString& blocks, CString& activeSize,
                                                CStringArray& lines) {
    CComBSTR report;
    com::ThrowIfFailed(connection.get_WorkingOrder(&report));
    const CString text = zuk::CStringUtility::bstrToCString(report);
    m_conversions.SplitString(text.Left(text.GetLength() - kWorkingOrderTrailer), "\n", lines);
    blocks = ValueOrOther(m_conversions, "CF-Blocks:", "Flash-Blocks:", lines);
    activeSize = ValueOf(m_conversions, "WorkTable:", lines);
}

void CVARDODeviceInfoPropPage::ReadSavedList(IVardoConnection& connection) {
    CComVariant size, version, result;
    com::ThrowIfFailed(connection.GetWorkingtableSizeAndVersion(&size, &version, &result));
    if (!m_variant.ToBool(result)) {
        vardo::LogFailure(
            "CVARDODeviceInfoPropPage::GetDeviceInfoSettings - Failed to get saved program size and version");
        return;
    }
    m_pInfo->SetInfoText11(vardo::DecimalText(static_cast<int>(size.lVal)));
    m_pInfo->SetInfoText12(vardo::DecimalText(static_cast<int>(version.lVal)));
}

void CVARDODeviceInfoPropPage::ReadVE24Firmware(IVardoConnection& connection) {
    CComPtr<IIO24Connection> ve24;
    CString revision;
    if (FAILED(CComPtr<IVardoConnection>(&connection).QueryInterface(&ve24)) || ve24 == nullptr) {
        vardo::LogFailure("CVARDODeviceInfoPropPage::GetDeviceInfoSettings - Failed to get ve24 connection");
    } else {
        CComBSTR text;
        com::ThrowIfFailed(ve24->get_VE24FirmwareRevision(&text));
        revision = zuk::CStringUtility::bstrToCString(text);
    }
    m_pInfo->SetInfoText5(revision);
}

BOOL CVARDODeviceInfoPropPage::GetDeviceInfoSettings() {
    return vardo::Guarded("CVARDODeviceInfoPropPage::GetDeviceInfoSettings", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (!vardo::Kept(m_pInfo, m_device->GetConfigurationCollection()->GetInfo(),
                         "CVARDODeviceInfoPropPage::GetDeviceInfoSettings", "Failed to get device info"))
            return FALSE;
        const CComPtr<IVardoConnection> connection = m_pAssistantDlg->GetConnection();
        if (connection == nullptr) {
            vardo::LogFailure("CVARDODeviceInfoPropPage::GetDeviceInfoSettings - Invalid connection");
            return FALSE;
        }
        CString blocks, activeSize;
        CStringArray lines;
        ReadWorkingOrder(*connection, blocks, activeSize, lines);
        const CString cardSize = CVARDOInfoFields::CardSize(blocks);

        CComBSTR board, firmwareText, company, serial;
        CComVariant ignored;
        com::ThrowIfFailed(connection->get_FirmwareVersion(&board, &firmwareText, &company, &serial, &ignored));
        CString version, options;
        SplitFirmware(zuk::CStringUtility::bstrToCString(firmwareText), version, options);
        m_pInfo->SetInfoText2(zuk::CStringUtility::bstrToCString(board));
        m_pInfo->SetInfoText3(options);
        m_pInfo->SetInfoText4(version);
        m_pInfo->SetInfoText7(zuk::CStringUtility::bstrToCString(company));
        m_pInfo->SetInfoText8(zuk::CStringUtility::bstrToCString(serial));
        m_pInfo->SetInfoText9(activeSize);
        m_pInfo->SetInfoText10(cardSize);
        m_firmwareNumber = FirmwareNumberOf(version);
        if (m_firmwareNumber >= kFirmwareCardErrors) {
            CString errors = ValueOrOther(m_conversions, "CF-CardErrors:", "CardErrors:", lines);
            if (errors.IsEmpty())
                errors.Format("%i", 0);
            m_pInfo->SetInfoText1(errors);
        }
        if (m_firmwareNumber >= kFirmwareSavedList)
            ReadSavedList(*connection);
        if (m_pApp != nullptr && m_pApp->IsTBQEdition() && m_firmwareNumber >= kFirmwareVE24)
            ReadVE24Firmware(*connection);
        return TRUE;
    });
}

BOOL CVARDODeviceInfoPropPage::OnSetActive() {
    return ActivateAtStep("CVARDODeviceInfoPropPage::OnSetActive", 8, 6);
}

BOOL CVARDODeviceInfoPropPage::EnableNextPage(BOOL bEnable) {
    return vardo::Guarded("CVARDODeviceInfoPropPage::EnableNextPage", FALSE,
                          [&]() -> BOOL { return CVARDOAssistantStepPage::EnableNextPage(bEnable); });
}

BOOL CVARDODeviceInfoPropPage::CheckPageData() {
    return vardo::Guarded("CVARDODeviceInfoPropPage::CheckPageData", FALSE, [&]() -> BOOL {
        if (m_pAssistantDlg == nullptr || m_device.get() == nullptr)
            return FALSE;
        if (!m_bRead && !ReadDevice())
            return FALSE;
        if (IsLastPage())
            AppendSuccessor(new CVARDOEditTempSensorPropPage);
        return TRUE;
    });
}

void CVARDODeviceInfoPropPage::OnDestroy() {
    DestroyPage("CVARDODeviceInfoPropPage::OnDestroy");
}
