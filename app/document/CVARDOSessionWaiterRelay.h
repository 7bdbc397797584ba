// The device session's waiter as the document installs it: the session progress waits, and the
// document hears when the session's last operation has ended, the one moment after which the
// link's state may be other than it was last known at rest.
#pragma once

#include "app/device/CVARDODeviceSession.h"

#include <functional>

class CVARDOSessionWaiterRelay : public CVARDODeviceSession::Waiter {
public:
    // `waiter` is not owned and outlives the relay.
    CVARDOSessionWaiterRelay(CVARDODeviceSession::Waiter& waiter, std::function<void()> operationEnded)
        : m_waiter(waiter), m_operationEnded(std::move(operationEnded)) {}

    void Wait(CVARDODeviceSession& session, const CVARDODeviceSession::Request& request, bool abandonable) override {
        m_waiter.Wait(session, request, abandonable);
    }
    void OperationEnded() override;
    void WakeUp() override { m_waiter.WakeUp(); }
    void Serve(CVARDODeviceSession& session) override { m_waiter.Serve(session); }

private:
    CVARDODeviceSession::Waiter& m_waiter;
    std::function<void()> m_operationEnded;
};
