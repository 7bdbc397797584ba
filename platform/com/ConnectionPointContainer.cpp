#include "com/ConnectionPointContainer.h"

#include "com/Enumerator.h"

namespace com {

STDMETHODIMP ConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** points) {
    const std::vector<IConnectionPoint*> items(m_points.begin(), m_points.end());
    return Enumerator<IEnumConnectionPoints, IConnectionPoint*>::Create(items, 0, points);
}

STDMETHODIMP ConnectionPointContainer::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    if (point == nullptr)
        return E_POINTER;
    *point = nullptr;
    for (ConnectionPoint* candidate : m_points) {
        if (candidate->EventInterface() == iid) {
            candidate->AddRef();
            *point = candidate;
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

void ConnectionPointContainer::AddConnectionPoint(ConnectionPoint& point) {
    m_points.push_back(&point);
}

} // namespace com
