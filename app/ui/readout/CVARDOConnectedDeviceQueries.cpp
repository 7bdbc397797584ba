#include "app/ui/readout/CVARDOConnectedDeviceQueries.h"

#include "afxwin/window/CCmdUI.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/core/Vocabulary.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/framework/DeviceCommandValues.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "zukcommon/CDateTime.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

// Trend logging needs a firmware above this one and the device's feature "SP".
constexpr int kTrendLoggingFirmware = 2307;
constexpr int kGuestAccess = 1;

} // namespace

BOOL CVARDOConnectedDeviceQueries::CalculateEstimatedFlashMemoryInDays(float* memory, double* days,
                                                                       CComPtr<IWorkingTableSet>& set) {
    return vardo::Guarded("CVARDOManagerView::CalculateEstimatedFlashMemoryInDays", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::CalculateEstimatedFlashMemoryInDays - ";
        if (days != nullptr)
            *days = 0;
        CVARDOWorkTableCollection* programs = m_sheets.GetWorkTableCollection();
        if (programs == nullptr || memory == nullptr || days == nullptr) {
            vardo::LogFailure(prefix + "Invalid program collection");
            return FALSE;
        }
        if (programs->CountEntries() == 0) {
            zuk::LogLine(zuk::CMonitor::Info, (prefix + "Count program entries: 0").GetString());
            return TRUE;
        }
        if (!m_sheets.CreateWorkingTableSetFromFolderTabs(set)) {
            vardo::LogFailure(prefix + "Failed to create program collection for device");
            return FALSE;
        }
        CComVariant count;
        if (set)
            com::ThrowIfFailed(set->get_Count(&count));
        if (!set || FAILED(count.ChangeType(VT_I4)) || count.lVal == 0) {
            vardo::LogFailure(prefix + "Invalid program collection for device");
            return FALSE;
        }
        CComVariant reach;
        com::ThrowIfFailed(set->EstimatedFlashReach(CComVariant(static_cast<double>(*memory)), &reach));
        com::ThrowIfFailed(reach.ChangeType(VT_R8));
        *days = reach.dblVal;
        return TRUE;
    });
}

bool CVARDOConnectedDeviceQueries::ConnectedDeviceFirmwareTextContains(const CString& text) {
    return vardo::Guarded("CVARDOManagerView::ConnectedDeviceFirmwareTextContains", false, [&] {
        NYXAutoRelease<CVARDOTroviBox> device = m_sheets.GetConnectedTroviBox();
        if (!device || !m_sheets.IsDeviceConnected())
            return false;
        const CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
        const CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
        return info != nullptr && info->GetInfoText4().Find(text) >= 0;
    });
}

void CVARDOConnectedDeviceQueries::OnUpdateWeblogDatapoints(CCmdUI* pCmdUI) {
    vardo::Guarded("CVARDOManagerView::OnUpdateWeblogDatapoints", [&] {
        CVARDOManagerDoc* document = m_sheets.GetManagerDocument();
        const bool open = document != nullptr && m_sheets.IsDeviceConnected() &&
                          document->GetRightOfAccess() != kGuestAccess &&
                          m_unit.m_nFirmwareVersion > kTrendLoggingFirmware &&
                          document->GetConnectedDeviceFeatureText().Find("SP") >= 0;
        pCmdUI->Enable(open && m_sheets.IsFolderTabCtrlHaveItems() && m_sheets.GetActiveFolderTabItem() >= 0);
    });
}

BOOL CVARDOConnectedDeviceQueries::GetConnectionAttributes(CString& hostName, CString& macAddress, CString& activeIp,
                                                           CString& kindText, CString& connectTime) {
    return vardo::Guarded("CVARDOManagerView::GetConnectionAttributes", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::GetConnectionAttributes - ";
        if (!m_sheets.IsDeviceConnected()) {
            vardo::LogFailure(prefix + "Invalid connection");
            return FALSE;
        }
        NYXAutoRelease<CVARDOTroviBox> device = m_sheets.GetConnectedTroviBox();
        if (!device) {
            vardo::LogFailure(prefix + "Failed to get connected device");
            return FALSE;
        }
        if (m_frame != nullptr)
            connectTime =
                zuk::CDateTime(static_cast<std::int64_t>(m_frame->GetConnectionTime().GetTime())).Format(1031, 0);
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
BOOL CVARDOConnectedDeviceQueries::SetQuickConnectedDevice(NYXAutoRelease<CVARDOTroviBox> device) {
    return vardo::Guarded("CVARDOManagerView::SetQuickConnectedDevice", FALSE, [&]() -> BOOL {
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::SetQuickConnectedDevice - Invalid device");
            return FALSE;
        }
        m_sheets.SetConnectedTroviBox(device);
        int connected = m_frame != nullptr ? m_frame->IsTroviboxConnected() : 0;
        if (m_frame != nullptr && m_frame->ConnectionConfiguration(&connected, device) && connected != 0) {
            m_frame->SetConnectionStatus();
            m_frame->SetActiveMainTabViewWithIndex(0);
        } else {
            vardo::LogFailure("CVARDOManagerView::SetQuickConnectedDevice - Failed to configure the connection");
        }
        return TRUE;
    });
}

BOOL CVARDOConnectedDeviceQueries::IsSubDeviceConnected(CString strDeviceId) {
    return vardo::Guarded("CVARDOManagerView::IsSubDeviceConnected", FALSE, [&]() -> BOOL {
        if (!m_unit.m_device)
            return FALSE;
        IVARDOApplication* app = IVARDOApplication::Running();
        if (app != nullptr && app->MainFrame() != nullptr)
            app->MainFrame()->SetActiveMainTabViewWithIndex(0);
        CVARDOManagerDoc* document = m_sheets.GetManagerDocument();
        CVARDOWorkSpace* workspace = document != nullptr ? document->GetWorkSpace() : nullptr;
        if (workspace == nullptr) {
            vardo::LogFailure("CVARDOManagerView::IsSubDeviceConnected - Failed to get workspace");
            return FALSE;
        }
        const NYXAutoRelease<CVARDOTroviBox> device = workspace->GetDeviceWithId(strDeviceId);
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::IsSubDeviceConnected - Failed to get trovibox wit Id: " +
                              strDeviceId);
            return FALSE;
        }
        const bool sub = device->GetType().CompareNoCase("DEVICE_VIA_TCPIP") == 0 ||
                         device->GetType().CompareNoCase("DEVICE_VIA_RS485") == 0;
        return sub && device->GetParentId().CompareNoCase(m_unit.m_device->GetId()) == 0;
    });
}

BOOL CVARDOConnectedDeviceQueries::SaveToOPCServerFileConnectedTrovibox() {
    return vardo::Guarded("CVARDOManagerView::SaveToOPCServerFileConnectedTrovibox", FALSE, [&]() -> BOOL {
        if (!m_unit.m_device) {
            vardo::LogFailure("CVARDOManagerView::SaveToOPCServerFileConnectedTrovibox - Invalid connected trovibox");
            return FALSE;
        }
        return TRUE;
    });
}
