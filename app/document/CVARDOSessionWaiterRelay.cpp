#include "app/document/CVARDOSessionWaiterRelay.h"

void CVARDOSessionWaiterRelay::OperationEnded() {
    m_waiter.OperationEnded();
    if (m_operationEnded)
        m_operationEnded();
}
