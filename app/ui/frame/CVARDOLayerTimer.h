// A timer of the window layer that belongs to no window: it calls its tick every period until it
// is destroyed. The connected unit's timers run on it, so that they live with the unit and not
// with the window that happened to start them.
#pragma once

#include "app/device/IVARDOUnitTimer.h"
#include "afxwin/window/WinHandles.h"

#include <functional>

class CVARDOLayerTimer : public IVARDOUnitTimer {
public:
    CVARDOLayerTimer(UINT periodMs, std::function<void()> tick);
    ~CVARDOLayerTimer() override;
    CVARDOLayerTimer(const CVARDOLayerTimer&) = delete;
    CVARDOLayerTimer& operator=(const CVARDOLayerTimer&) = delete;

    // False when the layer gave no timer.
    bool IsRunning() const { return m_id != 0; }

private:
    static void OnTick(HWND window, UINT message, UINT_PTR id, DWORD tick);

    UINT_PTR m_id = 0;
};
