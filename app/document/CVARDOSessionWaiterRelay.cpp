#include "app/document/CVARDOSessionWaiterRelay.h"

// Without a waiter Wait returns at once: the session then waits for the request by itself.
void CVARDOSessionWaiterRelay::Wait(CVARDODeviceSession& session, const CVARDODeviceSession::Request& request,
                                    bool abandonable) {
    if (CVARDODeviceSession::Waiter* waiter = m_waiter())
        waiter->Wait(session, request, abandonable);
}

void CVARDOSessionWaiterRelay::OperationEnded() {
    if (CVARDODeviceSession::Waiter* waiter = m_waiter())
        waiter->OperationEnded();
    if (m_operationEnded)
        m_operationEnded();
}

void CVARDOSessionWaiterRelay::WakeUp() {
    if (CVARDODeviceSession::Waiter* waiter = m_waiter())
        waiter->WakeUp();
}

void CVARDOSessionWaiterRelay::Serve(CVARDODeviceSession& session) {
    if (CVARDODeviceSession::Waiter* waiter = m_waiter())
        waiter->Serve(session);
}
