// One connection point of an object: the sinks advised for one event interface, and the firing of
// an event to each of them. The point is part of its container object: references to the point
// are references to the container.
#pragma once

#include "com/ConnectionInterfaces.h"

#include <mutex>
#include <vector>

namespace com {

class ConnectionPoint : public IConnectionPoint {
public:
    ConnectionPoint(IConnectionPointContainer& container, REFIID eventInterface);
    ~ConnectionPoint();
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;

    STDMETHOD(GetConnectionInterface)(IID* iid) override;
    STDMETHOD(GetConnectionPointContainer)(IConnectionPointContainer** container) override;
    // The sink must answer the event interface; CONNECT_E_CANNOTCONNECT otherwise.
    STDMETHOD(Advise)(IUnknown* sink, DWORD* cookie) override;
    // CONNECT_E_NOCONNECTION for a cookie that no advised sink holds.
    STDMETHOD(Unadvise)(DWORD cookie) override;
    STDMETHOD(EnumConnections)(IEnumConnections** connections) override;

    REFIID EventInterface() const { return m_eventInterface; }

    // Calls `fire(Sink*)` for every sink advised when firing starts; a sink may advise or
    // unadvise from inside its event.
    template <class Sink, class Call> void Fire(Call fire) {
        for (const CONNECTDATA& connection : Connections()) {
            // Advise asked each sink for the event interface, so the pointer is a Sink.
            fire(static_cast<Sink*>(connection.pUnk));
            connection.pUnk->Release();
        }
    }

private:
    // A snapshot of the advised sinks, each with a reference added.
    std::vector<CONNECTDATA> Connections() const;

    IConnectionPointContainer& m_container;
    const IID m_eventInterface;
    mutable std::mutex m_mutex;
    std::vector<CONNECTDATA> m_connections;
    DWORD m_nextCookie = 1;
};

} // namespace com
