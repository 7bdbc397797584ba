// The connected unit's identity and the timers that watch its link.
#include "app/device/CVARDOConnectedUnit.h"

#include "app/core/Guard.h"
#include "app/device/CVARDOSavedRoute.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "win/WinBase.h"
#include "zukcommon/CStringUtility.h"

namespace {

constexpr int kFailingEchoPeriodMs = 3000;
// The sixth failure in a row ends the connection.
constexpr int kEchoFailuresLogged = 5;
// The prompt comes this long before the idle time the setting names.
constexpr DWORD kIdlePromptLeadMs = 15000;

} // namespace

void CVARDOConnectedUnit::ResetIdentity() {
    m_nFirmwareVersion = 0;
    m_nHardwareVersion = 0;
    m_nBootVersion = 0;
}

bool CVARDOConnectedUnit::IsConnected() const {
    return m_link.connected && m_link.connected();
}

CComPtr<IVardoConnection> CVARDOConnectedUnit::Connection() const {
    return m_link.connection ? m_link.connection() : CComPtr<IVardoConnection>();
}

void CVARDOConnectedUnit::EndAfterTimeout() {
    if (m_link.endAfterTimeout)
        m_link.endAfterTimeout();
}

// ---- The keep-alive echo and the idle check.

void CVARDOConnectedUnit::StartEchoTimer(int periodMs) {
    vardo::Guarded("CVARDOManagerView::StartEchoTimer", [&] {
        m_nEchoFailures = 0;
        if (IVARDOConnectedUnitHost* host = Host())
            m_echoTimer =
                host->StartUnitTimer(static_cast<UINT>(periodMs), [this] { OnTick(&CVARDOConnectedUnit::OnEcho); });
        StartCheckDisconnectionTimer(static_cast<UINT>(periodMs));
    });
}

void CVARDOConnectedUnit::StopEchoTimer() {
    vardo::Guarded("CVARDOManagerView::StopEchoTimer", [&] {
        m_echoTimer.reset();
        StopCheckDisconnectionTimer();
    });
}

void CVARDOConnectedUnit::ReadIdleSettings() {
    IVARDOConnectedUnitHost* host = Host();
    m_nAutoDisconnectMinutes = host != nullptr ? host->UnitSetting("AutoDisconnectionTimer", 5) : 5;
    m_bAutoDisconnect = host != nullptr ? host->UnitSetting("AutoDisconnection", 1) : 1;
}

