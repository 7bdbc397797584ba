#include "devicecom/api/NYXVardoConnectionEx.h"

#include "com/CComAggObject.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/api/CWTXgateway.h"
#include "devicecom/api/NYXIO24Connection.h"
#include "devicecom/api/NYXWirelessReceiver.h"

namespace {

// Creates Part as an inner object of outer, holding its own IUnknown in field, and gives back
// the part itself, found through its interface.
template <class Part, class Interface> HRESULT CreateInnerPart(IUnknown* outer, CComPtr<IUnknown>& field, Part*& part) {
    part = nullptr;
    CComAggObject<Part>* created = nullptr;
    HRESULT hr = CComAggObject<Part>::CreateInstance(outer, &created);
    if (FAILED(hr))
        return hr;
    field = static_cast<IUnknown*>(created);
    Interface* itf = nullptr;
    hr = created->QueryInterface(uuidof<Interface>(), reinterpret_cast<void**>(&itf));
    if (FAILED(hr))
        return hr;
    part = dynamic_cast<Part*>(itf);
    itf->Release();
    return part == nullptr ? E_UNEXPECTED : S_OK;
}

template <class Part, class Interface>
void CreateSubApi(IUnknown* outer, CComPtr<IUnknown>& field, CVardoConnection* connection) {
    Part* part = nullptr;
    if (SUCCEEDED((CreateInnerPart<Part, Interface>(outer, field, part))))
        part->SetConnection(connection);
}

} // namespace

HRESULT NYXVardoConnectionEx::SetConnectionInfo(std::unique_ptr<QXL_VARDO::CConnection> link, int linkKind,
                                                int loginResult) {
    IUnknown* outer = static_cast<IVardoConnectionEx*>(this);
    CVardoConnection* connection = nullptr;
    const HRESULT hr = CreateInnerPart<CVardoConnection, IVardoConnection>(outer, m_connection, connection);
    if (FAILED(hr)) {
        m_connection.Release();
        return hr;
    }
    connection->AttachLink(link.release(), linkKind, loginResult);
    CreateSubApi<NYXIO24Connection, IIO24Connection>(outer, m_io24, connection);
    CreateSubApi<NYXWirelessReceiver, INYXWirelessReceiver>(outer, m_wireless, connection);
    CWTXgateway* gateway = nullptr;
    const HRESULT gatewayResult = CreateInnerPart<CWTXgateway, IWTXgateway>(outer, m_gateway, gateway);
    if (gateway != nullptr)
        gateway->SetConnection(connection);
    return gatewayResult;
}

void NYXVardoConnectionEx::FinalRelease() {
    m_io24.Release();
    m_terminal.Release();
    m_wireless.Release();
    m_gateway.Release();
    m_connection.Release();
}
