// The server's own implementation of the data event interface: a sink that ignores every value.
// Callers advise their own implementation on the connection to receive values.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/DataInterfaces.h"

class CDataEvents : public CComObjectRootEx<CComMultiThreadModel>,
                    public CComCoClass<CDataEvents, &CLSID_DataEvents>,
                    public IDispatchImpl<_IDataEvents> {
public:
    BEGIN_COM_MAP(CDataEvents)
    COM_INTERFACE_ENTRY(_IDataEvents)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    STDMETHOD(NewValue)(IData* Value) override;
};
