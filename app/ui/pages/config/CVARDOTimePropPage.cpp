#include "app/ui/pages/config/CVARDOTimePropPage.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/CVARDOTimeZoneInfoManager.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOTimeFields.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/MessageBox.h"
#include "com/CComVariant.h"

IMPLEMENT_DYNCREATE(CVARDOTimePropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOTimePropPage, CVARDOConfigBasePropPage)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_TIME_DEVICE_READ, OnButtonDeviceTimeRead)
ON_BN_CLICKED(IDC_VARDO_TIME_SET_CLOCK, OnButtonPCTimeInDeviceFill)
ON_BN_CLICKED(IDC_VARDO_TIME_READ, OnButtonReadServerTime)
ON_CBN_SELCHANGE(IDC_VARDO_TIME_ZONE, OnEditchangeComboTimeZone)
ON_BN_CLICKED(IDC_VARDO_TIME_SUMMER, OnCheckSummerTime)
ON_BN_CLICKED(IDC_VARDO_TIME_USE_SNTP, OnCheckUseSNTP)
ON_BN_CLICKED(IDC_VARDO_TIME_APPLY, OnButtonFillServerTime)
ON_COMMAND(ID_VARDO_TIME_CORRECTION, OnTimeCorrection)
ON_BN_CLICKED(IDC_VARDO_TIME_HELP, OnButtonHelp)
ON_MESSAGE(WMU_ASSISTANT_GETCOMBOLIST, PopulateComboList)
ON_MESSAGE(WMU_ASSISTANT_ENDEDIT, OnItemEditEnd)
ON_NOTIFY(ACN_BUTTONCLICKED, IDC_VARDO_TIME_SERVER_LIST, OnItemRead)
END_MESSAGE_MAP()

namespace {

constexpr const char* kClockFormat = "%d.%m.%Y %H:%M:%S";
// The summer-time switch of the time programs exists above this firmware number.
constexpr int kLastFirmwareWithoutSummerTime = 1311;
// A connection zone below this is unset.
constexpr long kUnsetZone = -998;
constexpr double kMinutesPerDay = 1440.0;

} // namespace

CVARDOTimePropPage::CVARDOTimePropPage()
    : CVARDOLoadingDevicePage(IDD_VARDO_TIME_PAGE, "CVARDOTimePropPage", "Failed to update active",
                              "Failed to update time property page") {
    m_pcTime.SetCurrentTime(false, false);
}

void CVARDOTimePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_TIME_ZONE, m_zoneList);
}

BOOL CVARDOTimePropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOTimePropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOConfigBasePropPage::OnInitDialog();
        PlaceServerList();
        return TRUE;
    });
}

BOOL CVARDOTimePropPage::UpdateActive() {
    return vardo::Guarded("CVARDOTimePropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr) {
            return vardo::CheckedStep(EmptyPage(), "CVARDOTimePropPage::UpdateActive", "Failed to reset property page");
        }
        const struct {
            BOOL (CVARDOTimePropPage::*step)();
            const char* failure;
        } steps[] = {
            {&CVARDOTimePropPage::Initialize, "CVARDOTimePropPage::UpdateActive - Failed to initialize time property page"},
            {&CVARDOTimePropPage::InitValues,
             "CVARDOTimePropPage::UpdateActive - Failed to initialize time property page values"},
            {&CVARDOTimePropPage::InitListCtrl, "CVARDOTimePropPage::UpdateActive - Failed to initialize list control"},
            {&CVARDOTimePropPage::FillListCtrl, "CVARDOTimePropPage::UpdateActive - Failed to fill list control"},
        };
        for (const auto& step : steps)
            if (!(this->*step.step)()) {
                vardo::LogFailure(step.failure);
                return FALSE;
            }
        EnableControls({IDC_VARDO_TIME_ZONE}, TRUE);
        return TRUE;
    });
}

