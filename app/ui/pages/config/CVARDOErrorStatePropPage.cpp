#include "app/ui/pages/config/CVARDOErrorStatePropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOErrorStateFields.h"
#include "app/ui/Resource.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/ExtendedDString.h"

#include <vector>

IMPLEMENT_DYNCREATE(CVARDOErrorStatePropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOErrorStatePropPage, CVARDOConfigBasePropPage)
ON_BN_CLICKED(IDC_VARDO_ERR_APPLY, OnErrorStateWrite)
ON_BN_CLICKED(IDC_VARDO_ERR_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_ERR_HELP, OnButtonHelp)
END_MESSAGE_MAP()

namespace {

// Firmware numbers from which the page offers more.
constexpr int kErrorStateFirmware = 1512;
constexpr int kSignalRelayFirmware = 2203;
constexpr int kExtendedValuesFirmware = 2407;
constexpr int kExtendedFieldsFirmware = 2500;
// A last-message time up to this date value means the class never sent.
constexpr double kNeverSent = 30000.0;

struct ErrorSmallValue {
    int id;
    int (CVARDOErrorState::*get)() const;
    void (CVARDOErrorState::*set)(int);
    int maximum;
};
const ErrorSmallValue kErrorSmallValues[CVARDOErrorStatePropPage::kSmallValues] = {
    {IDC_VARDO_ERR_MBUS_RETRIES, &CVARDOErrorState::GetMBusRetries, &CVARDOErrorState::SetMBusRetries, 16},
    {IDC_VARDO_ERR_MODBUS_RETRIES, &CVARDOErrorState::GetModBusRetries, &CVARDOErrorState::SetModBusRetries, 16},
    {IDC_VARDO_ERR_FIELDBUS_RETRIES, &CVARDOErrorState::GetFieldbusRetries, &CVARDOErrorState::SetFieldbusRetries, 16},
    {IDC_VARDO_ERR_LON_RETRIES, &CVARDOErrorState::GetLONRetries, &CVARDOErrorState::SetLONRetries, 16},
    {IDC_VARDO_ERR_WIRELESS_RETRIES, &CVARDOErrorState::GetWirelessRetries, &CVARDOErrorState::SetWirelessRetries, 16},
    {IDC_VARDO_ERR_ELSE_RETRIES, &CVARDOErrorState::GetElseRetries, &CVARDOErrorState::SetElseRetries, 16},
    {IDC_VARDO_ERR_MBUS_CYCLES, &CVARDOErrorState::GetMBusCycleErrors, &CVARDOErrorState::SetMBusCycleErrors, 16},
    {IDC_VARDO_ERR_MODBUS_CYCLES, &CVARDOErrorState::GetModbusCycleErrors, &CVARDOErrorState::SetModbusCycleErrors, 16},
    {IDC_VARDO_ERR_FIELDBUS_CYCLES, &CVARDOErrorState::GetFieldbusCycleErrors,
     &CVARDOErrorState::SetFieldbusCycleErrors, 16},
    {IDC_VARDO_ERR_LON_CYCLES, &CVARDOErrorState::GetLONCycleErrors, &CVARDOErrorState::SetLONCycleErrors, 16},
    {IDC_VARDO_ERR_WIRELESS_CYCLES, &CVARDOErrorState::GetWirelessCycleErrors,
     &CVARDOErrorState::SetWirelessCycleErrors, 16},
    {IDC_VARDO_ERR_ELSE_CYCLES, &CVARDOErrorState::GetElsebusCycleErrors, &CVARDOErrorState::SetElsebusCycleErrors, 16},
    {IDC_VARDO_ERR_HW_PER_DAY, &CVARDOErrorState::GetHardwareMsgsPDay, &CVARDOErrorState::SetHardwareMsgsPDay, 255},
    {IDC_VARDO_ERR_COMMON_PER_DAY, &CVARDOErrorState::GetCommonMsgsPDay, &CVARDOErrorState::SetCommonMsgsPDay, 255},
    {IDC_VARDO_ERR_ALLBUS_PER_DAY, &CVARDOErrorState::GetAllBusMsgsPDay, &CVARDOErrorState::SetAllBusMsgsPDay, 255},
    {IDC_VARDO_ERR_WARNING_PER_DAY, &CVARDOErrorState::GetWarningMsgsPDay, &CVARDOErrorState::SetWarningMsgsPDay, 255},
    {IDC_VARDO_ERR_ALIVE_PER_DAY, &CVARDOErrorState::GetAliveMsgsPDay, &CVARDOErrorState::SetAliveMsgsPDay, 255},
};

struct ErrorRecipient {
    int id;
    bool (CVARDOErrorState::*is)() const;
    void (CVARDOErrorState::*set)(bool);
};
const ErrorRecipient kErrorRecipients[] = {
    {IDC_VARDO_ERR_EMAIL1, &CVARDOErrorState::IsCheckEmail1, &CVARDOErrorState::SetCheckEmail1},
    {IDC_VARDO_ERR_EMAIL2, &CVARDOErrorState::IsCheckEmail2, &CVARDOErrorState::SetCheckEmail2},
    {IDC_VARDO_ERR_EMAIL3, &CVARDOErrorState::IsCheckEmail3, &CVARDOErrorState::SetCheckEmail3},
    {IDC_VARDO_ERR_TCPIP1, &CVARDOErrorState::IsCheckTcpIp1, &CVARDOErrorState::SetCheckTcpIp1},
    {IDC_VARDO_ERR_TCPIP2, &CVARDOErrorState::IsCheckTcpIp2, &CVARDOErrorState::SetCheckTcpIp2},
    {IDC_VARDO_ERR_TCPIP3, &CVARDOErrorState::IsCheckTcpIp3, &CVARDOErrorState::SetCheckTcpIp3},
    {IDC_VARDO_ERR_MODEM1, &CVARDOErrorState::IsCheckModem1, &CVARDOErrorState::SetCheckModem1},
    {IDC_VARDO_ERR_MODEM2, &CVARDOErrorState::IsCheckModem2, &CVARDOErrorState::SetCheckModem2},
    {IDC_VARDO_ERR_MODEM3, &CVARDOErrorState::IsCheckModem3, &CVARDOErrorState::SetCheckModem3},
};

// The relay boxes in the order in which a change is looked for: "R1", "R2", then the warnings,
// general, all-bus and hardware boxes of both relays.
struct ErrorRelayBox {
    int id;
    bool (CVARDOErrorState::*is)() const;
    void (CVARDOErrorState::*set)(BOOL);
};
const ErrorRelayBox kSignalBoxes[] = {
    {IDC_VARDO_ERR_SIGNAL1, &CVARDOErrorState::IsSignalAtRelay1, &CVARDOErrorState::SetSignalAtRelay1},
    {IDC_VARDO_ERR_SIGNAL2, &CVARDOErrorState::IsSignalAtRelay2, &CVARDOErrorState::SetSignalAtRelay2},
};
const ErrorRelayBox kRelayBoxes[] = {
    {IDC_VARDO_ERR_WARNING1, &CVARDOErrorState::IsWarningsRelay1, &CVARDOErrorState::SetWarningsRelay1},
    {IDC_VARDO_ERR_WARNING2, &CVARDOErrorState::IsWarningsRelay2, &CVARDOErrorState::SetWarningsRelay2},
    {IDC_VARDO_ERR_COMMON1, &CVARDOErrorState::IsCommonErrorRelay1, &CVARDOErrorState::SetCommonErrorRelay1},
    {IDC_VARDO_ERR_COMMON2, &CVARDOErrorState::IsCommonErrorRelay2, &CVARDOErrorState::SetCommonErrorRelay2},
    {IDC_VARDO_ERR_DEVICE1, &CVARDOErrorState::IsDeviceErrorRelay1, &CVARDOErrorState::SetDeviceErrorRelay1},
    {IDC_VARDO_ERR_DEVICE2, &CVARDOErrorState::IsDeviceErrorRelay2, &CVARDOErrorState::SetDeviceErrorRelay2},
    {IDC_VARDO_ERR_HARDWARE1, &CVARDOErrorState::IsHardwareErrorRelay1, &CVARDOErrorState::SetHardwareErrorRelay1},
    {IDC_VARDO_ERR_HARDWARE2, &CVARDOErrorState::IsHardwareErrorRelay2, &CVARDOErrorState::SetHardwareErrorRelay2},
};

constexpr int kPendingBusFields[] = {IDC_VARDO_ERR_MBUS_PENDING,     IDC_VARDO_ERR_MODBUS_PENDING,
                                     IDC_VARDO_ERR_FIELDBUS_PENDING, IDC_VARDO_ERR_LON_PENDING,
                                     IDC_VARDO_ERR_WIRELESS_PENDING, IDC_VARDO_ERR_ELSE_PENDING};
constexpr int kSentFields[] = {IDC_VARDO_ERR_HW_SENT, IDC_VARDO_ERR_COMMON_SENT, IDC_VARDO_ERR_ALLBUS_SENT,
                               IDC_VARDO_ERR_WARNING_SENT, IDC_VARDO_ERR_ALIVE_SENT};
constexpr int kPendingFields[] = {IDC_VARDO_ERR_HW_PENDING, IDC_VARDO_ERR_COMMON_PENDING, IDC_VARDO_ERR_ALLBUS_PENDING,
                                  IDC_VARDO_ERR_WARNING_PENDING};
constexpr int kLastSentFields[] = {IDC_VARDO_ERR_HW_LAST, IDC_VARDO_ERR_COMMON_LAST, IDC_VARDO_ERR_ALLBUS_LAST,
                                   IDC_VARDO_ERR_WARNING_LAST, IDC_VARDO_ERR_ALIVE_LAST};

// The first `count` entries of an array result of element type `type`; empty when the result is
// of another kind or holds fewer.
template <class Element>
std::vector<Element> ErrorCountEntries(const VARIANT& result, VARTYPE type, std::size_t count) {
    std::vector<Element> entries;
    if (result.vt != (VT_ARRAY | type) || result.parray == nullptr)
        return entries;
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(result.parray, 1, &lower);
    SafeArrayGetUBound(result.parray, 1, &upper);
    if (upper - lower + 1 < static_cast<LONG>(count))
        return entries;
    for (LONG i = lower; i < lower + static_cast<LONG>(count); ++i) {
        Element element{};
        SafeArrayGetElement(result.parray, &i, &element);
        entries.push_back(element);
    }
    return entries;
}

} // namespace

