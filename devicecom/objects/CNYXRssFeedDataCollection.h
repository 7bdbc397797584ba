// The values of one logged RSS feed record (entry kind 224): single-precision numbers followed by
// an 8-byte trailer whose first word the object keeps. The data value fills it with
// CreateFilled(out, [&](CNYXRssFeedDataCollection& c) { return c.SetData(bytes, count); }).
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/ConfigInterfaces.h"

#include <vector>

class CNYXRssFeedDataCollection
    : public CDataCollection<CNYXRssFeedDataCollection, &CLSID_NYXRssFeedDataCollection, INYXRssFeedDataCollection> {
public:
    // Fills the object from a feed data record of 8 to 252 bytes, a multiple of 4; false (the
    // object unchanged) for any other length.
    bool SetData(const BYTE* data, LONG length);

    STDMETHOD(get_ValueByIndex)(LONG lIndex, VARIANT* pVal) override;

private:
    std::vector<float> m_values;
    std::uint32_t m_trailer = 0;
};
