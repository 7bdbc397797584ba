// The VE24 input/output module part of the extended connection. It talks through the inner
// connection's link with that connection's address values; it owns neither.
#pragma once

#include "com/CComObjectRootEx.h"
#include "devicecom/api/VARDOinterface_i.h"

class CVardoConnection;

class NYXIO24Connection : public IDispatchImpl<IIO24Connection, &IID_IIO24Connection, &LIBID_VARDOINTERFACELib>,
                          public CComObjectRootEx<CComMultiThreadModel> {
public:
    BEGIN_COM_MAP(NYXIO24Connection)
    COM_INTERFACE_ENTRY(IIO24Connection)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The inner connection of the same extended connection; it outlives this object.
    void SetConnection(CVardoConnection* connection) { m_pConnection = connection; }
    CVardoConnection* GetConnection() const { return m_pConnection; }
    void FinalRelease() { m_pConnection = nullptr; }

    // The members follow with the module's own commands.
    STDMETHOD(ReadVE24Counters)(IIO24CounterInstruction*, IIO24CounterDataCollection**) override { return E_NOTIMPL; }
    STDMETHOD(SetVE24Counter)(VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetVE24CounterFactors)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadVE24CounterFactors)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetVE24CountersToZero)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetVE24Voltage)(VARIANT, VARIANT, VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetVE24DACalibration)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetVE24DACallibration)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetVE24Relay)(VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(get_VE24FirmwareRevision)(BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(SendVE24Firmware)(BSTR, IZukProgressCtrl*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadVE24States)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadVE24StatesAsInt)(VARIANT*) override { return E_NOTIMPL; }

private:
    CVardoConnection* m_pConnection = nullptr;
};
