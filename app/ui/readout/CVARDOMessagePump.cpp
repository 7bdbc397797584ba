/*
 * Drains the waiting window messages during long work for as long as the shared pump flag stays
 * set; StopPeekAndPump clears that flag, which also ends a loop already running.
 */
#include "app/ui/readout/CVARDOMessagePump.h"

#include "afxwin/window/CWnd.h"
#include "afxwin/window/PeekMessage.h"
#include "app/core/Guard.h"
#include "app/ui/framework/IVARDOApplication.h"

BOOL CVARDOMessagePump::PeekAndPump() {
    try {
        IVARDOApplication* app = IVARDOApplication::Running();
        if (!m_pumpMessages || app == nullptr || m_window == nullptr)
            return TRUE;
        app->SetLastTickToZero();
        MSG message{};
        // The flag is tested again each round because a dispatched message may clear it.
        while (m_pumpMessages && ::PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE)) {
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

BOOL CVARDOMessagePump::StopPeekAndPump() {
    return vardo::Guarded("CVARDOManagerView::PeekAndPump", FALSE, [&]() -> BOOL {
        m_pumpMessages = FALSE;
        return TRUE;
    });
}
