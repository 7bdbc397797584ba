// The device session's waiter as the document installs it: the frame's progress waits, and the
// document hears when the session's last operation has ended, the one moment after which the
// link's state may be other than it was last known at rest. Without a frame nothing is shown and
// the session waits on its own.
#pragma once

#include "app/device/CVARDODeviceSession.h"

#include <functional>

class CVARDOSessionWaiterRelay : public CVARDODeviceSession::Waiter {
public:
    // `waiter` names the frame's waiter each time it is needed, null while the document has no
    // frame; the frame comes after the document and may change.
    CVARDOSessionWaiterRelay(std::function<CVARDODeviceSession::Waiter*()> waiter, std::function<void()> operationEnded)
        : m_waiter(std::move(waiter)), m_operationEnded(std::move(operationEnded)) {}

    void Wait(CVARDODeviceSession& session, const CVARDODeviceSession::Request& request, bool abandonable) override;
    void OperationEnded() override;
    void WakeUp() override;
    void Serve(CVARDODeviceSession& session) override;

private:
    std::function<CVARDODeviceSession::Waiter*()> m_waiter;
    std::function<void()> m_operationEnded;
};
