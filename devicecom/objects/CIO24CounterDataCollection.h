// The counter readings the VE24 module returns: the mask of the counters present and, per
// present counter in channel order, a whole and a fractional part.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <vector>

class CIO24CounterDataCollection
    : public CDataCollection<CIO24CounterDataCollection, &CLSID_VE24CounterDataCollection, IIO24CounterDataCollection> {
public:
    // False (logged) for a frame under 3 bytes or one whose data are not 8 bytes per counter.
    bool SetFrame(const unsigned char* data, int length);

    STDMETHOD(get_Value)(VARIANT vChannel, VARIANT* pVal) override;
    STDMETHOD(GetChannelList)(VARIANT* saActive, VARIANT* bResult) override;
    STDMETHOD(get_ActiveCountersHex)(BSTR* pVal) override;

private:
    std::uint32_t m_mask = 0;
    std::vector<BYTE> m_data;
};
