// The input states the VE24 module returns: a mask with bit i for input i.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/BusInterfaces.h"

class CIO24StateDataCollection
    : public CDataCollection<CIO24StateDataCollection, &CLSID_VE24StateDataCollection, IIO24StateDataCollection> {
public:
    // False (logged) for a frame under 3 bytes; a 3-byte frame has the fourth mask byte 0.
    bool SetFrame(const unsigned char* data, int length);

    STDMETHOD(get_Value)(VARIANT vChannel, VARIANT* pVal) override;
    STDMETHOD(get_AllStates)(VARIANT* pVal) override;

private:
    std::uint32_t m_states = 0;
    bool m_hasData = false;
};