CVARDOErrorStatePropPage::CVARDOErrorStatePropPage() : CVARDOConfigBasePropPage(IDD_VARDO_ERROR_STATE_PAGE) {}

void CVARDOErrorStatePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_ERR_DURATION1, m_durationEdit1);
    DDX_Control(pDX, IDC_VARDO_ERR_DURATION2, m_durationEdit2);
    for (int i = 0; i < kSmallValues; ++i) {
        DDX_Text(pDX, kErrorSmallValues[i].id, m_smallValues[i]);
        DDV_MinMaxInt(pDX, m_smallValues[i], 0, kErrorSmallValues[i].maximum);
    }
    for (std::size_t i = 0; i < m_pendingBusErrors.size(); ++i)
        DDX_Text(pDX, kPendingBusFields[i], m_pendingBusErrors[i]);
    for (std::size_t i = 0; i < m_sentErrors.size(); ++i)
        DDX_Text(pDX, kSentFields[i], m_sentErrors[i]);
    for (std::size_t i = 0; i < m_pendingErrors.size(); ++i)
        DDX_Text(pDX, kPendingFields[i], m_pendingErrors[i]);
    for (std::size_t i = 0; i < m_lastSent.size(); ++i)
        DDX_Text(pDX, kLastSentFields[i], m_lastSent[i]);
    DDX_Text(pDX, IDC_VARDO_ERR_SINCE, m_strSince);
    DDX_Text(pDX, IDC_VARDO_ERR_LAST_MESSAGE, m_strLastMessage);
}

