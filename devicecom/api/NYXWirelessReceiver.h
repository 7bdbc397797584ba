// The wireless receiver part of the extended connection (EnOcean and wireless M-Bus receivers),
// talking through the inner connection's link; it owns neither.
#pragma once

#include "com/CComObjectRootEx.h"
#include "devicecom/api/VARDOinterface_i.h"

class CVardoConnection;

class NYXWirelessReceiver
    : public IDispatchImpl<INYXWirelessReceiver, &IID_INYXWirelessReceiver, &LIBID_VARDOINTERFACELib>,
      public CComObjectRootEx<CComMultiThreadModel> {
public:
    BEGIN_COM_MAP(NYXWirelessReceiver)
    COM_INTERFACE_ENTRY(INYXWirelessReceiver)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The inner connection of the same extended connection; it outlives this object.
    void SetConnection(CVardoConnection* connection) { m_pConnection = connection; }
    CVardoConnection* GetConnection() const { return m_pConnection; }
    void FinalRelease() { m_pConnection = nullptr; }

    // The members follow with the module's own commands.
    STDMETHOD(GetWirelessConfigTable)(INYXWirelessConfigData**) override { return E_NOTIMPL; }
    STDMETHOD(SetWirelessConfigTable)(INYXWirelessConfigData*) override { return E_NOTIMPL; }
    STDMETHOD(GetUnknownTableEntry)(VARIANT, INYXWirelessUnknownDeviceEntry**) override { return E_NOTIMPL; }
    STDMETHOD(ReadKnownDeviceTable)(INYXWirelessKnownDeviceSet**) override { return E_NOTIMPL; }
    STDMETHOD(SendKnownDeviceTable)(INYXWirelessKnownDeviceSet*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ResetKnownDeviceTable)(VARIANT*) override { return E_NOTIMPL; }

private:
    CVardoConnection* m_pConnection = nullptr;
};