BOOL CVARDOTimePropPage::EmptyPage() {
    return vardo::Guarded("CVARDOTimePropPage::EmptyPage", FALSE, [&]() -> BOOL {
        if (m_serverList.m_hWnd != nullptr)
            m_serverList.DeleteAllItems();
        m_zoneList.ResetContent();
        EnableControls({IDC_VARDO_TIME_ZONE, IDC_VARDO_TIME_DEVICE_READ, IDC_VARDO_TIME_SET_CLOCK, IDC_VARDO_TIME_READ,
                        IDC_VARDO_TIME_APPLY, IDC_VARDO_TIME_USE_SNTP, IDC_VARDO_TIME_SUMMER},
                       FALSE);
        m_bInitialized = FALSE;
        return TRUE;
    });
}

BOOL CVARDOTimePropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOTimePropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified)
            return FALSE;
        if (m_pTime != nullptr)
            m_pTime->SetSummerTime(IsDlgButtonChecked(IDC_VARDO_TIME_SUMMER) == BST_CHECKED);
        return m_bModified;
    });
}

BOOL CVARDOTimePropPage::Initialize() {
    return vardo::Guarded("CVARDOTimePropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        FillServerTable();
        EnableControls({IDC_VARDO_TIME_DEVICE_READ, IDC_VARDO_TIME_SET_CLOCK, IDC_VARDO_TIME_READ, IDC_VARDO_TIME_APPLY,
                        IDC_VARDO_TIME_USE_SNTP},
                       TRUE);
        IVARDOApplication* app = IVARDOApplication::Running();
        if (!vardo::Kept(m_pZones, app != nullptr ? app->GetTimeZoneInfoManager() : nullptr,
                         "CVARDOTimePropPage::Initialize", " Failed to get time zone info manager"))
            return FALSE;
        m_pConnection = m_pDoc != nullptr ? m_pDoc->GetConnection() : CComPtr<IVardoConnection>();
        if (!m_pConnection) {
            vardo::LogFailure("CVARDOTimePropPage::Initialize -  Invalid connection");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOTimePropPage::InitValues() {
    return vardo::Guarded("CVARDOTimePropPage::InitValues", FALSE, [&]() -> BOOL {
        m_bModified = FALSE;
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() == nullptr) {
            vardo::LogFailure("CVARDOTimePropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        CVARDOConfigurationCollection* configuration = HeldConfiguration();
        if (!vardo::Kept(m_pTime, configuration != nullptr ? configuration->GetTime() : nullptr,
                         "CVARDOTimePropPage::InitValues", "Failed to get device time"))
            return FALSE;
        if (!vardo::CheckedStep(DeviceTimeRead(), "CVARDOTimePropPage::InitValues", "Failed to read device time"))
            return FALSE;
        if (!vardo::CheckedStep(ServerTimeRead(), "CVARDOTimePropPage::InitValues", "Failed to read server time"))
            return FALSE;
        const BOOL restricted = IsGuestAccess();
        EnableControls({IDC_VARDO_TIME_SET_CLOCK, IDC_VARDO_TIME_APPLY}, !restricted);
        EnableControls({IDC_VARDO_TIME_DEVICE_READ, IDC_VARDO_TIME_READ}, TRUE);
        EnableControls({IDC_VARDO_TIME_SUMMER}, ConnectedFirmware() > kLastFirmwareWithoutSummerTime);
        m_bInitialized = TRUE;
        return TRUE;
    });
}

bool CVARDOTimePropPage::TimeRecordRead(BOOL (IVARDOProgramView::*read)()) {
    if (m_pView == nullptr || m_pTime == nullptr)
        return false;
    (m_pView->*read)();
    return true;
}

BOOL CVARDOTimePropPage::DeviceTimeRead() {
    return vardo::Guarded("CVARDOTimePropPage::DeviceTimeRead", FALSE, [&]() -> BOOL {
        if (!TimeRecordRead(&IVARDOProgramView::GetFromConnectedTroviBoxTime))
            return FALSE;
        m_deviceTime = m_pTime->GetDeviceTime();
        SetDlgItemText(IDC_VARDO_TIME_DEVICE, vardo::ClockText(m_deviceTime, kClockFormat));
        if (m_nTimer == 0)
            m_nTimer = SetTimer(kClockTimer, kClockPeriod, nullptr);
        return TRUE;
    });
}

void CVARDOTimePropPage::ShowPcTime() {
    m_pcTime.SetCurrentTime(false, false);
    m_strPcTime = m_pcTime.Format_special(kClockFormat);
    SetDlgItemText(IDC_VARDO_TIME_PC, m_strPcTime);
}

void CVARDOTimePropPage::OnTimer(UINT_PTR) {
    vardo::Guarded("CVARDOTimePropPage::OnTimer", [&] { ShowPcTime(); });
}

BOOL CVARDOTimePropPage::ServerTimeRead() {
    return vardo::Guarded("CVARDOTimePropPage::ServerTimeRead", FALSE, [&]() -> BOOL {
        if (!TimeRecordRead(&IVARDOProgramView::GetFromConnectedDeviceServerTime))
            return FALSE;
        m_nTimeZone = m_pTime->GetTimeZone();
        m_bUseSntp = m_pTime->IsUseSntp();
        m_bSummerTime = m_pTime->IsSummerTime();
        m_nDisplayTimeZone = m_pTime->GetDisplayTimeZone();
        m_zoneList.ResetContent();
        PopulateTimeZones();
        m_zoneList.SetCurSel(m_nDeviceZoneIndex);
        CheckDlgButton(IDC_VARDO_TIME_SUMMER, m_bSummerTime ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_TIME_USE_SNTP, m_bUseSntp ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    });
}

BOOL CVARDOTimePropPage::PopulateTimeZones() {
    return vardo::Guarded("CVARDOTimePropPage::PopulateTimeZones", FALSE, [&]() -> BOOL {
        for (int i = 0; i < m_pZones->GetCount(); ++i) {
            const CVARDORegistryTimeZoneInfo* zone = m_pZones->GetRegistryTimeZoneInfoFromIndex(i);
            if (zone == nullptr) {
                vardo::LogFailure("CVARDOTimePropPage::PopulateTimeZones - Failed to get time zone");
                break;
            }
            m_zoneList.AddString(zone->m_display);
        }
        m_nPcZoneIndex = m_pZones->GetCurrentTimeZone();
        m_nDeviceZoneIndex = CVARDOTimeFields::ShownZone(m_nDisplayTimeZone, m_nTimeZone, *m_pZones, m_nPcZoneIndex);
        // A PC zone that the list does not hold shows nothing.
        const CVARDORegistryTimeZoneInfo* pcZone =
            m_nPcZoneIndex >= 0 ? m_pZones->GetRegistryTimeZoneInfoFromIndex(m_nPcZoneIndex) : nullptr;
        SetDlgItemText(IDC_VARDO_TIME_PC_ZONE, pcZone != nullptr ? CString(pcZone->m_display) : CString());
        return TRUE;
    });
}

void CVARDOTimePropPage::OnButtonDeviceTimeRead() {
    vardo::Guarded("CVARDOTimePropPage::OnButtonDeviceTimeRead", [&] {
        if (!DeviceTimeRead())
            vardo::LogFailure("CVARDOTimePropPage::OnButtonDeviceTimeRead - Failed to read device time");
    });
}

void CVARDOTimePropPage::OnButtonPCTimeInDeviceFill() {
    vardo::Guarded("CVARDOTimePropPage::OnButtonPCTimeInDeviceFill", [&] {
        if (!m_pConnection || m_pZones == nullptr)
            return;
        const CVARDORegistryTimeZoneInfo* pcZone =
            m_nPcZoneIndex >= 0 ? m_pZones->GetRegistryTimeZoneInfoFromIndex(m_nPcZoneIndex) : nullptr;
        CComVariant zone;
        com::ThrowIfFailed(m_pConnection->get_TimeZone(&zone));
        zone.ChangeType(VT_I4);
        const long connectionZone = zone.lVal;
        zuk::CDateTime time;
        if (connectionZone < kUnsetZone || (pcZone != nullptr && -pcZone->m_tzi.Bias == connectionZone)) {
            time.SetCurrentTime(false, false);
        } else {
            // The device keeps its zone without summer time: UTC and its offset.
            time.SetCurrentTime(false, true);
            time = zuk::CDateTime(time.GetDATE() + connectionZone / kMinutesPerDay);
        }
        if (m_pDoc != nullptr)
            m_pDoc->SetPCTimeForConnectedDevice(time);
    });
}

void CVARDOTimePropPage::OnButtonReadServerTime() {
    vardo::Guarded("CVARDOTimePropPage::OnButtonReadServerTime", [&] {
        if (!ServerTimeRead())
            vardo::LogFailure("CVARDOTimePropPage::OnButtonReadServerTime - Failed to read server time");
        else if (!FillListCtrl())
            vardo::LogFailure("CVARDOTimePropPage::OnButtonReadServerTime - Failed to fill list control");
    });
}

void CVARDOTimePropPage::OnEditchangeComboTimeZone() {
    vardo::Guarded("CVARDOTimePropPage::OnEditchangeComboTimeZone", [&] {
        if (!m_bInitialized || m_pZones == nullptr)
            return;
        const int index = m_zoneList.GetCurSel();
        if (index < 0 || index >= m_pZones->GetCount())
            return;
        const CVARDORegistryTimeZoneInfo* zone = m_pZones->GetRegistryTimeZoneInfoFromIndex(index);
        if (zone == nullptr || m_pTime == nullptr)
            return;
        m_pTime->SetTimeZone(-zone->m_tzi.Bias);
        m_pTime->SetDisplayTimeZone(index);
        m_bModified = TRUE;
    });
}

void CVARDOTimePropPage::OnCheckSummerTime() {
    vardo::Guarded("CVARDOTimePropPage::OnCheckSummerTime", [&] {
        if (!m_bInitialized || m_pTime == nullptr)
            return;
        m_pTime->SetSummerTime(IsDlgButtonChecked(IDC_VARDO_TIME_SUMMER) == BST_CHECKED);
        m_bModified = TRUE;
    });
}

void CVARDOTimePropPage::OnButtonFillServerTime() {
    vardo::Guarded("CVARDOTimePropPage::OnButtonFillServerTime", [&] {
        if (m_pTime == nullptr)
            return;
        // The record keeps the unit's own zone until the user picks one (the pick stores it): a
        // zone shown in place of one the list does not hold is not the user's choice.
        CStringArray servers;
        m_pTime->SetSntpServers(*CollectServers(servers));
        if (m_pDoc != nullptr) {
            if (!m_pDoc->SetForConnectedDeviceTimeServers(m_pTime)) {
                vardo::LogFailure(
                    "CVARDOTimePropPage::OnButtonFillServerTime - Failed to set time settings for connected device");
                return;
            }
            if (m_pDoc->GetWorkSpace() != nullptr)
                m_pDoc->GetWorkSpace()->SetModified(TRUE);
        }
        m_bModified = FALSE;
    });
}

void CVARDOTimePropPage::OnTimeCorrection() {
    vardo::Guarded("CVARDOTimePropPage::OnTimeCorrection", [&] {
        if (m_pDoc == nullptr || !m_pDoc->IsDeviceConnected()) {
            vardo::LogFailure("CVARDOTimePropPage::OnTimeCorrection - Invalid connection");
            return;
        }
        CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
        if (!connection) {
            vardo::LogFailure("CVARDOTimePropPage::OnTimeCorrection - Failed to get connection");
            return;
        }
        if (m_device.get() == nullptr || m_pTime == nullptr) {
            vardo::LogFailure("CVARDOTimePropPage::OnTimeCorrection - Invalid connected device");
            return;
        }
        com::ThrowIfFailed(connection->put_TimeZone(CComVariant(static_cast<INT>(m_pTime->GetTimeZone()))));
        if (connection->SetSystemTime_DontCalcDrift() == 1)
            AfxMessageBox(vardo::LoadText(IDS_VARDO_TIME_NOT_SET), MB_OK);
        m_bModified = FALSE;
    });
}

void CVARDOTimePropPage::OnButtonHelp() {
    ShowHelpTopic("SNTPclient.htm");
}

void CVARDOTimePropPage::OnDestroy() {
    vardo::Guarded("CVARDOTimePropPage::OnDestroy", [&] {
        m_serverNames.RemoveAll();
        m_serverAddresses.RemoveAll();
        if (m_nTimer != 0)
            KillTimer(m_nTimer);
        m_nTimer = 0;
    });
    CVARDOConfigBasePropPage::OnDestroy();
}