BOOL CVARDOErrorStatePropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOErrorStatePropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOConfigBasePropPage::OnInitDialog();
        for (CVARDOTroviEdit* duration : {&m_durationEdit1, &m_durationEdit2}) {
            duration->SetType(EDT_UNSIGNED, 0);
            duration->SetRange(CVARDOErrorStateFields::kShortestDuration, CVARDOErrorStateFields::kLongestDuration);
        }
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

BOOL CVARDOErrorStatePropPage::OnSetActive() {
    return vardo::ActivatedPage(*this, "CVARDOErrorStatePropPage::OnSetActive", "Failed to update property page");
}

BOOL CVARDOErrorStatePropPage::UpdateActive() {
    return vardo::Guarded("CVARDOErrorStatePropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr || ConnectedFirmware() < kErrorStateFirmware) {
            return vardo::CheckedStep(EmptyPage(), "CVARDOErrorStatePropPage::UpdateActive",
                                      "Failed to reset property page");
        }
        CVARDOConfigurationCollection* configuration = HeldConfiguration();
        if (!vardo::Kept(m_pErrorState, configuration != nullptr ? configuration->GetErrorState() : nullptr,
                         "CVARDOErrorStatePropPage::UpdateActive", "Failed to get error state"))
            return FALSE;
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return vardo::CheckedStep(InitValues(), "CVARDOErrorStatePropPage::UpdateActive", "Failed to init values");
    });
}

void CVARDOErrorStatePropPage::ResetMembers() {
    m_smallValues.fill(0);
    m_pendingBusErrors.fill(0);
    m_sentErrors.fill(0);
    m_pendingErrors.fill(0);
    for (CString& text : m_lastSent)
        text.Empty();
    m_strSince.Empty();
    m_strLastMessage.Empty();
}