BOOL CVARDOConnectedUnit::StartCheckDisconnectionTimer(UINT echoPeriodMs) {
    return vardo::Guarded("CVARDOManagerView::StartCheckDisconnectionTimer", FALSE, [&]() -> BOOL {
        if (!IsConnected())
            return FALSE;
        ReadIdleSettings();
        if (!m_bAutoDisconnect)
            return TRUE;
        m_nIdleCheckPeriod = echoPeriodMs >> 2;
        IVARDOConnectedUnitHost* host = Host();
        if (host != nullptr)
            m_idleTimer =
                host->StartUnitTimer(m_nIdleCheckPeriod, [this] { OnTick(&CVARDOConnectedUnit::OnIdleCheck); });
        if (host == nullptr || !host->StartInputTracking()) {
            vardo::LogFailure(
                "CVARDOManagerApp::StartCheckDiscoonectionTimer - Failed to initialise keyboard und mouse "
                "hook tracker");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOConnectedUnit::ResumeCheckDisconnectionTimer() {
    return StartCheckDisconnectionTimer(m_nIdleCheckPeriod << 2);
}

void CVARDOConnectedUnit::StopCheckDisconnectionTimer() {
    vardo::Guarded("CVARDOManagerView::StopCheckDisconnectionTimer", [&] {
        if (!m_idleTimer)
            return;
        m_idleTimer.reset();
        IVARDOConnectedUnitHost* host = Host();
        if (host == nullptr || !host->StopInputTracking())
            vardo::LogFailure("CVARDOManagerView::StopCheckDisconnectionTimer - Failed to remove keyboard and mouse "
                              "hook tracker");
    });
}

BOOL CVARDOConnectedUnit::IsEcho() {
    return vardo::Guarded("CVARDOManagerView::IsEcho", FALSE, [&]() -> BOOL {
        if (!m_link.connection) {
            vardo::LogFailure("CVARDOManagerView::IsEcho - Invalid document");
            return FALSE;
        }
        CComPtr<IVardoConnection> connection = Connection();
        if (!connection)
            return FALSE;
        CVARDOSavedRoute saved(*connection);
        const CComVariant none(static_cast<INT>(0));
        if (!CVARDOSavedRoute::Route(*connection, none, none, NO_ROUTE_LINE)) {
            vardo::LogFailure("CVARDOManagerView::IsEcho - Failed to set null subaddress");
            // The server may have taken a part of the routing: the saved one is put back.
            saved.Restore();
            return FALSE;
        }
        // The saved routing goes back on every way out, so that a failed echo never leaves the
        // connection reaching the device at address 0.
        CComBSTR answer;
        HRESULT echoed = E_FAIL;
        try {
            echoed = connection->Echo(CComBSTR("1"), &answer);
        } catch (...) {
        }
        if (!saved.Restore()) {
            vardo::LogFailure("CVARDOManagerView::IsEcho - Failed to set old subaddress");
            return FALSE;
        }
        com::ThrowIfFailed(echoed);
        return zuk::CStringUtility::bstrToCString(answer).CompareNoCase("1") == 0;
    });
}

BOOL CVARDOConnectedUnit::StartViewDisconnection() {
    vardo::Guarded("CVARDOManagerView::StartViewDisconnection", [&] {
        StopCheckDisconnectionTimer();
        ReadIdleSettings();
        IVARDOConnectedUnitHost* host = Host();
        if (m_bAutoDisconnect && host != nullptr && host->AskEndIdleLink())
            EndAfterTimeout();
        ResumeCheckDisconnectionTimer();
    });
    return FALSE;
}

// ---- The current values.

void CVARDOConnectedUnit::StartCurrentValueTimer() {
    vardo::Guarded("CVARDOManagerView::StartCurrentValueTimer", [&] {
        if (!m_bCyclicValues) {
            StopCurrentValueTimer();
            return;
        }
        IVARDOConnectedUnitHost* host = Host();
        // A period of no seconds would refresh without pause; the timer waits for a period.
        if (host != nullptr && m_nValueInterval > 0)
            m_valueTimer = host->StartUnitTimer(static_cast<UINT>(m_nValueInterval) * 1000u,
                                                [this] { OnTick(&CVARDOConnectedUnit::OnValueTick); });
        if (host != nullptr)
            host->ShowValueReading(true);
    });
}

void CVARDOConnectedUnit::StopCurrentValueTimer() {
    vardo::Guarded("CVARDOManagerView::StopCurrentValueTimer", [&] {
        if (IVARDOConnectedUnitHost* host = Host())
            host->ShowValueReading(false);
        m_bCyclicValues = FALSE;
        m_valueTimer.reset();
    });
}

void CVARDOConnectedUnit::StartLinkTimers(int echoPeriodMs) {
    StartEchoTimer(echoPeriodMs);
    IVARDOConnectedUnitHost* host = Host();
    if (host != nullptr && host->ShowsCurrentValues() && m_bCyclicValues)
        StartCurrentValueTimer();
}

void CVARDOConnectedUnit::Forget() {
    m_device = Device();
    ResetIdentity();
}

void CVARDOConnectedUnit::EndTimers() {
    m_echoTimer.reset();
    m_idleTimer.reset();
    m_valueTimer.reset();
}

// ---- The timers' ticks.

void CVARDOConnectedUnit::OnTick(void (CVARDOConnectedUnit::*tick)()) {
    try {
        IVARDOConnectedUnitHost* host = Host();
        if (host != nullptr && host->IsLinkHeldByDialog())
            return;
        // A timer that would talk to the unit while another exchange is under way waits for its
        // next tick: never two exchanges at once, and none in the middle of an operation.
        if (m_link.busy && m_link.busy())
            return;
        (this->*tick)();
    } catch (...) {
        vardo::LogFailure("CVARDOManagerView::OnTimer - unknown exception caught");
        EndAfterTimeout();
    }
}

void CVARDOConnectedUnit::OnIdleCheck() {
    IVARDOConnectedUnitHost* host = Host();
    if (!IsConnected() || !m_bAutoDisconnect || host == nullptr)
        return;
    const DWORD idle = ::GetTickCount() - host->LastInputTick();
    const DWORD threshold = static_cast<DWORD>(m_nAutoDisconnectMinutes) * 60000u - kIdlePromptLeadMs;
    if (idle >= threshold)
        StartViewDisconnection();
}

// The echo is the one exchange of a link at rest: the link's state is asked again before it, and
// after it, so that a link the echo found lost is seen at the next look.
void CVARDOConnectedUnit::OnEcho() {
    StateDue();
    if (IsConnected())
        OnEchoResult(IsEcho());
    StateDue();
}

void CVARDOConnectedUnit::StateDue() {
    if (m_link.stateDue)
        m_link.stateDue();
}

void CVARDOConnectedUnit::OnEchoResult(BOOL answered) {
    IVARDOConnectedUnitHost* host = Host();
    if (answered) {
        if (m_nEchoFailures == 0)
            return;
        StopEchoTimer();
        StartEchoTimer(kHealthyEchoPeriodMs);
        if (host != nullptr)
            host->ShowLinkAnswering(true);
        zuk::LogLine(zuk::CMonitor::Info, "CVARDOManagerView::OnTimer - echo successfully recovered");
        return;
    }
    if (m_nEchoFailures == 0) {
        if (host != nullptr)
            host->ShowLinkAnswering(false);
        StopEchoTimer();
        StartEchoTimer(kFailingEchoPeriodMs);
    }
    if (m_nEchoFailures >= kEchoFailuresLogged) {
        EndAfterTimeout();
        m_nEchoFailures = 0;
        return;
    }
    ++m_nEchoFailures;
    zuk::LogFormat(zuk::CMonitor::Notice, "CVARDOManagerView::OnTimer - echo failed the %i. time.", m_nEchoFailures);
}

void CVARDOConnectedUnit::OnValueTick() {
    IVARDOConnectedUnitHost* host = Host();
    if (IsConnected() && m_nEchoFailures == 0 && host != nullptr && host->ShowsCurrentValues() && m_bCyclicValues) {
        StopCheckDisconnectionTimer();
        host->ReadCurrentValues();
    }
}
