// The unit the program is connected to, with what was read of its identity, and the timers that
// watch its link: the keep-alive echo with the idle check it starts, and the cyclic reading of
// the current values. The workspace document holds it; the windows ask it through the document,
// and what it needs of them goes through the host the main frame implements. Its log lines keep
// the names the program view gave them, so that the log reads as it always did.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/device/IVARDOConnectedUnitHost.h"
#include "app/device/IVARDOUnitTimer.h"
#include "app/model/CVARDOTroviBox.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"

#include <functional>
#include <memory>

class CVARDOConnectedUnit {
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;
    // The echo period of a healthy link, the document's keep-alive.
    static constexpr int kHealthyEchoPeriodMs = 60000;

    // What the unit asks of its owner, the document: whether it is connected, its connection,
    // whether the device session is busy, the end of the link after a timeout, the host, and that
    // the link's state be asked again at its next use (the owner keeps it while the program
    // rests). A missing one counts as not connected, no connection, not busy, nothing to end, no
    // host, nothing to ask again.
    struct Link {
        std::function<bool()> connected;
        std::function<CComPtr<IVardoConnection>()> connection;
        std::function<bool()> busy;
        std::function<void()> endAfterTimeout;
        std::function<IVARDOConnectedUnitHost*()> host;
        std::function<void()> stateDue;
    };

    CVARDOConnectedUnit() = default;
    CVARDOConnectedUnit(const CVARDOConnectedUnit&) = delete;
    CVARDOConnectedUnit& operator=(const CVARDOConnectedUnit&) = delete;

    void SetLink(Link link) { m_link = std::move(link); }

    // ---- The connected unit; an empty holder means none.
    Device GetDevice() const { return m_device; }
    void SetDevice(Device device) { m_device = std::move(device); }
    // The firmware, board and boot numbers back to 0; the VE24 module's stays as last read.
    void ResetIdentity();
    bool IsConnected() const;

    // ---- The keep-alive echo and the idle check. The echo tests the link every period and, at
    // every start, starts the idle check with a quarter of its period.
    void StartEchoTimer(int periodMs);
    void StopEchoTimer();
    // FALSE when the unit is not connected or the input tracking could not be started.
    BOOL StartCheckDisconnectionTimer(UINT echoPeriodMs);
    void StopCheckDisconnectionTimer();
    // The idle check again with the period it had, after a pause.
    BOOL ResumeCheckDisconnectionTimer();
    // The unit answers the echo, asked at the connection's own address; the connection's routing
    // is put back on every way out.
    BOOL IsEcho();
    // The prompt to end the idle link, with its countdown; 0.
    BOOL StartViewDisconnection();

    // ---- The cyclic reading of the current values, every m_nValueInterval seconds while
    // m_bCyclicValues is set.
    void StartCurrentValueTimer();
    void StopCurrentValueTimer();
    // Every timer ends at once, the windows told nothing: the window that showed the unit goes.
    void EndTimers();

    // ---- A new link and its end.
    // The keep-alive echo of a new link, and the cyclic value reading where the sheets show the
    // current values and the unit reads them cyclically.
    void StartLinkTimers(int echoPeriodMs);
    // The unit is forgotten with its identity.
    void Forget();

    // The connected unit and what was read of it: its firmware number (0 when none), its VE24
    // module's (0 when none was read), its board and boot numbers. The read-outs write them in
    // place.
    Device m_device;
    int m_nFirmwareVersion = 0;
    int m_nVE24FirmwareVersion = 0;
    int m_nHardwareVersion = 0;
    int m_nBootVersion = 0;

    // The running timers (null while one does not run), the idle check's period in ms and its
    // settings as last read, and the echoes failed in a row since the last success.
    std::unique_ptr<IVARDOUnitTimer> m_echoTimer;
    std::unique_ptr<IVARDOUnitTimer> m_idleTimer;
    std::unique_ptr<IVARDOUnitTimer> m_valueTimer;
    UINT m_nIdleCheckPeriod = 0;
    int m_nAutoDisconnectMinutes = 0;
    BOOL m_bAutoDisconnect = FALSE;
    int m_nEchoFailures = 0;
    // The current values are read cyclically, every this many seconds.
    BOOL m_bCyclicValues = FALSE;
    int m_nValueInterval = 0;

private:
    IVARDOConnectedUnitHost* Host() const { return m_link.host ? m_link.host() : nullptr; }
    CComPtr<IVardoConnection> Connection() const;
    void EndAfterTimeout();
    // Each timer's tick, run only while no other exchange is under way and no dialog holds the
    // link; a failure ends the link.
    void OnTick(void (CVARDOConnectedUnit::*tick)());
    void OnIdleCheck();
    void OnEcho();
    void StateDue();
    void OnEchoResult(BOOL answered);
    void OnValueTick();
    void ReadIdleSettings();

    Link m_link;
};
