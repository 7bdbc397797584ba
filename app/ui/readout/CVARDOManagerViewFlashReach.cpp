// Questions about the connected device and the programs being edited: how many days a memory
// lasts for the programs' logging, whether the device's firmware text holds a feature's letters,
// and whether the trend logging command is open to the user.
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/window/CCmdUI.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/core/Vocabulary.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/frame/DeviceCommandValues.h"
#include "zukcommon/CDateTime.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

// Trend logging needs a firmware above this one and the device's feature "SP".
constexpr int kTrendLoggingFirmware = 2307;
constexpr int kGuestAccess = 1;

} // namespace

// The estimate itself comes from the device library: the programs on the folder tabs are turned
// into a working table set, and that set is asked how long the given memory lasts. The set stays
// with the caller through the reference parameter.
BOOL CVARDOManagerView::CalculateEstimatedFlashMemoryInDays(float* memory, double* days,
                                                            CComPtr<IWorkingTableSet>& set) {
    return vardo::Guarded("CVARDOManagerView::CalculateEstimatedFlashMemoryInDays", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::CalculateEstimatedFlashMemoryInDays - ";
        // The result is cleared before anything can fail and written again only at the very end,
        // so a caller that passed a valid pointer finds 0 days after a failure.
        if (days != nullptr)
            *days = 0;
        CVARDOWorkTableCollection* programs = GetWorkTableCollection();
        if (programs == nullptr || memory == nullptr || days == nullptr) {
            vardo::LogFailure(prefix + "Invalid program collection");
            return FALSE;
        }
        // Programs without a command are no error: the call succeeds with 0 days and leaves the
        // caller's set untouched.
        if (programs->CountEntries() == 0) {
            zuk::LogLine(zuk::CMonitor::Info, (prefix + "Count program entries: 0").GetString());
            return TRUE;
        }
        if (!CreateWorkingTableSetFromFolderTabs(set)) {
            vardo::LogFailure(prefix + "Failed to create program collection for device");
            return FALSE;
        }
        CComVariant count;
        if (set)
            com::ThrowIfFailed(set->get_Count(&count));
        // The null test must come first because the count is only fetched from an existing set.
        // The conversion to VT_I4 has to succeed before lVal may be read, and a set with no
        // programs counts as a failure.
        if (!set || FAILED(count.ChangeType(VT_I4)) || count.lVal == 0) {
            vardo::LogFailure(prefix + "Invalid program collection for device");
            return FALSE;
        }
        CComVariant reach;
        com::ThrowIfFailed(set->EstimatedFlashReach(CComVariant(static_cast<double>(*memory)), &reach));
        // The answer is brought to VT_R8 before dblVal is read, since a VARIANT's members share
        // storage; a whole number 12 becomes 12.0.
        com::ThrowIfFailed(reach.ChangeType(VT_R8));
        *days = reach.dblVal;
        return TRUE;
    });
}

// The search is made in the fourth info text of the device model's stored record, not by a new
// request to the device. No device, no connection, no configuration or no info record all give
// false.
bool CVARDOManagerView::ConnectedDeviceFirmwareTextContains(const CString& text) {
    return vardo::Guarded("CVARDOManagerView::ConnectedDeviceFirmwareTextContains", false, [&] {
        Device device = GetConnectedTroviBox();
        if (!device || !IsDeviceConnected())
            return false;
        const CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
        const CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
        // Find returns a position from 0 and a negative number when nothing is found, so a match
        // at the very start counts as well.
        return info != nullptr && info->GetInfoText4().Find(text) >= 0;
    });
}

void CVARDOManagerView::OnUpdateWeblogDatapoints(CCmdUI* pCmdUI) {
    vardo::Guarded("CVARDOManagerView::OnUpdateWeblogDatapoints", [&] {
        CVARDOManagerDoc* document = GetManagerDocument();
        // The document is tested first because the later terms use it. The firmware comparison is
        // strict: 2307 keeps the command disabled, 2308 lets it through to the feature test.
        const bool open = document != nullptr && IsDeviceConnected() && document->GetRightOfAccess() != kGuestAccess &&
                          m_nFirmwareVersion > kTrendLoggingFirmware &&
                          document->GetConnectedDeviceFeatureText().Find("SP") >= 0;
        // Tab indexes start at 0, so a negative one means that no program is selected, and the
        // command stays disabled even when device and user would allow it.
        pCmdUI->Enable(open && IsFolderTabCtrlHaveItems() && GetActiveFolderTabItem() >= 0);
    });
}

// The texts are filled as their sources are reached, not all at the end. A caller that gets FALSE
// may therefore find the connection time or the kind already changed, and should use the five
// texts only after TRUE.
BOOL CVARDOManagerView::GetConnectionAttributes(CString& hostName, CString& macAddress, CString& activeIp,
                                                CString& kindText, CString& connectTime) {
    return vardo::Guarded("CVARDOManagerView::GetConnectionAttributes", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::GetConnectionAttributes - ";
        if (!IsDeviceConnected()) {
            vardo::LogFailure(prefix + "Invalid connection");
            return FALSE;
        }
        Device device = GetConnectedTroviBox();
        if (!device) {
            vardo::LogFailure(prefix + "Failed to get connected device");
            return FALSE;
        }
        // Without a main frame the connection time keeps what the caller passed in, and the call
        // can still succeed.
        if (CMainFrame* frame = ReadoutFrame())
            connectTime =
                zuk::CDateTime(static_cast<std::int64_t>(frame->GetConnectionTime().GetTime())).Format(1031, 0);
        CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
        NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration != nullptr ? configuration->GetTcpIp() : nullptr;
        if (!tcpIp) {
            vardo::LogFailure(prefix + "Failed to get TCP/IP configuration");
            return FALSE;
        }
        const CVARDOConnection* connection = device->GetConnection();
        if (connection == nullptr) {
            vardo::LogFailure(prefix + "Failed to get connection");
            return FALSE;
        }
        // A connection type without a string resource gives 0, and the kind text then stays as the
        // caller passed it.
        if (const unsigned kind = vardo::frame::ConnectionKindString(connection->GetType()))
            kindText = vardo::LoadText(kind);
        hostName = tcpIp->GetHostName();
        macAddress = tcpIp->GetMacAddress();
        activeIp = tcpIp->GetActiveIP();
        return TRUE;
    });
}

// The device stays the connected one also when the frame cannot set up its connection: the frame
// has told the user so, and the dialog's caller only needs to know that the device was taken.
BOOL CVARDOManagerView::SetQuickConnectedDevice(Device device) {
    return vardo::Guarded("CVARDOManagerView::SetQuickConnectedDevice", FALSE, [&]() -> BOOL {
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::SetQuickConnectedDevice - Invalid device");
            return FALSE;
        }
        // The device is set on the view before the frame is asked to configure the connection, so
        // it is already in place whatever the frame answers.
        SetConnectedTroviBox(device);
        CMainFrame* frame = ReadoutFrame();
        // This value goes in as the frame's present state and is passed on by address. Setting up
        // counts as done only when ConnectionConfiguration returns true and the value is not 0
        // afterwards; a missing frame takes the failure branch.
        int connected = frame != nullptr ? frame->IsTroviboxConnected() : 0;
        if (frame != nullptr && frame->ConnectionConfiguration(&connected, device) && connected != 0) {
            frame->SetConnectionStatus();
            frame->SetActiveMainTabViewWithIndex(0);
        } else {
            vardo::LogFailure("CVARDOManagerView::SetQuickConnectedDevice - Failed to configure the connection");
        }
        return TRUE;
    });
}
