#include "app/device/CVARDOConnectionProxy.h"

CComPtr<IVardoConnection> CVARDOConnectionProxy::Create(std::shared_ptr<CVARDODeviceSession> session,
                                                        CComPtr<IVardoConnection> inner) {
    if (!session || !inner)
        return CComPtr<IVardoConnection>();
    return CComPtr<IVardoConnection>(new CVARDOConnectionProxy(std::move(session), std::move(inner)));
}

CVARDOConnectionProxy::CVARDOConnectionProxy(std::shared_ptr<CVARDODeviceSession> session,
                                             CComPtr<IVardoConnection> inner)
    : m_session(std::move(session)), m_inner(inner.Detach()) {}

// The server object's last reference goes on the session thread, after what is still queued.
CVARDOConnectionProxy::~CVARDOConnectionProxy() {
    IVardoConnection* inner = m_inner;
    m_session->Post([inner] {
        inner->Release();
        return S_OK;
    });
}

STDMETHODIMP CVARDOConnectionProxy::QueryInterface(REFIID riid, void** ppvObject) {
    if (ppvObject == nullptr)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IVardoConnection) {
        *ppvObject = static_cast<IVardoConnection*>(this);
        AddRef();
        return S_OK;
    }
    return Call([&] { return m_inner->QueryInterface(riid, ppvObject); });
}

STDMETHODIMP_(ULONG) CVARDOConnectionProxy::AddRef() {
    return ++m_count;
}

STDMETHODIMP_(ULONG) CVARDOConnectionProxy::Release() {
    const ULONG count = --m_count;
    if (count == 0)
        delete this;
    return count;
}

STDMETHODIMP CVARDOConnectionProxy::GetTypeInfoCount(UINT* pctinfo) {
    return Call([&] { return m_inner->GetTypeInfoCount(pctinfo); });
}

STDMETHODIMP CVARDOConnectionProxy::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) {
    return Call([&] { return m_inner->GetTypeInfo(iTInfo, lcid, ppTInfo); });
}

STDMETHODIMP CVARDOConnectionProxy::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                                  DISPID* rgDispId) {
    return Call([&] { return m_inner->GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId); });
}

STDMETHODIMP CVARDOConnectionProxy::Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                           DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                           UINT* puArgErr) {
    return Call([&] {
        return m_inner->Invoke(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
    });
}