BOOL CVARDOErrorStatePropPage::InitValues() {
    return vardo::Guarded("CVARDOErrorStatePropPage::InitValues", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() == nullptr) {
            vardo::LogFailure("CVARDOErrorStatePropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        const int firmware = ConnectedFirmware();
        if (firmware < kErrorStateFirmware) {
            EmptyPage();
        } else {
            EnableControls({IDC_VARDO_ERR_SIGNAL1, IDC_VARDO_ERR_SIGNAL2}, firmware >= kSignalRelayFirmware);
            for (const ErrorSmallValue& value : kErrorSmallValues)
                EnableControls({value.id}, firmware >= kExtendedFieldsFirmware);
            for (const ErrorRecipient& box : kErrorRecipients)
                EnableControls({box.id}, firmware >= kExtendedFieldsFirmware);
            for (const ErrorRelayBox& box : kRelayBoxes)
                EnableControls({box.id}, TRUE);
            EnableControls({IDC_VARDO_ERR_DURATION1, IDC_VARDO_ERR_DURATION2, IDC_VARDO_ERR_READ}, TRUE);
            EnableControls({IDC_VARDO_ERR_APPLY}, !IsGuestAccess());
            SetDlgItemText(IDC_VARDO_ERR_DURATION1, "");
            SetDlgItemText(IDC_VARDO_ERR_DURATION2, "");
            // What another device showed before is no value of this one, also when the read fails.
            ResetMembers();
            UpdateData(FALSE);
            ErrorStateRead();
        }
        m_bInitialized = TRUE;
        m_bModified = FALSE;
        return TRUE;
    });
}

BOOL CVARDOErrorStatePropPage::ErrorStateRead() {
    return vardo::Guarded("CVARDOErrorStatePropPage::ErrorStateRead", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr || m_pErrorState == nullptr || !m_pView->GetFromConnectedDeviceErrorState()) {
            vardo::LogFailure("CVARDOErrorStatePropPage::ErrorStateRead - Failed to get error state");
            return FALSE;
        }
        m_bModified = FALSE;
        const CVARDOErrorState& state = *m_pErrorState;
        for (const ErrorRelayBox& box : kSignalBoxes)
            CheckDlgButton(box.id, (state.*box.is)() ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemText(IDC_VARDO_ERR_DURATION1, state.GetDurationRelay1());
        SetDlgItemText(IDC_VARDO_ERR_DURATION2, state.GetDurationRelay2());
        for (const ErrorRelayBox& box : kRelayBoxes)
            CheckDlgButton(box.id, (state.*box.is)() ? BST_CHECKED : BST_UNCHECKED);
        if (ConnectedFirmware() >= kExtendedValuesFirmware) {
            for (int i = 0; i < kSmallValues; ++i)
                m_smallValues[i] = (state.*kErrorSmallValues[i].get)();
            for (const ErrorRecipient& box : kErrorRecipients)
                CheckDlgButton(box.id, (state.*box.is)() ? BST_CHECKED : BST_UNCHECKED);
            ReadErrorCounts();
        }
        UpdateData(FALSE);
        return TRUE;
    });
}

