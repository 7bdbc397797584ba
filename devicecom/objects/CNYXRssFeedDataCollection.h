// The values of one logged RSS feed record (entry kind 224): single-precision numbers followed by
// an 8-byte trailer whose first word the object keeps.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/api/VARDOinterface_i.h"

#include <vector>

class CNYXRssFeedDataCollection : public CComObjectRootEx<CComMultiThreadModel>,
                                  public CComCoClass<CNYXRssFeedDataCollection, &CLSID_NYXRssFeedDataCollection>,
                                  public IDispatchImpl<INYXRssFeedDataCollection> {
public:
    BEGIN_COM_MAP(CNYXRssFeedDataCollection)
    COM_INTERFACE_ENTRY(INYXRssFeedDataCollection)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Fills the object from a feed data record of 8 to 252 bytes, a multiple of 4; false (the
    // object unchanged) for any other length.
    bool SetData(const BYTE* data, LONG length);

    STDMETHOD(get_ValueByIndex)(LONG lIndex, VARIANT* pVal) override;

private:
    std::vector<float> m_values;
    std::uint32_t m_trailer = 0;
};
