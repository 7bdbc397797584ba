// The extended connection that every connect hands out: the controlling unknown of the inner
// connection and of the VE24, wireless receiver and ZAV gateway parts, each of which answers
// through it. Created bare it answers only IUnknown and IVardoConnectionEx; SetConnectionInfo
// wires the parts to the open link.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"
#include "devicecom/link/CConnection.h"
#include "devicecom/typelib/ExchangeLimits.h"
#include "devicecom/typelib/ExchangeOutcome.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

#include <memory>

class NYXVardoConnectionEx
    : public CComObjectRootEx<CComMultiThreadModel>,
      public CComCoClass<NYXVardoConnectionEx, &CLSID_VardoConnectionEx>,
      public IDispatchImpl<IVardoConnectionEx, &IID_IVardoConnectionEx, &LIBID_VARDOINTERFACELib> {
public:
    DECLARE_NOT_AGGREGATABLE(NYXVardoConnectionEx)

    ~NYXVardoConnectionEx() { FinalRelease(); }

    BEGIN_COM_MAP(NYXVardoConnectionEx)
    COM_INTERFACE_ENTRY(IVardoConnectionEx)
    COM_INTERFACE_ENTRY_AGGREGATE(IID_ITroviCenter, m_terminal.p)
    COM_INTERFACE_ENTRY_AGGREGATE(IID_IVardoConnection, m_connection.p)
    COM_INTERFACE_ENTRY_AGGREGATE(IID_IExchangeOutcome, m_connection.p)
    COM_INTERFACE_ENTRY_AGGREGATE(IID_IExchangeLimits, m_connection.p)
    COM_INTERFACE_ENTRY_AGGREGATE(IID_IIO24Connection, m_io24.p)
    COM_INTERFACE_ENTRY_AGGREGATE(IID_INYXWirelessReceiver, m_wireless.p)
    COM_INTERFACE_ENTRY_AGGREGATE(IID_IWTXgateway, m_gateway.p)
    END_COM_MAP()

    // Creates the inner parts over the link, which it takes over whatever the outcome. Not
    // reachable through COM: only the server's own connects wire a connection.
    HRESULT SetConnectionInfo(std::unique_ptr<QXL_VARDO::CConnection> link, int linkKind, int loginResult);
    // Releases the parts: VE24, terminal, wireless receiver, ZAV gateway, connection.
    void FinalRelease();

    STDMETHOD(RunOfflineMode)() override { return S_OK; }

private:
    CComPtr<IUnknown> m_connection;
    CComPtr<IUnknown> m_terminal; // the second-terminal part; no object provides it
    CComPtr<IUnknown> m_io24;
    CComPtr<IUnknown> m_wireless;
    CComPtr<IUnknown> m_gateway;
};