void CVARDOErrorStatePropPage::ReadErrorCounts() {
    CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : CComPtr<IVardoConnection>();
    if (!connection) {
        vardo::LogFailure("CVARDOErrorStatePropPage::ErrorStateRead - Invalid connection");
        return;
    }
    CComVariant pending, pendingBus, sent, lastTimes, since;
    CComBSTR lastMessage;
    com::ThrowIfFailed(connection->GetErrorCounts(&pending, &pendingBus, &sent, &lastTimes, &since, &lastMessage));
    const auto take = [](const std::vector<LONG>& entries, auto& members) {
        for (std::size_t i = 0; i < entries.size() && i < members.size(); ++i)
            members[i] = static_cast<int>(entries[i]);
    };
    take(ErrorCountEntries<LONG>(pending, VT_I4, m_pendingErrors.size()), m_pendingErrors);
    take(ErrorCountEntries<LONG>(pendingBus, VT_I4, m_pendingBusErrors.size()), m_pendingBusErrors);
    take(ErrorCountEntries<LONG>(sent, VT_I4, m_sentErrors.size()), m_sentErrors);
    const std::vector<DATE> times = ErrorCountEntries<DATE>(lastTimes, VT_DATE, m_lastSent.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        m_lastSent[i] =
            times[i] > kNeverSent ? zuk::CDateTime(times[i]).Format_special("%d.%m.%Y %H:%M") : CString("-");
    if (since.vt == VT_DATE)
        m_strSince = zuk::CDateTime(since.date).Format_special("%d.%m.%Y\r\n%H:%M");
    m_strLastMessage.Empty();
    if (lastMessage.Length() > 0) {
        zuk::ExtendedDString text;
        text += CString(lastMessage);
        text.InsertReturns();
        m_strLastMessage = static_cast<CString>(text);
    }
}

BOOL CVARDOErrorStatePropPage::EmptyPage() {
    return vardo::Guarded("CVARDOErrorStatePropPage::EmptyPage", FALSE, [&]() -> BOOL {
        for (const ErrorRelayBox& box : kSignalBoxes)
            EnableControls({box.id}, FALSE);
        for (const ErrorRelayBox& box : kRelayBoxes)
            EnableControls({box.id}, FALSE);
        for (const ErrorSmallValue& value : kErrorSmallValues)
            EnableControls({value.id}, FALSE);
        for (const ErrorRecipient& box : kErrorRecipients)
            EnableControls({box.id}, FALSE);
        EnableControls({IDC_VARDO_ERR_READ, IDC_VARDO_ERR_APPLY, IDC_VARDO_ERR_DURATION1, IDC_VARDO_ERR_DURATION2},
                       FALSE);
        SetDlgItemText(IDC_VARDO_ERR_DURATION1, "");
        SetDlgItemText(IDC_VARDO_ERR_DURATION2, "");
        // The next device starts from nothing: nothing of this one can be written over its record.
        m_smallValues.fill(0);
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

BOOL CVARDOErrorStatePropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOErrorStatePropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (m_pErrorState == nullptr || !UpdateData(TRUE))
            return FALSE;
        CVARDOErrorState& state = *m_pErrorState;
        const auto takeBoxes = [&](const auto& boxes) {
            for (const auto& box : boxes) {
                const bool checked = IsDlgButtonChecked(box.id) == BST_CHECKED;
                if (checked != (state.*box.is)()) {
                    (state.*box.set)(checked);
                    m_bModified = TRUE;
                }
            }
        };
        takeBoxes(kSignalBoxes);
        const struct {
            int id;
            CString (CVARDOErrorState::*get)() const;
            void (CVARDOErrorState::*set)(CString);
        } durations[] = {
            {IDC_VARDO_ERR_DURATION1, &CVARDOErrorState::GetDurationRelay1, &CVARDOErrorState::SetDurationRelay1},
            {IDC_VARDO_ERR_DURATION2, &CVARDOErrorState::GetDurationRelay2, &CVARDOErrorState::SetDurationRelay2}};
        takeBoxes(kRelayBoxes);
        for (const auto& duration : durations) {
            CString text;
            GetDlgItemText(duration.id, text);
            if (text != (state.*duration.get)()) {
                (state.*duration.set)(text);
                m_bModified = TRUE;
            }
        }
        // The extended values are the device's only where the page loaded them; below that
        // firmware number the page holds nothing of them to write back.
        if (ConnectedFirmware() >= kExtendedValuesFirmware) {
            for (int i = 0; i < kSmallValues; ++i)
                if (m_smallValues[i] != (state.*kErrorSmallValues[i].get)()) {
                    (state.*kErrorSmallValues[i].set)(m_smallValues[i]);
                    m_bModified = TRUE;
                }
            takeBoxes(kErrorRecipients);
        }
        return m_bModified;
    });
}

void CVARDOErrorStatePropPage::OnErrorStateWrite() {
    vardo::Guarded("CVARDOErrorStatePropPage::OnErrorStateWrite", [&] {
        if (!UpdateEditField()) {
            AfxMessageBox(vardo::LoadText(IDS_VARDO_NOTHING_CHANGED), MB_OK);
            return;
        }
        if (m_pDoc == nullptr || !m_pDoc->SetForConnectedDeviceErrorState(m_pErrorState)) {
            vardo::LogFailure("CVARDOErrorStatePropPage::OnErrorStateWrite - Failed to set error state");
            return;
        }
        m_bModified = FALSE;
    });
}

void CVARDOErrorStatePropPage::OnButtonRead() {
    vardo::Guarded("CVARDOErrorStatePropPage::OnButtonRead", [&] { ErrorStateRead(); });
}

void CVARDOErrorStatePropPage::OnButtonHelp() {
    vardo::Guarded("CVARDOErrorStatePropPage::OnButtonHelp", [&] { ShowHelpTopic("ErrorNumbers.htm"); });
}
