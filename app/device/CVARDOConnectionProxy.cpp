#include "app/device/CVARDOConnectionProxy.h"

#include "app/device/CVARDOGatewayProxy.h"
#include "app/device/CVARDOIO24ConnectionProxy.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/ExchangeOutcome.h"

namespace {

// The proxy of a reference `made` of type `Interface` just asked for on the session thread.
template <class Interface, class Proxy> void* Wrapped(const std::shared_ptr<CVARDODeviceSession>& session, void* made) {
    Interface* proxy = new Proxy(session, static_cast<Interface*>(made));
    proxy->AddRef();
    return proxy;
}

} // namespace

// Every interface that talks to the unit comes wrapped, so that its calls, too, are made on the
// session thread; any other is the server object's own.
HRESULT QueryOnSession(const std::shared_ptr<CVARDODeviceSession>& session, IUnknown* inner, REFIID riid,
                       void** ppvObject) {
    void* made = nullptr;
    const HRESULT hr = session->Run([&] { return inner->QueryInterface(riid, &made); });
    if (FAILED(hr) || made == nullptr) {
        *ppvObject = nullptr;
        return FAILED(hr) ? hr : E_NOINTERFACE;
    }
    if (riid == IID_IVardoConnection) {
        CComPtr<IVardoConnection> connection;
        connection.Attach(static_cast<IVardoConnection*>(made));
        *ppvObject = CVARDOConnectionProxy::Create(session, std::move(connection)).Detach();
    } else if (riid == IID_IIO24Connection)
        *ppvObject = Wrapped<IIO24Connection, CVARDOIO24ConnectionProxy>(session, made);
    else if (riid == IID_IWTXgateway)
        *ppvObject = Wrapped<IWTXgateway, CVARDOGatewayProxy>(session, made);
    else
        *ppvObject = made;
    return hr;
}

CComPtr<IVardoConnection> CVARDOConnectionProxy::Create(std::shared_ptr<CVARDODeviceSession> session,
                                                        CComPtr<IVardoConnection> inner) {
    if (!session || !inner)
        return CComPtr<IVardoConnection>();
    return CComPtr<IVardoConnection>(new CVARDOConnectionProxy(std::move(session), std::move(inner)));
}

std::optional<SHORT> CVARDOConnectionProxy::LastReplyCodeOf(IVardoConnection* connection) {
    auto* proxy = dynamic_cast<CVARDOConnectionProxy*>(connection);
    if (proxy == nullptr)
        return std::nullopt;
    SHORT code = 0;
    const HRESULT hr = proxy->Call([&] {
        CComQIPtr<IExchangeOutcome> outcome(proxy->m_inner);
        return outcome ? outcome->get_LastReplyCode(&code) : E_NOINTERFACE;
    });
    return SUCCEEDED(hr) ? std::optional<SHORT>(code) : std::nullopt;
}

CVARDOConnectionProxy::CVARDOConnectionProxy(std::shared_ptr<CVARDODeviceSession> session,
                                             CComPtr<IVardoConnection> inner)
    : CVARDOSessionProxy(std::move(session), inner.Detach()) {}
