// The CL-Bus data collection holds nothing: a CL-Bus read-out is always reached through the
// instruction object that asked for it. The class exists so that its identity can be created.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/BusInterfaces.h"

class CCLBusDataCollection
    : public CDataCollection<CCLBusDataCollection, &CLSID_CLBusDataCollection, ICLBusDataCollection> {
public:
    STDMETHOD(get_DataCnt)(VARIANT*) override { return S_OK; }
    STDMETHOD(GetData)(VARIANT, VARIANT*, VARIANT*, VARIANT*) override { return S_OK; }
};
