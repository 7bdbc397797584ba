// Questions about the connected device and the programs being edited: how many days a memory
// lasts for the programs' logging, whether the device's firmware text holds a feature's letters,
// and whether the trend logging command is open to the user.
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/window/CCmdUI.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

// Trend logging needs a firmware above this one and the device's feature "SP".
constexpr int kTrendLoggingFirmware = 2307;
constexpr int kGuestAccess = 1;

} // namespace

BOOL CVARDOManagerView::CalculateEstimatedFlashMemoryInDays(float* memory, double* days,
                                                            CComPtr<IWorkingTableSet>& set) {
    return vardo::Guarded("CVARDOManagerView::CalculateEstimatedFlashMemoryInDays", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::CalculateEstimatedFlashMemoryInDays - ";
        if (days != nullptr)
            *days = 0;
        CVARDOWorkTableCollection* programs = GetWorkTableCollection();
        if (programs == nullptr || memory == nullptr || days == nullptr) {
            vardo::LogFailure(prefix + "Invalid program collection");
            return FALSE;
        }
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

bool CVARDOManagerView::ConnectedDeviceFirmwareTextContains(const CString& text) {
    return vardo::Guarded("CVARDOManagerView::ConnectedDeviceFirmwareTextContains", false, [&] {
        Device device = GetConnectedTroviBox();
        if (!device || !IsDeviceConnected())
            return false;
        const CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
        const CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
        return info != nullptr && info->GetInfoText4().Find(text) >= 0;
    });
}

void CVARDOManagerView::OnUpdateWeblogDatapoints(CCmdUI* pCmdUI) {
    vardo::Guarded("CVARDOManagerView::OnUpdateWeblogDatapoints", [&] {
        CVARDOManagerDoc* document = GetManagerDocument();
        const bool open = document != nullptr && IsDeviceConnected() && document->GetRightOfAccess() != kGuestAccess &&
                          m_nFirmwareVersion > kTrendLoggingFirmware &&
                          document->GetConnectedDeviceFeatureText().Find("SP") >= 0;
        pCmdUI->Enable(open && IsFolderTabCtrlHaveItems() && GetActiveFolderTabItem() >= 0);
    });
}
