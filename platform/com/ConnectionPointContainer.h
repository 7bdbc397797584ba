// Base of an object that offers outgoing events: it lists its connection points, which the
// object holds as members and adds in its constructor.
#pragma once

#include "com/ConnectionPoint.h"

#include <vector>

namespace com {

class ConnectionPointContainer : public IConnectionPointContainer {
public:
    STDMETHOD(EnumConnectionPoints)(IEnumConnectionPoints** points) override;
    // CONNECT_E_NOCONNECTION when no point serves the interface.
    STDMETHOD(FindConnectionPoint)(REFIID iid, IConnectionPoint** point) override;

protected:
    ~ConnectionPointContainer() = default;
    void AddConnectionPoint(ConnectionPoint& point);

private:
    std::vector<ConnectionPoint*> m_points;
};

} // namespace com
