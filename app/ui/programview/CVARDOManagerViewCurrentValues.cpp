// The message pump of long readings and the queries about the connected device.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/frame/CMainFrame.h"
#include "afxwin/window/PeekMessage.h"

// Keeps the window responsive during long readings by handling the messages that are waiting, and
// answers queries about the connected device. The pump and its stop method share m_bPumpMessages:
// once the flag is cleared, the loop ends and later calls return TRUE at once. FALSE from the pump
// means that the application is quitting or an exception was caught, so a reading loop should end
// on it. The device queries rest on m_connectedDevice and answer FALSE without one.
BOOL CVARDOManagerView::PeekAndPump() {
    try {
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        if (!m_bPumpMessages || app == nullptr || m_hWnd == nullptr)
            return TRUE;
        app->SetLastTickToZero();
        MSG message{};
        // The flag is tested again before each message, because a handler run by PumpMessage may
        // call StopPeekAndPump. PM_NOREMOVE leaves the message in the queue for PumpMessage to
        // fetch.
        while (m_bPumpMessages && ::PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            // PumpMessage answers FALSE once it has taken WM_QUIT from the queue. The message is
            // posted again, since the main loop would otherwise never see it and the application
            // would not end.
            if (!app->PumpMessage()) {
                ::PostQuitMessage(0);
                return FALSE;
            }
        }
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CVARDOManagerView::StopPeekAndPump() {
    return vardo::Guarded("CVARDOManagerView::PeekAndPump", FALSE, [&]() -> BOOL {
        m_bPumpMessages = FALSE;
        return TRUE;
    });
}

BOOL CVARDOManagerView::IsSubDeviceConnected(CString strDeviceId) {
    return vardo::Guarded("CVARDOManagerView::IsSubDeviceConnected", FALSE, [&]() -> BOOL {
        if (!m_connectedDevice)
            return FALSE;
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        // The first main tab comes to the front before the device is looked up, so an answer of
        // FALSE may still have changed the visible tab.
        if (app != nullptr && app->GetMainFrame() != nullptr)
            app->GetMainFrame()->SetActiveMainTabViewWithIndex(0);
        CVARDOManagerDoc* document = GetManagerDocument();
        CVARDOWorkSpace* workspace = document != nullptr ? document->GetWorkSpace() : nullptr;
        if (workspace == nullptr) {
            vardo::LogFailure("CVARDOManagerView::IsSubDeviceConnected - Failed to get workspace");
            return FALSE;
        }
        const Device device = workspace->GetDeviceWithId(strDeviceId);
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::IsSubDeviceConnected - Failed to get trovibox wit Id: " +
                              strDeviceId);
            return FALSE;
        }
        const bool sub = device->GetType().CompareNoCase("DEVICE_VIA_TCPIP") == 0 ||
                         device->GetType().CompareNoCase("DEVICE_VIA_RS485") == 0;
        // Both conditions must hold: one of the two types above and the connected device as
        // parent. Case is ignored throughout.
        return sub && device->GetParentId().CompareNoCase(m_connectedDevice->GetId()) == 0;
    });
}

BOOL CVARDOManagerView::SaveToOPCServerFileConnectedTrovibox(CString /*strUnused*/) {
    return vardo::Guarded("CVARDOManagerView::SaveToOPCServerFileConnectedTrovibox", FALSE, [&]() -> BOOL {
        if (!m_connectedDevice) {
            vardo::LogFailure("CVARDOManagerView::SaveToOPCServerFileConnectedTrovibox - Invalid connected trovibox");
            return FALSE;
        }
        return TRUE;
    });
}
