// The ZAV radio gateway part of the extended connection, talking through the inner connection's
// link; it owns neither. It exists only inside an extended connection.
#pragma once

#include "com/CComObjectRootEx.h"
#include "devicecom/api/VARDOinterface_i.h"

class CVardoConnection;

class CWTXgateway : public IDispatchImpl<IWTXgateway, &IID_IWTXgateway, &LIBID_VARDOINTERFACELib>,
                    public CComObjectRootEx<CComMultiThreadModel> {
public:
    BEGIN_COM_MAP(CWTXgateway)
    COM_INTERFACE_ENTRY(IWTXgateway)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The inner connection of the same extended connection; it outlives this object.
    void SetConnection(CVardoConnection* connection) { m_pConnection = connection; }
    CVardoConnection* GetConnection() const { return m_pConnection; }
    void FinalRelease() { m_pConnection = nullptr; }

    // The members follow with the module's own commands.
    STDMETHOD(GetBufferSize)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(CloseZAV)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetBufferData)(BSTR*, VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadDeviceCollection)(IWTXDeviceCol**) override { return E_NOTIMPL; }
    STDMETHOD(WriteDeviceCollection)(IWTXDeviceCol*) override { return E_NOTIMPL; }
    STDMETHOD(StartZAVScan)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetZAVProps)(VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetZAVProps)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ConvertWorkingTable)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetZAVDataState)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(UpdateZAVData)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(LogTransfer)(BSTR) override { return E_NOTIMPL; }

private:
    CVardoConnection* m_pConnection = nullptr;
};
