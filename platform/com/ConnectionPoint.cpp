#include "com/ConnectionPoint.h"

#include "com/Enumerator.h"

namespace com {

ConnectionPoint::ConnectionPoint(IConnectionPointContainer& container, REFIID eventInterface)
    : m_container(container), m_eventInterface(eventInterface) {}

ConnectionPoint::~ConnectionPoint() {
    for (const CONNECTDATA& connection : m_connections)
        connection.pUnk->Release();
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
        AddRef();
        *object = static_cast<IConnectionPoint*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) ConnectionPoint::AddRef() {
    return m_container.AddRef();
}

STDMETHODIMP_(ULONG) ConnectionPoint::Release() {
    return m_container.Release();
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* iid) {
    if (iid == nullptr)
        return E_POINTER;
    *iid = m_eventInterface;
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    if (container == nullptr)
        return E_POINTER;
    m_container.AddRef();
    *container = &m_container;
    return S_OK;
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (sink == nullptr || cookie == nullptr)
        return E_POINTER;
    *cookie = 0;
    void* events = nullptr;
    if (FAILED(sink->QueryInterface(m_eventInterface, &events)))
        return CONNECT_E_CANNOTCONNECT;
    std::lock_guard<std::mutex> guard(m_mutex);
    *cookie = m_nextCookie++;
    m_connections.push_back({static_cast<IUnknown*>(events), *cookie});
    return S_OK;
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
    IUnknown* sink = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
            if (it->dwCookie == cookie) {
                sink = it->pUnk;
                m_connections.erase(it);
                break;
            }
        }
    }
    if (sink == nullptr)
        return CONNECT_E_NOCONNECTION;
    // Released outside the lock: the sink's last release may call back into this point.
    sink->Release();
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    const std::vector<CONNECTDATA> snapshot = Connections();
    const HRESULT hr = Enumerator<IEnumConnections, CONNECTDATA>::Create(snapshot, 0, connections);
    for (const CONNECTDATA& connection : snapshot)
        connection.pUnk->Release();
    return hr;
}

std::vector<CONNECTDATA> ConnectionPoint::Connections() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const CONNECTDATA& connection : m_connections)
        connection.pUnk->AddRef();
    return m_connections;
}

} // namespace com
